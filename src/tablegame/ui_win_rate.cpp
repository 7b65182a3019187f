/*
 * Shows the hand types and moves the mark to the player's own. _curType must be set before
 * RefrushData, since RefrushItem compares each row with it to choose the colour of the name.
 */
#include "tablegame/ui_win_rate.h"

#include "tables/local_text.h"

namespace cardhall {

void UIWinRate::Open(uint8_t type) {
    node().Show();
    // Unmarks the old row while _curType still names it.
    SetSelect(false);
    _curType = type;
    RefrushData();
    SetSelect(true);
}

void UIWinRate::Hide() {
    SetSelect(false);
    node().Hide();
}

void UIWinRate::SetSelect(bool isSelected) {
    const Node* item = ItemOf(_curType);
    if (!item) return;
    for (const char* mark : {"Img1", "Img2", "Img3"}) item->Require(mark).SetActive(isSelected);
}

void UIWinRate::RefrushItem(uint8_t type, const std::string& nameKey, std::string rate) {
    const Node* item = ItemOf(type);
    if (!item) return;
    const std::string name = LocalText(nameKey);
    item->Require<Text>("CardType")
        .SetText(type == _curType ? FormatText("<color=#3B9B16>{0}</color>", name)
                                  : FormatText("<color=#6C655B>{0}</color>", name));
    item->Require<Text>("Rate").SetText(std::move(rate));
}

}  // namespace cardhall
