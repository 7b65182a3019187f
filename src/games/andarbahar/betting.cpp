/*
 * Turns taps on the felt into one pending bet, sends it, and keeps the controls in line with it.
 * OnClickArea adds taps up in _betInfo, OnClickOkBet sends the sum, and OnBetAnswered ends the own
 * betting of the phase; OnClickInitBet and OnClickSkip throw the pending bet away. The areas'
 * click counts follow the same path, so a dropped bet also takes its chips off the felt. Chip
 * buttons are checked against the gold less the pending sum, which is why _betInfo is changed
 * before they are refreshed.
 */
#include "core/list_parsers.h"
#include "core/sound_manager.h"
#include "games/andarbahar/ui_ab_panel.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

using State = cs_ab_room_state;

void UIAbPanel::InitBetArea() {
    left->Init({this, &UIAbPanel::OnClickArea});
    right->Init({this, &UIAbPanel::OnClickArea});
    OnSilentClick(okBtn, this, &UIAbPanel::OnClickOkBet);
    OnSilentClick(initBtn, this, &UIAbPanel::OnClickInitBet);
    OnSilentClick(skipBtn, this, &UIAbPanel::OnClickSkip);
}

void UIAbPanel::InitBetButtons() {
    if (!_manager.roomInfo) return;
    const std::vector<int> values = Util::Str2List(_manager.roomInfo->bet_list);
    // The shorter of the two lists decides: surplus values are dropped, and surplus buttons keep
    // the value 0.
    for (size_t i = 0; i < std::min(values.size(), betBtns.size()); ++i) {
        betBtns[i]->Init(values[i], {this, &UIAbPanel::SetSelectBetNum});
    }
    CheckBetBtns();
}

void UIAbPanel::SetSelectBetNum(int bet) {
    _selectBetNum = bet;
    // The test for 0 keeps buttons without a value unmarked when nothing is chosen.
    for (const Ref<UIAbBetButton>& chip : betBtns) chip->SetSelect(bet != 0 && chip->BetNum() == bet);
}

// A choice that the gold no longer covers falls back to the last chip before it that it does.
void UIAbPanel::CheckBetBtns() {
    // The pending sum has not been taken from the gold yet. With 100 gold and 50 pending, a chip
    // of 50 is still covered and one of 100 is not.
    const uint64_t pending = _betInfo ? _betInfo->num : 0;
    int fallback = 0;
    for (const Ref<UIAbBetButton>& chip : betBtns) {
        const bool isCovered = Me().Ps.gold >= pending + chip->BetNum();
        chip->SetInteractable(isCovered);
        if (isCovered) {
            fallback = chip->BetNum();
        } else if (chip->BetNum() == _selectBetNum) {
            // With chips of 10, 50 and 100, a choice of 100 and 60 gold, the choice becomes 50. If
            // no earlier chip is covered it becomes 0, which makes OnClickArea ignore taps.
            SetSelectBetNum(fallback);
        }
    }
}

void UIAbPanel::SetBetBtnState() {
    if (_manager.IsPlaying()) return CheckBetBtns();
    for (const Ref<UIAbBetButton>& chip : betBtns) chip->SetInteractable(false);
}

void UIAbPanel::ShowSelcetBtn() {
    const int smallest = betBtns.front()->BetNum();
    // An earlier choice is kept; the first chip is chosen only when there is none.
    if (_selectBetNum == 0 && Me().Ps.gold > static_cast<uint64_t>(smallest)) _selectBetNum = smallest;
    SetSelectBetNum(_selectBetNum);
}

void UIAbPanel::HideSelectBtn() {
    for (const Ref<UIAbBetButton>& chip : betBtns) chip->SetSelect(false);
}

void UIAbPanel::SetOkAndInitBtnState(bool flag) {
    // Whoever waits or watches gets both buttons switched off, even when the caller passes true.
    const bool isOn = flag && _manager.IsPlaying();
    okBtn->SetInteractable(isOn);
    initBtn->SetInteractable(isOn);
    if (isOn) PlayOkAnim();
}

void UIAbPanel::PlayOkAnim() {
    // This runs again with each accepted tap; a blink that is already going must not start over.
    if (_okBtnAnim.IsPlaying()) return;
    okSelectImage->SetColor(Color::White);
    okSelectImage->Show();
    _okBtnAnim =
        Timeline(this).Then(FadeOut(okSelectImage, 0.3f)).Then(FadeIn(okSelectImage, 0.3f)).Loop().Play();
}

void UIAbPanel::StopIkAnim() {
    _okBtnAnim.Stop();
    okSelectImage->Hide();
}

void UIAbPanel::InitBetState() {
    // IsPlaying comes first because it proves that there is a record to read is_bet from.
    if (!_manager.IsPlaying() || _manager.GetSelfServerPlayer()->is_bet) return StopBet();
    SetBetBtnState();
    left->PlayChoose();
    right->PlayChoose();
    ShowSelcetBtn();
    if (const Ref<UIAbPlayer> seat = _manager.GetSelfPlayer()) seat->PlayEffect();
}

void UIAbPanel::StopBet() {
    SetBetBtnState();
    left->StopChoose();
    right->StopChoose();
    // Only the marks go. _selectBetNum stays, so ShowSelcetBtn can bring the same choice back in
    // the next phase.
    HideSelectBtn();
    if (const Ref<UIAbPlayer> seat = _manager.GetSelfPlayer()) seat->StopEffect();
}

void UIAbPanel::DropBetInfo() {
    _betInfo.reset();
    // Counts dropped bets only; OnBetAnswered also empties _betInfo but leaves this number alone.
    ++_droppedBets;
}

void UIAbPanel::ResetBetInfo() {
    // Must come first: the button checks below would otherwise still count the dropped sum against
    // the gold.
    DropBetInfo();
    ShowSelcetBtn();
    SetBetBtnState();
    SetOkAndInitBtnState(false);

    // The chips go that were clicked in the running phase, or in the one that has just ended.
    const State phase = andarbahar::IsBetting(_manager.state) ? _manager.state : _manager.beforeState;
    for (const Ref<UIAbBetArea>& area : {left, right}) {
        // Two confirmed clicks in the first phase and three pending in the second: a reset during
        // second_bet clears the three, and the redrawn stack shows two again.
        if (andarbahar::IsBetting(phase)) area->ClickCount(phase) = 0;
        area->RefrushSelfBet();
    }
}

void UIAbPanel::RefrushBetInfo() {
    ResetBetInfo();
    if (const Ref<UIAbPlayer> seat = _manager.GetSelfPlayer()) {
        seat->UpdateBetInfo();
        seat->UpdateGold();
    }
}

// The room's limits are the server's to check.
void UIAbPanel::OnClickArea(cs_ab_side_type side) {
    // IsPlaying also guarantees the record that is read below.
    if (!_manager.IsPlaying() || !andarbahar::IsBetting(_manager.state) || _selectBetNum == 0) return;
    const auto self = _manager.GetSelfServerPlayer();
    if (_manager.isBeted || self->is_bet) return;
    // A pending bet has one side. A tap on the other half is ignored until the bet is sent or
    // reset.
    if (_betInfo && _betInfo->type != side) return SetBetBtnState();

    const uint64_t pending = (_betInfo ? _betInfo->num : 0) + _selectBetNum;
    // Confirmed bets have already been taken from this gold by Book, so only the pending sum has
    // to fit.
    if (self->gold < pending) return;
    _betInfo = cs_ab_bet{.type = side, .num = pending};
    // Counted after the checks, so that a refused tap adds no chip to the stack.
    ++AreaOf(side)->ClickCount(_manager.state);
    SetOkAndInitBtnState(true);

    // The seat shows the total of both phases.
    const cs_ab_bet shown{.type = side, .num = pending + andarbahar::StakeOn(self->bets, side)};
    // With 200 confirmed on this side and 50 pending, the seat is told 250, while _betInfo keeps
    // the 50 to be sent.
    _anim.PlayBet({.player_id = self->player.id, .bet = shown}, true);
    CheckBetBtns();
}

void UIAbPanel::OnClickOkBet() {
    if (!_betInfo) return;
    SoundManager::Instance().Play("ab_ok");
    SetBetBtnState();
    SetOkAndInitBtnState(false);
    StopIkAnim();
    NetManager::SendAb(cs_ab_request_type::bet, *_betInfo, Awaited(this, &UIAbPanel::OnBetAnswered));
}

void UIAbPanel::OnBetAnswered() {
    // Emptied before StopBet, which checks the chips against the pending sum. The click counts
    // stay, since these chips now belong to an accepted bet.
    _betInfo.reset();
    skipBtn->SetInteractable(false);
    StopBet();
    _manager.isBeted = true;
}

void UIAbPanel::OnClickInitBet() {
    SoundManager::Instance().Play("ab_init");
    _manager.isBeted = false;
    RefrushBetInfo();
}

void UIAbPanel::OnClickSkip() {
    if (_manager.state != State::second_bet) return;
    SoundManager::Instance().Play("skip_bet");
    // Clears the unconfirmed chips, but also marks the chosen chip again, so StopBet has to come
    // after it.
    RefrushBetInfo();
    NetManager::SendAb(cs_ab_request_type::skip, Awaited());
    skipBtn->SetInteractable(false);
    StopBet();
}

// The own chips were thrown when they were clicked.
void UIAbPanel::OnBetUpdate(const cs_ab_bet_update& update) {
    if (!AbManager::IsSelf(update.player_id)) return _anim.PlayBet(update, false);
    if (const Ref<UIAbPlayer> seat = _manager.GetSelfPlayer()) seat->StopEffect();
}

void UIAbPanel::OnSkilUpdate(const cs_com_uint32& player) {
    if (!AbManager::IsSelf(player.value)) return;
    // A skip counts as having bet: OnClickArea then refuses taps and InitBetState does not invite
    // a bet.
    if (const auto self = _manager.GetSelfServerPlayer()) self->is_bet = true;
    skipBtn->SetInteractable(false);
    SetOkAndInitBtnState(false);
    StopBet();
}

}  // namespace cardhall
