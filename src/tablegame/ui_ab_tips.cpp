/*
 * Opens the limits popup, writes the caller's captions, values and tip into it, and closes it
 * again on the OK button.
 */
#include "tablegame/ui_ab_tips.h"

#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIAbTips::Open(const std::array<Limit, 3>& limits, std::string tip) {
    const auto& popup = UIManager::Instance().OpenPanel(UIManager::UIAbTips)->Require<UIAbTips>("");
    // Captions and Values run in parallel, so the order of `limits` decides the row: minimum bet,
    // maximum bet, maximum payout.
    for (size_t i = 0; i < limits.size(); ++i) {
        popup.Captions[i]->SetText(LocalText(limits[i].captionKey));
        popup.Values[i]->SetText(limits[i].value);
    }
    popup.tipText->SetText(std::move(tip));
}

void UIAbTips::OnCreate() {
    OnClick(okBtn, [] { UIManager::Instance().ClosePanel(UIManager::UIAbTips); });
}

}  // namespace cardhall
