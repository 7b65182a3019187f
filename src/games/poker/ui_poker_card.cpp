/*
 * Frames a card that belongs to the winning hand, copying the model at the first match and only
 * showing or hiding that copy afterwards.
 */
#include "games/poker/ui_poker_card.h"

#include "core/scene_util.h"

namespace cardhall {

void UIPokerCard::ShowWin(const Ref<Node>& model, const cs_com_card& card) {
    if (_card->Data() != card) return;
    if (!_winObj) _winObj = Util::AddChild(node(), model);
    _winObj->SetScale({6.25f, 6});
    _winObj->Show();
}

void UIPokerCard::HideWin() {
    if (_winObj) _winObj->Hide();
}

}  // namespace cardhall
