/*
 * Gives the shop's screens a common way back to the lobby and common colours for order states.
 */
#include "shop/screens.h"

#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall::shop {

// The handler keeps the bare panel pointer, so the name must outlive the button.
void BindReturn(const Ref<Node>& button, const char* panel) {
    OnClick(button, button.Get(), [panel] {
        UIManager::Instance().OpenPanel(UIManager::UIMain);
        UIManager::Instance().ClosePanel(panel);
    });
}

Color StatusColor(cs_com_order_status status) {
    switch (status) {
        case cs_com_order_status::success: return Color::Hex(0x7dec8a);
        case cs_com_order_status::fail: return Color::Hex(0xff8a84);
        default: return Color::Hex(0xffd96a);
    }
}

}  // namespace cardhall::shop
