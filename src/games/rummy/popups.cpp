/*
 * Fills two small panels that read the room's state and change none of it: the open pile sorted by
 * suit, and the rules of the room. Both are filled once, when they start, so a card discarded
 * while UIRummyDesk is open is not added to it. Their buttons close them through the UIManager.
 */
#include "games/rummy/popups.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "games/rummy/card.h"
#include "games/rummy/manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

// Empty for a printed joker.
std::string_view GetTextString(int value) {
    // The index is the card's number: 1 gives A and 13 gives K. From 14 on the lookup gives an
    // empty text, as does 0.
    constexpr std::string_view kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                           "7", "8", "9", "10", "J", "Q", "K"};
    return value < std::ssize(kRanks) ? kRanks[value] : "";
}

}  // namespace

void UIRummyDesk::OnCreate() {
    OnClick(closeBtn, [] { UIManager::Instance().ClosePanel(UIManager::UIRummyDesk); });
}

void UIRummyDesk::InitDeskCard() {
    const RummyManager& manager = RummyManager::Instance();
    for (const uint8_t id : manager.discardPile) {
        const rummy::Face card = manager.FaceOf(id);
        // Colours count from 1 and columns from 0. A colour of 0 becomes -1, which as a size_t is
        // larger than any column, so the check below skips the card.
        const size_t column = static_cast<size_t>(card.color - 1);
        const std::string_view rank = GetTextString(card.num);
        if (rank.empty() || column >= cardParentList.size()) continue;
        Text& entry = Util::AddShownChild(cardParentList[column], item)->Require<Text>("Text");
        entry.SetText(std::string(rank));
        entry.SetColor(RummyCard::InkOf(card));
    }
    for (size_t column = 0; column < cardParentList.size(); ++column) {
        const Node* last = cardParentList[column]->Child(cardParentList[column]->ChildCount() - 1);
        // A column without entries keeps its sign from noCardList. In the others the sign goes,
        // and so does the Image of the last entry.
        if (!last) continue;
        last->Require("Text/Image").Hide();
        noCardList[column]->Hide();
    }
}

void UIRummyTips::OnCreate() {
    OnClick(okBtn, [] { UIManager::Instance().ClosePanel(UIManager::UIRummyTips); });
}

void UIRummyTips::OnStart() {
    const g_rummy_room_type* room = Tables().RummyRoomTable.GetRummyRoom(RummyManager::Instance().roomId);
    const g_game_type* game = Tables().GameTypeTable.GetGame(E_g_game_type::rummy);
    // If either row is missing from the tables, the texts stay as the layout has them.
    if (!room || !game) return;
    // With 80 points at 10 each, a player can lose 800.
    const uint64_t largestLoss = rummy::GoldFor(room->max_loss_points, room->per_num);
    pointValueValue->SetText(Util::FormatGold(room->per_num));
    numberOfDesksValue->SetText(std::to_string(room->deck_num));
    maxWinningsValue->SetText(Util::FormatGold(largestLoss * game->player_max));
    tipText->SetText(LocalText("rummy_tips_tip_text", largestLoss));
}

}  // namespace cardhall
