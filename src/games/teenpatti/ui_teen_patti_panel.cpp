/*
 * Keeps the labels, the pot and the overlays of the Teen Patti table in step with the manager's
 * model. A room snapshot passes through OnInitRoom, which clears the table, seats the players and
 * picks up the round where it stands. Later pushes each refresh one part, mostly by reading the
 * manager's status and the player's own record. Movement is left to the animation component, which
 * is reached through KillAnim and an event.
 */
#include "games/teenpatti/ui_teen_patti_panel.h"

#include "core/event_manager.h"
#include "core/game_define.h"
#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

using RoomState = cs_game_tp_room_state;

}  // namespace

void UITeenPattiPanel::OnCreate() {
    // The base class sets up the shared table first; what follows adds only this game's buttons
    // and events.
    UITablePanel::OnCreate();
    BindButtons();
    OnSilentClick(HelpBtn, this, [this] { HelpObj->Show(); });
    OnSilentClick(CloseHelp, this, [this] { HelpObj->Hide(); });
    OnSilentClick(AddReboot, [] { NetManager::SendTeenPatti(cs_game_tp_request_type::test_add_robot); });

    using enum SCEvent;
    EventManager::Subscribe(cs_game_tp_push_type_init_room_info, this, &UITeenPattiPanel::OnInitRoom);
    EventManager::Subscribe(cs_game_tp_push_type_player_update, this, &UITeenPattiPanel::OnPlayerUpdate);
    EventManager::Subscribe(cs_game_tp_push_type_bet_player_update, this, &UITeenPattiPanel::ShowBtns);
    EventManager::Subscribe(cs_game_tp_push_type_card_state_update, this,
                            &UITeenPattiPanel::OnCardStateChange);
    EventManager::Subscribe(cs_game_tp_push_type_audit_update, this, &UITeenPattiPanel::OnHideButtons);
    EventManager::Subscribe(cs_game_tp_push_type_change_room, this, [this] { ChangeTable(); });
    EventManager::Subscribe(cs_game_tp_push_type_bet_info_update, this, &UITeenPattiPanel::OnBetUpdate);
    EventManager::Subscribe(cs_game_tp_push_type_room_state_update, this, &UITeenPattiPanel::OnInitRoomState);
    EventManager::Subscribe(cs_game_tp_push_type_leave_room, this, &UITeenPattiPanel::OnPlayerLeaveRoom);
    EventManager::Subscribe(look_card_end, this, &UITeenPattiPanel::OnLookCardEnd);
    EventManager::Subscribe(TpshowOrHideBtns, this, [this](bool canClick) { _isCanClick = canClick; });

    SoundManager::Instance().StopMusic();
    AddReboot->SetActive(GameDefine::Instance().IS_DEBUG);
    Util::SetAdaptiveWidth(JettomArea);
}

void UITeenPattiPanel::ClearTable() {
    // Stopped first, so that no running animation changes the table after it has been reset.
    Anim().KillAnim();
    OnHideButtons();
    SeeBtn->Hide();
    WinRate->Hide();
    Side->Hide();
    HidePot();
    SelfBet->SetText(Util::FormatGold(0));
}

// A friend room has no other table to change to, so the base class is not asked. OnInitRoom also
// disables the button there.
void UITeenPattiPanel::OnClickChange() {
    BetEffect->Hide();
    if (!_manager.IsFriendRoom()) UITablePanel::OnClickChange();
}

// The order matters. ClearTable hides the pot, so it must run before ResumeRound shows it again,
// and the players must be seated before ResumeState looks up the bettor's seat.
void UITeenPattiPanel::OnInitRoom(const cs_game_tp_room_info& room) {
    ClearTable();
    // An id of 0 leaves the former number in place.
    if (room.room_id != 0) Number->SetText(std::to_string(room.room_id));
    RoomNumberObj->SetActive(_manager.IsFriendRoom());
    ChangeBtn->SetInteractable(!_manager.IsFriendRoom());

    for (const auto& seat : _manager.Players()) seat->ClearCard();
    for (const auto& record : _manager.ServerPlayers()) InitSinglePlayer(*record);
    ResumeState(room);
    OnInitRoomState();
    ResumeRound();
    OnCardStateChange();
    ShowWaiting();
}

void UITeenPattiPanel::InitSinglePlayer(const cs_game_tp_room_player& player) {
    const int ownPos = _manager.PosOf(TeenPattiManager::SelfID());
    // The player's own position is passed along with the one to be seated. A record that gets no
    // seat stays in the model, which is why seats are tested for null throughout.
    if (const auto seat = _manager.TakeSeat(player, Pos, ownPos)) seat->InitPlayer(player);
}

// Restarts the clocks with the time that is left, not with a full turn. The side show comes first
// because it doesn't depend on the bettor having a seat.
void UITeenPattiPanel::ResumeState(const cs_game_tp_room_info& room) {
    if (room.status == RoomState::side_card_request)
        Side->OnSideShowRequest(room.side_player_info, room.remain_dur);
    const auto bettor = _manager.GetPlayer(room.cur_bet_player_id);
    if (!bettor) return;
    if (room.status == RoomState::bet) bettor->InitBetTime(room.remain_dur);
    // With no time left, no clock for looking at the cards is started.
    if (room.status == RoomState::look_card && room.remain_dur != 0) {
        bettor->InitLookCardTime(room.remain_dur, room.bet_left_time);
    }
}

// The pot of a round that was under way before the snapshot.
void UITeenPattiPanel::ResumeRound() {
    // Relies on the order of the states in the enum: a state moved or inserted there changes what
    // counts as a round under way.
    if (_manager.Status < RoomState::first_bet || _manager.Status > RoomState::side_card_result) return;
    const auto seat = _manager.GetSelfPlayer();
    // The number of chips is random and says nothing about the size of the pot.
    if (seat && _manager.Status >= RoomState::deal_card) JettomArea->Lay(seat->BetPos, Random::Int(5, 15));

    const auto self = _manager.GetSelfServerPlayer();
    // A player who waits for the next round is shown no amounts, though the chips above are laid
    // all the same.
    if (!self || self->is_wait || _manager.Total_bet_num == 0) return;
    ShowPot(_manager.Total_bet_num);
    // ShowPot writes only the effect's text, so this label has to be filled separately.
    TotalBet->SetText(Util::FormatGold(_manager.Total_bet_num));
    SelfBet->SetText(Util::FormatGold(self->bet_num_acc));
}

// Runs for a snapshot as well as for each change of state, so every case must also be right for a
// table that has just been cleared.
void UITeenPattiPanel::OnInitRoomState() {
    const auto seat = _manager.GetSelfPlayer();
    const auto self = _manager.GetSelfServerPlayer();
    switch (_manager.Status) {
        case RoomState::waiting:
            ShowWaiting();
            HidePot();
            if (seat) seat->Hide();
            break;
        case RoomState::ready:
            HidePot();
            SelfBet->SetText(Util::FormatGold(0));
            // A seat with an id of 0 holds nobody, so the player's own record is put back into it
            // for the new round.
            if (self && seat && seat->Id() == 0) seat->InitPlayer(*self);
            break;
        case RoomState::audit:
            WinRate->Hide();
            SeeBtn->Hide();
            Side->Hide();
            break;
        default: break;
    }
    // Needed after every state, including those without a case above, as the buttons on offer
    // depend on it.
    ShowBtns();
}

// A player who was already there keeps the seat as it is. The notices are still refreshed, as
// is_wait may have changed.
void UITeenPattiPanel::OnPlayerUpdate(bool existed, const cs_game_tp_room_player& player) {
    if (!existed) InitSinglePlayer(player);
    ShowWaiting();
}

void UITeenPattiPanel::OnPlayerLeaveRoom() {
    if (_manager.GetServerPlayerCount() <= 1) HidePot();
}

// At most one notice shows. One player alone gets Empty; with two, waitObj shows if the player's
// own record is waiting.
void UITeenPattiPanel::ShowWaiting() {
    const bool isAlone = _manager.GetServerPlayerCount() < 2;
    const auto self = _manager.GetSelfServerPlayer();
    Empty->SetActive(isAlone);
    waitObj->SetActive(!isAlone && self && self->is_wait);
}

// A peek that outlasts its round would leave the list open on a hand that is gone.
void UITeenPattiPanel::OnLookCardEnd() {
    const auto self = _manager.GetSelfServerPlayer();
    // The deal counts as part of the round, the settlement doesn't.
    const bool isInRound = _manager.Status >= RoomState::deal_card && _manager.Status < RoomState::audit;
    if (self && isInRound && !_manager.IsFriendRoom()) WinRate->Open(self->card_list.type);
}

void UITeenPattiPanel::OnBetUpdate(const cs_game_tp_bet_info& bet) {
    // A bet that arrives during the settlement must not bring the pot back.
    if (_manager.Status == RoomState::audit) return;
    ShowPot(bet.total_bet_num);
    // Copies the total, because BetNumber is handed this to call later, when the push may be gone.
    // A bet of 100 that makes the pot 500 gives BetNumber the 100, and the label then shows 500.
    const auto showTotal = [this, total = bet.total_bet_num] { TotalBet->SetText(Util::FormatGold(total)); };
    const bool isBoot = bet.bet_player_id == 0;
    if (isBoot) {
        showTotal();
    } else {
        BetNumber->InitNum(bet.bet_num_cur, showTotal);
    }
    // Another player's bet leaves the own total alone. A push without a bettor counts towards it
    // only while the room is ready.
    if ((isBoot && _manager.Status == RoomState::ready) || TeenPattiManager::IsSelf(bet.bet_player_id)) {
        SelfBet->SetText(Util::FormatGold(bet.bet_num_acc));
    }
}

void UITeenPattiPanel::ShowPot(uint64_t total) {
    BetEffectTotalText->SetText(Util::FormatGold(total));
    if (isShowBetEffect(total)) return EventManager::Notify(SCEvent::onPlayBetEffect);
    BetInfo->Show();
    BetEffect->Hide();
}

void UITeenPattiPanel::HidePot() {
    BetNumber->Clear();
    BetInfo->Hide();
    BetEffect->Hide();
}

// With a factor of 0.5 and a total_bet of 10000, a pot of 4999 gives false and one of 5000 true. A
// room type without a row gives false.
bool UITeenPattiPanel::isShowBetEffect(uint64_t total) const {
    const g_tp_room_type* room = _manager.RoomRow();
    return room && GlobalFloat(E_g_global_var::room_play_hart) * static_cast<float>(room->total_bet) <=
                       static_cast<float>(total);
}

}  // namespace cardhall
