/*
 * Shows one seat from the record that AbManager holds for its player, looking that record up again
 * whenever gold or stakes are drawn. UpdatePlayer redraws the seat in full, while UpdateBet
 * changes one side as a chip lands. Both stakes share betObj, which is shown or hidden as a whole.
 */
#include "games/andarbahar/ui_ab_player.h"

#include "core/number_format.h"
#include "games/andarbahar/ab_manager.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

using enum cs_ab_side_type;

void UIAbPlayer::OnCreate() {
    OnClick(sideObj, this, &UIAbPlayer::OnClickSide);
}

// The server picks the seat, and a player_update brings it.
void UIAbPlayer::OnClickSide() {
    // A click on a taken seat does nothing.
    if (!GetServerPlayer()) NetManager::SendAb(cs_ab_request_type::sit, Awaited());
}

// The pointer carries no ownership, so use it at once and do not store it.
const cs_ab_player* UIAbPlayer::GetServerPlayer() const {
    return AbManager::Instance().GetServerPlayer(Id()).get();
}

void UIAbPlayer::UpdatePlayer(const cs_ab_player& record) {
    ShowPlayer(record.player);
    // Also hides betObj, so it must come before UpdateBetInfo, which shows the stakes again if
    // there are any.
    HideWinAndLoss();
    UpdateGold();
    UpdateBetInfo();
    ChangePlayerState(record.status);
}

void UIAbPlayer::Hide() {
    UICommonPlayer::Hide();
    StopEffect();
    ClearAndHideBet();
    ShowSitButton();
}

void UIAbPlayer::UpdateGold() {
    if (const cs_ab_player* record = GetServerPlayer()) ShowGold(record->gold);
}

// Showing betObj reveals both texts. ClearAndHideBet leaves them at "0", so a first stake on one
// side appears beside a 0 on the other.
void UIAbPlayer::ShowStake(cs_ab_side_type side, uint64_t amount) {
    (side == bahar ? betBText : betAText)->SetText(Util::FormatGold(amount));
    betObj->Show();
}

void UIAbPlayer::UpdateBetInfo() {
    const cs_ab_player* record = GetServerPlayer();
    if (!record || record->bets.empty()) return ClearAndHideBet();
    for (const cs_ab_side_type side : {andar, bahar})
        ShowStake(side, andarbahar::StakeOn(record->bets, side));
}

void UIAbPlayer::UpdateBet(uint64_t num, cs_ab_side_type side, bool isSelfClick) {
    const cs_ab_player* record = GetServerPlayer();
    // An own pending bet is taken from `num`, as the record need not contain it yet. For others
    // the record counts at the moment of landing: if it says 300 while two chips are in the air,
    // both landings show 300.
    if (record) ShowStake(side, isSelfClick ? num : andarbahar::StakeOn(record->bets, side));
}

void UIAbPlayer::ClearAndHideBet() {
    betAText->SetText("0");
    betBText->SetText("0");
    betObj->Hide();
}

void UIAbPlayer::ShowWin(uint64_t amount) {
    winText->SetText("+" + Util::FormatGold(amount));
    winObj->Show();
}

void UIAbPlayer::ShowLoss(uint64_t amount) {
    lossText->SetText("-" + Util::FormatGold(amount));
    lossObj->Show();
}

void UIAbPlayer::HideWinAndLoss() {
    winText->SetText("");
    lossText->SetText("");
    winObj->Hide();
    lossObj->Hide();
    betObj->Hide();
}

void UIAbPlayer::PlayEffect() {
    if (!IsSelf() || !andarbahar::TakesPart(GetServerPlayer())) return;
    betEffect->SetLocalRotation({0, 0, 0});
    betEffect->Show();
    // Linear easing keeps the speed even, so the join between two turns does not show. The loop
    // has no end of its own and runs until StopEffect.
    _effect = Timeline(this).Then(Spin(betEffect, {0, 0, -360}, 5).Eased(Ease::Linear)).Loop().Play();
}

void UIAbPlayer::StopEffect() {
    _effect.Stop();
    betEffect->Hide();
}

}  // namespace cardhall
