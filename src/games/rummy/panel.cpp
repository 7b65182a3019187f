/*
 * Draws the table from the room's model and keeps it in step with the server. OnCreate subscribes
 * the handlers, which then work in two ways: a snapshot rebuilds the table through OnRoomUpdate
 * and ResumeState, and a state push moves it on through OnStateUpdate. Both paths record the new
 * state in the model, where the button code reads it, and share InitRoomReady and BeginDeal. Turn
 * and declaration are guarded by the flags _isDraw and _canConfirm.
 */
#include "games/rummy/panel.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "tables/local_text.h"

namespace cardhall {
namespace {

constexpr int kFewestPlayers = 2;

}  // namespace

void UIRummyPanel::OnCreate() {
    UITablePanel::OnCreate();
    cardPail->InitPanel(*this);
    BindButtons();
    NotAllBtn();
    InitWaitText();

    using enum SCEvent;
    const auto on = [this](SCEvent event, auto handler) { EventManager::Subscribe(event, this, handler); };
    on(cs_rummy_push_type_room_update, &UIRummyPanel::OnRoomUpdate);
    on(cs_rummy_push_type_player_update, &UIRummyPanel::OnPlayerUpdate);
    on(cs_rummy_push_type_state_update, &UIRummyPanel::OnStateUpdate);
    on(cs_rummy_push_type_draw_player_update, &UIRummyPanel::OnDrawPlayerUpdate);
    on(cs_rummy_push_type_draw_update, &UIRummyPanel::OnDrawUpdate);
    on(cs_rummy_push_type_discard, &UIRummyPanel::OnDiscard);
    on(cs_rummy_push_type_pile_update, [this] { _anim.PlayCardPileUpdate(); });
    on(cs_rummy_push_type_deal_card, &UIRummyPanel::OnDealCard);
    on(cs_rummy_push_type_win_player, &UIRummyPanel::OnWinPlayer);
    on(cs_rummy_push_type_loss_player, &UIRummyPanel::OnLossPlayer);
    on(cs_rummy_push_type_audit_update, &UIRummyPanel::OnAudit);
    on(cs_rummy_push_type_confirm_group, &UIRummyPanel::OnConfirmGroup);
    on(cs_rummy_push_type_leave, &UIRummyPanel::OnGoldPoolUpdate);
    on(cs_game_tp_push_type_change_room, [this] { ChangeTable(); });
    on(rummy_show_score, [this](int score) { scoreText->SetText(std::to_string(score)); });
    on(ChangeFont, &UIRummyPanel::InitWaitText);

    SoundManager::Instance().PlayMusic("rummy_bgm");
}

// The next snapshot may find the room in any state, so nothing of this one may be left standing.
void UIRummyPanel::ClearTable() {
    Clear();
    _anim.PlayTip(false);
    _canConfirm = false;
    message->Revert();
    NotAllBtn();
    SetDeclaring(false);
    buttonBtns->Hide();
    waitObj->Hide();
}

// Takes away the cards and the pool of one deal. The message box, the tip and the choice between
// Show and Confirm are left alone; ClearTable resets those as well. Animations are stopped first,
// since they may still be moving the cards that are destroyed next.
void UIRummyPanel::Clear() {
    _anim.KillAnim();
    for (const Ref<Node>& holder :
         {deckPileParent, discardPileParent, cardPaileItem, showHere, changeCardPileObj}) {
        holder->DestroyChildren();
    }
    cardPaileItem->Hide();
    discardPileImage->Show();
    showHereImage->Show();
    cardPail->Clear();
    dropMask->Hide();
    scoreText->SetText("");
    _isDraw = false;
    _manager.discardPile.clear();
    // Zeroed before the redraw, which hides the pool when it holds nothing.
    _manager.goldPoolMoney = 0;
    OnGoldPoolUpdate();
    StopReady();
}

// The order matters. Seats are filled first because ResumeState looks players up by seat. The
// state is stored before InitSelfInfo, which decides from it whether the player may drop or
// discard. The pool comes last, after BeginDeal may have zeroed it.
void UIRummyPanel::OnRoomUpdate(const cs_rummy_room& room) {
    Log::Info("rummy: a snapshot in state {}", ToByte(room.state));
    _anim.Settle();
    InitPlayers();
    _manager.state = room.state;
    // Compares by the enum's order: cards lie on the table from the deal onwards.
    if (room.state >= State::deal) {
        InitDeckPile();
        InitDiscardPile();
        InitSpecilCard(room.special_card);
        InitShowCard(room.show_card);
    }
    ResumeState(room);
    InitSelfInfo();
    // Every seat is set, not just the banker's, so a badge left from an earlier deal goes out.
    for (const Ref<UIRummyPlayer>& seat : Pos)
        seat->Banker->SetActive(seat == _manager.GetPlayer(room.banker_id));
    OnGoldPoolUpdate();
}

// Brings the table to the middle of a state, where OnStateUpdate handles its beginning. Timers
// therefore come from the snapshot with the time already used up, and the turn's seat may be null
// when nobody is on turn.
void UIRummyPanel::ResumeState(const cs_rummy_room& room) {
    const Ref<UIRummyPlayer> turn = _manager.GetPlayer(_manager.drawPlayerId);
    switch (room.state) {
        case State::waiting: showHereImage->Show(); return _anim.PlayTip(false);
        case State::ready:
            showHereImage->Show();
            // A snapshot with a duration of 0 carries no countdown, so a full one of the
            // configured length is started instead.
            return InitRoomReady(room.timer.dur > 0 ? ServerTimer(room.timer)
                                                    : Util::NewServerTimer(E_g_global_var::rummy_ready_dur));
        case State::deal: return BeginDeal();
        case State::draw:
            if (turn) turn->BetTime(room.timer);
            if (_manager.IsOwnTurn()) _isDraw = false;
            return;
        case State::confirm: return ResumeConfirm(room);
        case State::player_confirm:
            if (turn) turn->BetTime(room.timer);
            if (RummyManager::IsSelf(room.show_player_id)) AskToDeclare();
            return;
    }
}

// Three cases: an own hand not yet declared gets the declaring controls and the timers of those
// still in the deal, a declared one gets a disabled Confirm, and a player without a record gets
// only the winner.
void UIRummyPanel::ResumeConfirm(const cs_rummy_room& room) {
    _canConfirm = true;
    _manager.winPlayer = room.win_player_id;
    const auto self = _manager.GetSelfServerPlayer();
    if (self && !self->is_confirm) {
        SetConfirm();
        for (const auto& player : _manager.ServerPlayers()) {
            const Ref<UIRummyPlayer> seat = _manager.GetPlayer(player->player.id);
            if (seat && IsInDeal(player) && room.timer.dur > 0) seat->BetTime(room.timer);
        }
    } else if (IsInDeal(self)) {
        // A hand that has been declared keeps its Confirm, spent.
        SetDeclaring(true);
        confirmBtn->SetInteractable(false);
    }
    ShowWinner();
}

// The hand is rebuilt from the groups in the own record; with no groups, neither the hand nor the
// tip is touched.
void UIRummyPanel::InitPlayers() {
    _manager.ExcuteServerPlayer([this](const cs_rummy_player& player) { InitSinglePlayer(player); });
    if (const auto self = _manager.GetSelfServerPlayer(); self && !self->groups.empty()) {
        cardPail->InitGroups(self->groups);
        _anim.PlayTip(true);
    }
}

// The own position is at least 1, so a PosOf of 0 is passed on as 1. A player for whom TakeSeat
// gives no seat is not drawn.
void UIRummyPanel::InitSinglePlayer(const cs_rummy_player& player) {
    const int ownPos = std::max(_manager.PosOf(RummyManager::SelfID()), 1);
    if (const Ref<UIRummyPlayer> seat = _manager.TakeSeat(player, Pos, ownPos))
        seat->InitPlayer(player, *this);
}

void UIRummyPanel::InitSelfInfo() {
    const auto self = _manager.GetSelfServerPlayer();
    if (!self) return;
    dropMask->Hide();
    if (self->is_drop) cardPail->InitDropMask(*dropMask);
    if (self->is_show) confirmBtn->SetInteractable(!self->is_confirm);
    // Dropping has one price before the player's draw and another after it. This replaces the
    // first price that BeginDeal may have set a moment ago.
    InitDropPoint(self->is_draw ? _manager.roomInfo.middle_drop_points : _manager.roomInfo.first_drop_points);
    RefreshDiscard();
    // Once a show is made nobody drops, not even the one who showed and still has the turn.
    const bool isDeclaring = _manager.state == State::confirm || _manager.state == State::player_confirm;
    SetBtnState(_manager.IsOwnTurn() && !isDeclaring && !self->is_drop);
    ShowWaiting(self->is_wait);
}

// The two parts follow different rules. A player alone at the table who is not marked as waiting
// sees both the notice, as 1 is below 2, and the buttons.
void UIRummyPanel::ShowWaiting(bool isWait) {
    waitObj->SetActive(isWait || _manager.GetServerPlayerCount() < kFewestPlayers);
    InitWaitText();
    buttonBtns->SetActive(!isWait);
}

// Also runs on creation and on a change of font, when there may be no own record; the general
// waiting text is used then.
void UIRummyPanel::InitWaitText() {
    const auto self = _manager.GetSelfServerPlayer();
    const bool awaitsNextDeal = self && self->is_wait && _manager.GetServerPlayerCount() >= kFewestPlayers;
    waitText->SetText(LocalText(awaitsNextDeal ? "wait_for_next_game_start" : "tp_game_waiting"));
}

// Looks at the player count again: when a second player arrives, it goes from 1 to 2 and the
// notice disappears. An own player who waits for the next deal keeps it.
void UIRummyPanel::OnPlayerUpdate(bool wasKnown, const cs_rummy_player& player) {
    if (!wasKnown) InitSinglePlayer(player);
    if (const auto self = _manager.GetSelfServerPlayer(); self && !self->is_wait) ShowWaiting(false);
}

void UIRummyPanel::OnStateUpdate(const cs_com_uint8& state) {
    const State next{state.value};
    // A snapshot may have brought this state already, and entering ready twice would clear the
    // table and restart the countdown.
    if (next == _manager.state) return;
    Log::Info("rummy: state {}", state.value);
    // The end of the winner's animation clears the table, which must not befall the next deal.
    if (next <= State::deal) {
        for (const Ref<UIRummyPlayer>& seat : Pos) seat->Settle();
        // That may have been the own player's way out of the room.
        if (_manager.GetServerPlayerCount() == 0) return;
    }
    _manager.state = next;
    switch (next) {
        case State::waiting:
            _anim.PlayTip(false);
            showHereImage->Show();
            _manager.winPlayer = 0;
            return StopReady();
        case State::ready:
            Clear();
            return InitRoomReady(Util::NewServerTimer(E_g_global_var::rummy_ready_dur));
        // Blocks drawing while cards are dealt; the flag is lifted once the own turn comes in the
        // draw state.
        case State::deal: _isDraw = true; return BeginDeal();
        case State::draw:
            if (_manager.IsOwnTurn()) _isDraw = false;
            return;
        case State::confirm: _canConfirm = true; return;
        case State::player_confirm: return;
    }
}

// A snapshot arrives here without Clear, so the hand, the mask and the winner's marks are removed
// here too.
void UIRummyPanel::InitRoomReady(ServerTimer timer) {
    _anim.KillAnim();
    _anim.PlayTip(false);
    cardPail->Clear();
    dropMask->Hide();
    waitObj->Hide();
    SetDeclaring(false);
    NotAllBtn();
    for (const Ref<UIRummyPlayer>& seat : Pos) {
        seat->HideWinner();
        seat->StopSurplueTime();
    }
    // AskToGo refuses to let the winner go, so this is what allows last deal's winner to leave or
    // switch table.
    _manager.winPlayer = 0;
    // Stored before the countdown starts, because its callback is what empties it again.
    _manager.readyTimer = timer;
    startingObj->Start(timer, [this] { _manager.readyTimer.reset(); });
}

void UIRummyPanel::BeginDeal() {
    _manager.goldPoolMoney = 0;
    InitDropPoint(_manager.roomInfo.first_drop_points);
}

// The points go into the model too, where the message box reads them, so the button and the
// question quote the same amount.
void UIRummyPanel::InitDropPoint(uint8_t points) {
    _manager.dropPoints = points;
    dropMoneyText->SetText(Util::FormatGold(_manager.GoldFor(points)));
}

void UIRummyPanel::OnGoldPoolUpdate() {
    goldPoolObj->SetActive(_manager.goldPoolMoney != 0);
    goldPoolText->SetText(Util::FormatGold(_manager.goldPoolMoney));
}

}  // namespace cardhall
