/*
 * Turns the pushes that reach AbManager into what the table shows. A room update rebuilds the
 * whole table from a snapshot, whereas a state update only moves the running round on to its next
 * phase. Dealt cards go through _anim first and are laid by ShowCard on landing; a snapshot lays
 * them at once. Both paths read the phase from _manager.state and share the clock, the pending bet
 * and the three card views. ClearTable brings all of this back to an empty table before a round.
 */
#include "games/andarbahar/ui_ab_panel.h"

#include "core/game_define.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "net/net_manager.h"
#include "tablegame/ui_ab_tips.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

using State = cs_ab_room_state;

void UIAbPanel::OnCreate() {
    UITablePanel::OnCreate();
    OnClick(infoBtn, this, &UIAbPanel::OnClickInfo);
    OnSilentClick(WatchBtn, this, &UIAbPanel::OnClickWatch);
    OnSilentClick(addRebootBtn, [] { NetManager::SendAb(cs_ab_request_type::add_robot); });
    // The click is bound in any case; only the button's visibility depends on the debug flag.
    addRebootBtn->SetActive(GameDefine::Instance().IS_DEBUG);
    Regist();
    InitBetArea();
    ClearTable();
    SoundManager::Instance().PlayMusic("ABBMG");
}

// Most handlers get the pushed record, but OnStateUpdate takes nothing and reads _manager.state,
// so the manager must hold the new state by the time it runs. The audit goes straight to the
// animation.
void UIAbPanel::Regist() {
    using enum cs_ab_push_type;
    _manager.RegistPanelPush(room_update, this, &UIAbPanel::OnRoomUpdate);
    _manager.RegistPanelPush(player_update, this, &UIAbPanel::OnPlayerUpdate);
    _manager.RegistPanelPush(state_update, this, &UIAbPanel::OnStateUpdate);
    _manager.RegistPanelPush(bet_update, this, &UIAbPanel::OnBetUpdate);
    _manager.RegistPanelPush(skip_update, this, &UIAbPanel::OnSkilUpdate);
    _manager.RegistPanelPush(all_bet, this, &UIAbPanel::OnAllBet);
    _manager.RegistPanelPush(deal_first_card, this, &UIAbPanel::OnFirstCard);
    _manager.RegistPanelPush(deal_card, this, &UIAbPanel::OnDealCard);
    _manager.RegistPanelPush(audit, this, [this](const cs_ab_audit& result) { _anim.PlayAudit(result); });
    _manager.RegistPanelPush(leave_room, this, &UIAbPanel::SetCanSide);
    _manager.RegistPanelPush(change_room, this, &UIAbPanel::ChangeTable);
    _manager.RegistPanelPush(watch_room, this, &UIAbPanel::OnWatchRoom);
}

void UIAbPanel::ClearTable() {
    // Must come before ClearCard: a deal left running would still call its `landed` and lay a card
    // on the cleared table. A stopped deal leaves its flying card under dealCard, which ClearCard
    // then empties.
    _anim.KillAnims();
    ClearCard();
    HideResultMarks();
    startingObj->Stop();
    StopTime();

    DropBetInfo();
    skipBtn->SetInteractable(false);
    SetOkAndInitBtnState(false);
    StopIkAnim();
    StopBet();
    left->Clear();
    right->Clear();
    for (const Ref<UIAbPlayer>& seat : _manager.Players()) seat->ClearAndHideBet();
}

void UIAbPanel::OnRoomUpdate(const cs_ab_room& room) {
    InitBetButtons();
    InitPlayers();
    ShowOwnStanding();
    if (room.state != State::audit) ShowPlacedBets();
    // Has to run before the cards are laid, because in the audit state it clears them.
    InitRoomState();

    if (room.first_card.num != 0) ShowCard(_firstCard, firstParent, room.first_card);
    // Each side has a single view, so with three bahar cards in the list the third is the one left
    // showing.
    for (const cs_ab_card& dealt : room.side_cards) ShowSideCard(dealt);
    if (room.state == State::audit) AreaOf(room.win_side)->Audit();

    // A timer that has already run out starts neither the countdown nor the clock.
    if (const ServerTimer timer(room.timer); !timer.isTimeout()) {
        if (room.state == State::ready) ShowReadyGame(timer);
        if (andarbahar::IsBetting(room.state)) PlayAnimTime(static_cast<float>(room.timer.dur));
    }
    SetCanSide();
}

void UIAbPanel::InitRoomState() {
    const State state = _manager.state;
    if (andarbahar::IsBetting(state)) {
        // A new betting phase starts with no bet made, so the flag from the phase before must not
        // carry over. OnStateUpdate does the same.
        _manager.isBeted = false;
        SoundManager::Instance().PlaySound(state == State::first_bet ? "Gamestart" : "Bettingstarts");
        InitBetState();
    } else {
        StopTime();
        StopBet();
    }
    if (state == State::deal) {
        left->RefrushSelfBet();
        right->RefrushSelfBet();
    }
    if (state == State::audit) ClearCard();
    skipBtn->SetInteractable(state == State::second_bet && !_manager.IsWatching());
}

// Moves a table that is already set up to its next phase. This push brings no timer, so the
// durations come from the global table instead of the room record. At the audit the cards stay
// where they are, unlike in InitRoomState, where OnRoomUpdate lays them again.
void UIAbPanel::OnStateUpdate() {
    switch (_manager.state) {
        case State::ready:
            ClearTable();
            ShowReadyGame(Util::NewServerTimer(E_g_global_var::ab_ready_dur));
            break;
        case State::deal:
            StopIkAnim();
            // Without a pending bet there is nothing to refresh.
            if (_betInfo) RefrushBetInfo();
            StopTime();
            StopBet();
            break;
        case State::first_bet:
        case State::second_bet:
            _manager.isBeted = false;
            SoundManager::Instance().PlaySound("Bettingstarts");
            PlayAnimTime(static_cast<float>(GlobalInt(E_g_global_var::ab_bet_dur)));
            InitBetState();
            break;
        case State::audit:
            SetBetBtnState();
            HideSelectBtn();
            break;
    }
    skipBtn->SetInteractable(_manager.state == State::second_bet);
}

void UIAbPanel::ShowReadyGame(ServerTimer timer) {
    startingObj->Start(timer, [] { SoundManager::Instance().PlaySound("Gamestart"); });
}

// The hand runs out what is left of a betting phase, and then rests until the clock is stopped.
void UIAbPanel::PlayAnimTime(float time) {
    // The starting angle depends on the time left in proportion to a full betting phase, so
    // someone who joins late sees the hand partly run. From 0 it would stand at -90 halfway
    // through and end at -180.
    const float from =
        andarbahar::ClockAngle(time, static_cast<float>(GlobalInt(E_g_global_var::ab_bet_dur)));
    const auto turn = [this, from](float way) {
        _timeAnimRect->SetLocalRotation({0, 0, Mix(from, -180.f, way)});
    };
    // Sets the hand before the clock is shown, so that the angle of the last phase does not flash
    // up.
    turn(0);
    timeObj->Show();
    _timeAnim = Timeline(this).Then(Animate(this, time, turn)).Play();
}

void UIAbPanel::StopTime() {
    _timeAnim.Stop();
    timeObj->Hide();
}

void UIAbPanel::OnAllBet() {
    StopTime();
    StopBet();
}

void UIAbPanel::OnFirstCard(const cs_com_card& card) {
    // The card is captured by value, since the callback runs long after the push has been handled.
    // Until then the view keeps what it showed before.
    _anim.PlayDealCard(firstParent, card, [this, card] { ShowCard(_firstCard, firstParent, card); });
}

void UIAbPanel::OnDealCard(const cs_ab_card& dealt) {
    // The choice of anchor has to agree with ShowSideCard, or the card would fly to one side and
    // appear on the other.
    const Ref<Node>& anchor = dealt.type == cs_ab_side_type::bahar ? bParent : aParent;
    _anim.PlayDealCard(anchor, dealt.card, [this, dealt] { ShowSideCard(dealt); });
}

void UIAbPanel::ShowSideCard(const cs_ab_card& dealt) {
    if (dealt.type == cs_ab_side_type::bahar) return ShowCard(_bCard, bParent, dealt.card);
    ShowCard(_aCard, aParent, dealt.card);
}

// `view` is a reference to the panel's own member, so a card made here is kept and later calls
// only give it a new face.
void UIAbPanel::ShowCard(CommonCard& view, const Ref<Node>& anchor, const cs_com_card& card) {
    if (!view) view = Util::NewCard(anchor, UIAbAnimation::kCardScale);
    view->LayFaceUp(card);
}

void UIAbPanel::ClearCard() {
    // dealCard is on the list because PlayDealCard puts its flying cards there.
    for (const Ref<Node>& holder : {firstParent, aParent, bParent, dealCard}) holder->DestroyChildren();
}

void UIAbPanel::HideResultMarks() {
    for (const Ref<Node>& mark : {firstImage, aImage, bImage}) mark->Hide();
}

void UIAbPanel::OnClickInfo() {
    std::array<UIAbTips::Limit, 3> limits{{{"ab_tips_minimum_bet_value_text", ""},
                                           {"ab_tips_maximum_bet_value_text", ""},
                                           {"ab_tips_maximum_Payout_value_text", ""}}};
    const g_ab_room_type* room = Tables().AbRoom.GetAbRoom(_manager.roomId);
    // Without a table entry for the room the tips still open, with their labels but no values.
    if (!room) return UIAbTips::Open(limits, "");

    limits[0].value = Util::FormatGold(room->min_bet);
    limits[1].value = Util::FormatGold(room->max_bet);
    limits[2].value = Util::FormatGold(andarbahar::MaximumPayout(*room));
    // The multiple is shown as a percentage with at most seven significant digits, so 0.95 gives
    // 95 without trailing zeros.
    UIAbTips::Open(limits, LocalText("ab_tips_tip_text", fmt::format("{:.7g}", room->first_multiple * 100)));
}

}  // namespace cardhall
