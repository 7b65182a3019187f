#include "shop/screens.h"

#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall::shop {

void BindReturn(const Ref<Node>& button, const char* panel) {
    OnClick(button, button.Get(), [panel] {
        UIManager::Instance().OpenPanel(UIManager::UIMain);
        UIManager::Instance().ClosePanel(panel);
    });
}

}  // namespace cardhall::shop
