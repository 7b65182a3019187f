/*
 * Turns the server's pushes into what the Poker table shows. A room update rebuilds the whole
 * screen from a snapshot, while the other pushes start one animation or change one part. The
 * figures come from the manager, the motions are left to PokerAnimation, and the clearing methods
 * stop those motions before they empty the table. Clear ends a showdown, and ClearTable also hides
 * the buttons and dialogs.
 */
#include "games/poker/ui_poker_panel.h"

#include <set>

#include "core/game_define.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "games/poker/audit_data.h"
#include "net/net_manager.h"
#include "tablegame/ui_ab_tips.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

using Action = cs_poker_bet_state;
using Phase = cs_poker_room_state;

void UIPokerPanel::OnCreate() {
    UITablePanel::OnCreate();
    BindButtons();
    BindActionBar();
    RegistPushes();
    SoundManager::Instance().PlayMusic("Poker_BGM");
}

void UIPokerPanel::BindButtons() {
    OnClick(infoBtn, this, &UIPokerPanel::ShowLimits);
    OnSilentClick(watchBtn, this, &UIPokerPanel::OnClickWatch);
    // A click on a free seat only opens the buy-in dialog; the seat is asked for from there.
    for (const Ref<UIPokerPlayer>& seat : Pos) seat->SitClicked.Connect(this, [this] { OfferBuyIn(); });
    joinTableObj->Declined.Connect(this, [this] { watchObj->Show(); });

    testObj->SetActive(GameDefine::Instance().IS_DEBUG);
    OnSilentClick(addRebootBtn, [] { NetManager::SendPoker(cs_poker_request_type::add_robot); });
    OnSilentClick(removeRebootBtn, [] { NetManager::SendPoker(cs_poker_request_type::delete_robot); });
}

void UIPokerPanel::RegistPushes() {
    using Push = cs_poker_push_type;
    _manager.RegistPanelPush(Push::room_update, this, &UIPokerPanel::OnRoomUpdate);
    _manager.RegistPanelPush(Push::player_update, this, &UIPokerPanel::OnPlayerUpdate);
    // OnStateUpdate and InitBtns are not handed the message's content and work from what the
    // manager holds.
    _manager.RegistPanelPush(Push::state_update, this, &UIPokerPanel::OnStateUpdate);
    _manager.RegistPanelPush(Push::default_bet_update, this, &UIPokerPanel::OnPokerDefaultBet);
    _manager.RegistPanelPush(Push::bet_player_update, this, &UIPokerPanel::InitBtns);
    _manager.RegistPanelPush(Push::bet_update, this, &UIPokerPanel::OnBetUpdate);
    _manager.RegistPanelPush(Push::flop_cards, this, &UIPokerPanel::OnFlopCards);
    _manager.RegistPanelPush(Push::audit_update, this, &UIPokerPanel::OnAuditUpdate);
    _manager.RegistPanelPush(Push::leave_room, this, &UIPokerPanel::OnLeaveRoom);
    _manager.RegistPanelPush(Push::change_room, this, &UIPokerPanel::ChangeTable);
    _manager.RegistPanelPush(Push::watch, this, &UIPokerPanel::OnWatch);
}

// The server may keep the player to the end of the hand, so the animations end where they were going.
void UIPokerPanel::AskToGo(cs_poker_request_type request) {
    SoundManager::Instance().PlayClick();
    NetManager::SendPoker(request, Awaited(this, [this] { _anim->FinishAll(); }));
}

void UIPokerPanel::ShowLimits() {
    const g_poker_room_type* room = _manager.roomInfo;
    // A room type without a row has no limits to show.
    if (!room) return;
    const std::string most =
        room->max_limit == 0 ? LocalText("poker_no_limit") : Util::FormatGold(room->max_limit);
    UIAbTips::Open({{{"poker_table_blinds", poker::BlindsText(room->min_bet)},
                     {"poker_table_min_bet", Util::FormatGold(room->min_limit)},
                     {"poker_table_max_bet", most}}},
                   LocalText("poker_limits_tip"));
}

void UIPokerPanel::OnRoomUpdate(const cs_poker_room& room) {
    // Running motions are stopped first, so that none of them goes on over the rebuilt table.
    _anim->KillAll();
    board->Clear();
    winRate->Hide();
    InitPlayers();
    // The seats must be filled by now, as a running turn is resumed at the bettor's seat. The
    // board and the dealer's mark come later, because in the ready state this call clears the
    // table again.
    ResumeState(room.timer);
    InitJettonArea();
    board->Lay(room.cards);

    betInfoObj->SetActive(room.state > Phase::ready);
    waitObj->SetActive(room.state == Phase::waiting);
    InitBtns();
    ShowPot();
    if (const auto banker = _manager.GetPlayer(_manager.bankerId)) banker->ShowBanker();
    if (room.state == Phase::audit) {
        ReplayShowdown(room.audit);
    } else if (!room.cards.empty() && _manager.IsSelfInHand()) {
        winRate->Open(_manager.GetSelfServerPlayer()->card_type);
    }
    // A player who has already chosen to watch is not asked again.
    if (!watchObj->IsActive()) OfferBuyIn();
}

void UIPokerPanel::ResumeState(const cs_com_timer& timer) {
    if (_manager.state == Phase::ready) {
        // Without a time from the server the countdown starts at its full length.
        InitRoomReady(timer.dur != 0 ? ServerTimer(timer)
                                     : Util::NewServerTimer(E_g_global_var::poker_ready_dur));
    } else if (_manager.state == Phase::flop) {
        _manager.ClearBets();
    } else if (_manager.state == Phase::bet && timer.dur != 0) {
        if (const auto seat = _manager.GetPlayer(_manager.betPlayerId))
            seat->StartBet(static_cast<float>(timer.dur));
    }
}

void UIPokerPanel::InitJettonArea() {
    // The range relies on the order of the states, from deal to bet.
    if (_manager.state < Phase::deal || _manager.state > Phase::bet) return;
    // The chips are only for show: one random number is used for every seat, whatever was bet.
    const int count = Random::Int(1, 5);
    for (const Ref<UIPokerPlayer>& seat : _manager.Players()) jettomArea->Lay(seat->betPos, count);
}

// A player named twice shows the hand of the first entry, as in a showdown seen live.
void UIPokerPanel::ReplayShowdown(const cs_poker_audit& audit) {
    std::set<uint32_t> shown;
    for (const cs_poker_audit_info& entry : audit.players) {
        // The set refuses a second entry for the same player.
        if (!shown.insert(entry.player_id).second) continue;
        const auto record = _manager.GetServerPlayer(entry.player_id);
        // The own record keeps the cards it already has.
        if (record && !PokerManager::IsSelf(entry.player_id)) {
            record->cards = entry.cards;
            if (const auto seat = _manager.GetPlayer(entry.player_id)) seat->FontCard();
        }
        if (audit.list.empty()) break;
    }
    for (const cs_poker_audit_list& pot : AuditData::PotsOf(audit)) {
        // All winners glow at once, without the pauses and payments of PlayAudit.
        for (const uint32_t winner : pot.list) _anim->PlayWin(winner);
    }
}

void UIPokerPanel::OnStateUpdate() {
    switch (_manager.state) {
        case Phase::waiting:
            betInfoObj->Hide();
            waitObj->Show();
            return startingObj->Stop();
        case Phase::ready:
            waitObj->Hide();
            return InitRoomReady(Util::NewServerTimer(E_g_global_var::poker_ready_dur));
        case Phase::default_bet: return betInfoObj->Show();
        case Phase::deal: return _anim->SendCard();
        case Phase::look: return BeginLook();
        case Phase::flop: return _manager.ClearBets();
        // Only the own turn ends here; the showdown waits for the audit_update push, which brings
        // the result.
        case Phase::audit: return EndOwnTurn();
        default: return;
    }
}

void UIPokerPanel::BeginLook() {
    _anim->PlayLookCard();
    // The rings run for the whole look time, while the drag ends 2 seconds sooner: with 10 seconds
    // the player can drag for 8.
    const auto seconds = static_cast<float>(GlobalInt(E_g_global_var::tp_look_card_dur));
    for (const auto& record : _manager.ServerPlayers()) {
        const auto seat = _manager.GetPlayer(record->player.id);
        if (seat && poker::IsPlaying(*record)) seat->StartBet(seconds);
    }
}

void UIPokerPanel::OnPokerDefaultBet(const cs_poker_default_bet& blinds) {
    _anim->PlayDefaultAnim(blinds);
    // The manager's total already holds the blinds, so the text can change before the chips land.
    ShowPot();
}

void UIPokerPanel::OnBetUpdate(const cs_poker_bet& bet) {
    if (bet.state == Action::fold && PokerManager::IsSelf(bet.player_id)) return winRate->Hide();
    if (bet.state == Action::none || bet.state == Action::check) return;
    _anim->PlayBetAnim(bet);
    ShowPot();
}

void UIPokerPanel::OnFlopCards(const cs_poker_cards& turned) {
    if (const auto seat = _manager.GetSelfPlayer()) seat->StopBet();
    InitBtns();
    _anim->SendComCard(turned);
    _manager.ClearBets();
    // Book has already taken the last round's bets off the stacks, so the new lead counts only
    // what is left to play for.
    _manager.CalcSecondTurnNum();
    for (const Ref<UIPokerPlayer>& seat : _manager.Players()) seat->HideBigAndSmall();
}

void UIPokerPanel::OnAuditUpdate(const cs_poker_audit& audit) {
    for (const Ref<UIPokerPlayer>& seat : _manager.Players()) seat->StopBet();
    EndOwnTurn();
    // The last step of the showdown is Clear, which by way of KillAll also stops the timeline that
    // is calling it. Nothing can follow it there.
    _anim->PlayAudit(audit, [this] { Clear(); });
    // This has to come after PlayAudit, which finishes a running deal of community cards and may
    // thereby open the win rate once more.
    winRate->Hide();
}

void UIPokerPanel::InitRoomReady(ServerTimer countdown) {
    // The manager's dealer and turn are kept, so OnRoomUpdate can still mark the dealer
    // afterwards.
    ClearHand();
    startingObj->Start(countdown);
}

void UIPokerPanel::ClearHand() {
    // Motions are stopped before the cards and chips they move are cleared away.
    _anim->KillAll();
    board->Clear();
    for (const Ref<UIPokerPlayer>& seat : Pos) seat->Clear();
    winRate->Hide();
    // A player who arrived during the showdown has not seen the pot paid out.
    _manager.totalBetNum = 0;
    ShowPot();
}

void UIPokerPanel::Clear() {
    ClearHand();
    // The manager forgets the dealer and the turn as well, which ClearHand above leaves alone.
    _manager.ClearHand();
    waitObj->Hide();
    startingObj->Stop();
}

void UIPokerPanel::ClearTable() {
    // Clear comes first, since it ends the animations and the countdown that belong to the parts
    // hidden next.
    Clear();
    for (const Ref<Node>& part : {totalBtns, ruseObj, watchObj, waitNextGame}) part->Hide();
    joinTableObj->node().Hide();
}

void UIPokerPanel::ShowPot() {
    totalBetText->SetText(Util::FormatGold(_manager.totalBetNum));
}

}  // namespace cardhall
