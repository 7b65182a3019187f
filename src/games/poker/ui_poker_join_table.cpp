/*
 * Lets a watcher choose a buy-in and ask for a seat. Each move of the slider goes through
 * ShowAmount, which keeps the amount in joinMoney for Sit to send. Declining hides the dialog and
 * tells the panel, which then shows its watch tip.
 */
#include "games/poker/ui_poker_join_table.h"

#include "core/number_format.h"
#include "games/poker/poker_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIPokerJoinTable::OnCreate() {
    OnClick(joinBtn, this, &UIPokerJoinTable::Sit);
    OnClick(closeBtn, this, &UIPokerJoinTable::Decline);
    slider->Changed.Connect(this, [this](float position) { ShowAmount(position); });
}

void UIPokerJoinTable::OnEnable() {
    slider->SetValueQuietly(0.5f);
    // Called directly so that the texts and joinMoney match the slider each time the dialog opens,
    // even if the gold has changed.
    ShowAmount(0.5f);
}

void UIPokerJoinTable::ShowAmount(float position) {
    const g_poker_room_type* room = PokerManager::Instance().roomInfo;
    if (!room) return;
    const uint64_t gold = Me().Ps.gold;
    joinMoney = poker::BuyIn(gold, room->min_limit, room->max_limit, position);

    tableBlindsValue->SetText(poker::BlindsText(room->min_bet));
    minValue->SetText(Util::FormatGold(room->min_limit));
    maxValue->SetText(Util::FormatGold(poker::MaxBuyIn(gold, room->max_limit)));
    chooseMoney->SetText(Util::FormatGold(joinMoney));
    // BuyIn never exceeds the player's gold, so this cannot wrap below zero.
    remainingChaipsValue->SetText(Util::FormatGold(gold - joinMoney));
}

void UIPokerJoinTable::Sit() {
    NetManager::SendPoker(cs_poker_request_type::sit, cs_com_uint64{.value = joinMoney},
                          Awaited(this, [this] { node().Hide(); }));
}

void UIPokerJoinTable::Decline() {
    node().Hide();
    Declined.Emit();
}

}  // namespace cardhall
