/*
 * Keeps the client's model of the table and changes it as the server's pushes arrive. RegistPush
 * ties each push to a handler, which as a rule updates fields and player records, then the seats
 * concerned, and last sends an event to the screens, so that listeners find the new state. The
 * room snapshot fills the model and comes first; the other handlers look up the players it has
 * added. Seats and records are looked up separately, and either may be missing.
 */
#include "games/teenpatti/teen_patti_manager.h"

#include "core/event_manager.h"
#include "games/teenpatti/rules.h"
#include "net/local_player.h"
#include "tables/table_manager.h"
#include "ui/panel_names.h"

namespace cardhall {
namespace {

using Push = cs_game_tp_push_type;
using RoomState = cs_game_tp_room_state;
using CardState = cs_game_tp_card_state;

// The handler of a push that changes nothing in the model.
template <class... Body>
auto Announcing(SCEvent event) {
    // The event is captured by value because the handler outlives this call. With no Body type the
    // handler takes no message, as for first_bet; with one, as for side_show_request, the message
    // is passed on unchanged.
    return [event](const Body&... body) { EventManager::Notify(event, body...); };
}

}  // namespace

TeenPattiManager::TeenPattiManager()
    : RoomModel(E_g_game_type::teen_patti, cs_com_parent_protocol_type::teen_patti_push,
                PanelNames::UITeenPatti) {}

void TeenPattiManager::RegistPush() {
    Regist<cs_com_error>(Push::error_push);
    Regist(Push::init_room_info, &TeenPattiManager::InitRoomInfo);
    Regist(Push::player_update, &TeenPattiManager::OnPlayerUpdate);
    Regist(Push::room_state_update, &TeenPattiManager::OnRoomStateUpdate);
    Regist(Push::first_bet, Announcing(SCEvent::cs_game_tp_push_type_first_bet));
    Regist(Push::send_card, &TeenPattiManager::OnSendCard);
    Regist(Push::bet_player_update, &TeenPattiManager::OnBetPlayerUpdate);
    Regist(Push::bet_info_update, &TeenPattiManager::OnBetInfoUpdate);
    Regist(Push::leave_room, &TeenPattiManager::OnLeaveRoom);
    Regist(Push::change_room, &TeenPattiManager::OnChangeRoom);
    Regist(Push::update_player_status, &TeenPattiManager::OnUpdatePlayerStatus);
    Regist(Push::banker_changed, &TeenPattiManager::OnBankerChanged);
    Regist(Push::side_show_request,
           Announcing<cs_com_uint32_double>(SCEvent::cs_game_tp_push_type_side_show_request));
    Regist(Push::side_show_result,
           Announcing<cs_game_tp_side_result>(SCEvent::cs_game_tp_push_type_side_show_result));
    Regist(Push::card_state_update, &TeenPattiManager::OnCardStateUpdate);
    Regist(Push::look_card, Announcing(SCEvent::cs_game_tp_push_type_look_card));
    Regist(Push::gold_update, &TeenPattiManager::OnGoldUpdate);
    Regist(Push::audit_update, &TeenPattiManager::OnAuditUpdate);
    // Only stored, without an event of its own.
    Regist(Push::audit_bonus_reward, [this](const cs_com_uint64& bonus) { _boundMoney = bonus.value; });
    RegistCommonPush<Push>();
}

// Unlike the other games' snapshots, this one is not child 0, and runs whatever screen is open.
void TeenPattiManager::ExcutePush(CommonPush push) {
    if (!push.Is(Push::init_room_info)) return SaveMessage(std::move(push));
    Excute(push);
    // Raised only after the snapshot has been carried out, when the records that other pushes
    // refer to exist.
    _isCanPush = true;
}

void TeenPattiManager::ClearRoom() {
    Status = RoomState::waiting;
    Total_bet_num = Cur_bet_num = Cur_bet_Player_id = 0;
    Is_look = false;
    RoomModel::ClearRoom();
}

const g_tp_room_type* TeenPattiManager::RoomRow() const {
    return Tables().TpRoomTypeTable.GetRoom(roomId);
}

// Counted afresh from the records on each call, so there is no counter to keep in step with folds
// and departures.
int TeenPattiManager::ActiveCount() const {
    const auto isActive = [](const RecordPtr& record) { return teenpatti::IsActive(*record); };
    return static_cast<int>(std::ranges::count_if(ServerPlayers(), isActive));
}

// Takes the first active player in the order that PositionsBefore gives. Empty positions and
// players who have packed or are waiting are skipped, and the result is null when nobody is left.
TeenPattiManager::RecordPtr TeenPattiManager::ActivePlayerBefore(int pos) const {
    for (const int before : table::PositionsBefore(pos)) {
        RecordPtr record = GetPlayerByPos(before);
        if (record && teenpatti::IsActive(*record)) return record;
    }
    return nullptr;
}

void TeenPattiManager::PlayCardStateAudio(uint32_t playerId, uint8_t handType) const {
    const std::string_view voice = teenpatti::HandVoice(handType);
    // An unknown hand type has no voice and stays silent.
    if (!voice.empty()) PlayAudio(voice, playerId);
}

// Everyone who is dealt in starts blind, which also wipes out a fold from the round before.
// Waiting players keep their state. One event at the end covers all seats.
void TeenPattiManager::OnSendCardUpdate() {
    for (const RecordPtr& record : ServerPlayers()) {
        if (record->is_wait) continue;
        record->card_state = CardState::no_look;
        if (const auto seat = GetPlayer(record->player.id)) seat->InitCardState();
    }
    EventManager::Notify(SCEvent::cs_game_tp_push_type_card_state_update);
}

// The event goes out last, when records and fields are complete. The status is set directly,
// without the steps that OnRoomStateUpdate takes on the seats, and listeners receive the whole
// snapshot to set themselves up.
void TeenPattiManager::InitRoomInfo(const cs_game_tp_room_info& room) {
    for (const cs_game_tp_room_player& player : room.players) AddServerPlayer(player);
    roomId = room.room_type;
    Status = room.status;
    Total_bet_num = room.total_bet_num;
    Cur_bet_num = room.cur_bet_num;
    Is_look = room.is_look;
    Banker_id = room.banker_player_id;
    Cur_bet_Player_id = room.cur_bet_player_id;
    EventManager::Notify(SCEvent::cs_game_tp_push_type_init_room_info, room);
}

void TeenPattiManager::OnPlayerUpdate(const cs_game_tp_room_player& player) {
    // Tells a known player from a new one; listeners get the answer along with the data.
    const bool existed = AddServerPlayer(player);
    // This also binds the own seat again, after it was emptied for want of company.
    if (const auto seat = GetPlayer(player.player.id)) seat->InitPlayer(player);
    // An update of the own, already known player also carries level and experience over into the
    // local profile.
    if (existed && IsSelf(player.player.id)) {
        Me().Ps.player_info.level = player.player.level;
        Me().Ps.player_info.exp = player.player.exp;
    }
    EventManager::Notify(SCEvent::cs_game_tp_push_type_player_update, existed, player);
}

void TeenPattiManager::OnRoomStateUpdate(const cs_com_uint8& state) {
    Status = RoomState{state.value};
    // Null when nobody is betting or the bettor has no seat. On look_card the bettor's remaining
    // bet time is put aside; back in the bet state, ShowBetTip picks it up, so 6 seconds left
    // before a peek can still be 6 after it.
    const Ref<UITeenPattiPlayer> bettor = GetPlayer(Cur_bet_Player_id);
    if (Status == RoomState::look_card && bettor) bettor->LookCardSurplueTime();
    if (Status == RoomState::bet && bettor) bettor->ShowBetTip();
    if (Status == RoomState::ready) {
        for (const auto& seat : Players()) {
            seat->ClearCard();
            seat->HideCardType();
        }
    }
    if (Status == RoomState::audit) {
        // With a single active player the others have all packed, and there is no show to
        // announce.
        if (ActiveCount() >= 2) PlayAudio("show", Cur_bet_Player_id);
        for (const auto& seat : Players()) seat->OnAuit();
    }
    EventManager::Notify(SCEvent::cs_game_tp_push_type_room_state_update);
}

void TeenPattiManager::OnSendCard(const cs_game_tp_card_list& hand) {
    // The record gets the hand before the seat and the screens are told, since OwnHandType reads
    // the type from the record.
    if (const RecordPtr self = GetSelfServerPlayer()) self->card_list = hand;
    if (const auto seat = GetSelfPlayer()) seat->SetLookCard();
    EventManager::Notify(SCEvent::cs_game_tp_push_type_send_card, hand);
}

void TeenPattiManager::OnBetPlayerUpdate(const cs_com_uint32& bettor) {
    // Has to come before the assignment below, because the previous bettor is found through the
    // old id.
    if (const auto seat = GetPlayer(Cur_bet_Player_id)) seat->HideBetTip();
    Cur_bet_Player_id = bettor.value;
    EventManager::Notify(SCEvent::cs_game_tp_push_type_bet_player_update, bettor);
}

void TeenPattiManager::OnBetInfoUpdate(const cs_game_tp_bet_info& bet) {
    Total_bet_num = bet.total_bet_num;
    Cur_bet_num = bet.cur_bet_num;
    Is_look = bet.is_look;
    // An id of 0 means that the bet has no single bettor. Every seat then shows the same amount,
    // and neither gold nor voice is touched here.
    if (bet.bet_player_id != 0) {
        BookBet(bet);
    } else {
        for (const auto& seat : Players()) seat->UpdateBet(bet.bet_num_cur);
    }
    EventManager::Notify(SCEvent::cs_game_tp_push_type_bet_info_update, bet);
}

void TeenPattiManager::BookBet(const cs_game_tp_bet_info& bet) {
    const auto seat = GetPlayer(bet.bet_player_id);
    if (!seat) return;
    seat->UpdateBet(bet.bet_num_cur);
    seat->SetBetInfo(bet);
    if (const RecordPtr bettor = GetServerPlayer(bet.bet_player_id)) {
        ChangePlayerBetState(*bettor);
        // Deducted before UpdateGold is called at the end, so that the seat shows what is left
        // after the bet.
        table::Deduct(bettor->gold, bet.bet_num_cur);
        // During the audit the bet is booked without a voice.
        if (Status != RoomState::audit) PlayBetVoice(*bettor, bet.is_double);
    }
    seat->UpdateGold();
}

// A new bet changes the bet image of the active player before the bettor, not the bettor's own.
// Nothing happens when there is no such player or they have no seat.
void TeenPattiManager::ChangePlayerBetState(const cs_game_tp_room_player& bettor) {
    const RecordPtr before = ActivePlayerBefore(bettor.pos);
    if (const auto seat = before ? GetPlayer(before->player.id) : nullptr) seat->ChangeBetImage();
}

// A seen player is announced with a chaal, except during a side show, when the payment is no
// ordinary chaal. The blind voices do not depend on the room state.
void TeenPattiManager::PlayBetVoice(const cs_game_tp_room_player& bettor, bool isDouble) const {
    const bool isSideShow = Status == RoomState::side_card_request || Status == RoomState::side_card_result;
    const uint32_t id = bettor.player.id;
    if (bettor.card_state == CardState::look && !isSideShow)
        PlayAudio(isDouble ? "Raise_Chaal" : "Chaal", id);
    if (bettor.card_state == CardState::no_look) PlayAudio(isDouble ? "Raise_Blind" : "Blind", id);
}

void TeenPattiManager::OnLeaveRoom(const cs_com_uint32_double& leave) {
    const uint32_t id = leave.value1;
    // The own departure takes another path and returns early, so neither the removals nor the
    // event below happen for it.
    if (IsSelf(id)) return OnOwnLeave(leave.value2);
    RemovePlayer(id);
    RemoveServerPlayer(id);
    // Cleared so that the id does not keep pointing at someone who has left.
    if (id == Banker_id) Banker_id = 0;
    // Counted after the removal: once a single record remains, the own seat is hidden. The next
    // OnPlayerUpdate for the own player sets it up again.
    if (const auto seat = GetSelfPlayer(); seat && GetServerPlayerCount() == 1) seat->Hide();
    EventManager::Notify(SCEvent::cs_game_tp_push_type_leave_room, leave);
}

void TeenPattiManager::OnChangeRoom(const cs_com_error& result) {
    // A change that is not accepted leaves the room as it is and sends no event.
    if (!AcceptChange(result)) return;
    // Sent before ClearRoom, while listeners can still read the state of the old room.
    EventManager::Notify(SCEvent::cs_game_tp_push_type_change_room, result);
    ClearRoom();
}

void TeenPattiManager::OnUpdatePlayerStatus(const cs_com_update_player_game_status& update) {
    ChangeStatus(update);
    EventManager::Notify(SCEvent::cs_game_tp_push_type_update_player_status, update);
}

void TeenPattiManager::OnBankerChanged(const cs_game_tp_change_banker& change) {
    // The badge is taken from all seats, so the old banker need not be known. Showing it at the
    // new one is left to others.
    for (const auto& seat : Players()) seat->HideBanker();
    Banker_id = change.new_banker;
    EventManager::Notify(SCEvent::cs_game_tp_push_type_banker_changed, change);
}

void TeenPattiManager::OnCardStateUpdate(const cs_com_uint32_double& update) {
    const uint32_t id = update.value1;
    if (const RecordPtr record = GetServerPlayer(id)) {
        const auto state = static_cast<CardState>(update.value2);
        // The record takes the new state even when the player has no seat. The old one is kept
        // because the fold animation is told what the cards were before.
        const CardState old = std::exchange(record->card_state, state);
        // The test against bet below relies on the numeric order of the room states, so inserting
        // a state into that enum can change who folds here.
        const auto seat = GetPlayer(id);
        // The loser of a side show folds when its animation ends, and the own cards turn up in the peek.
        if (seat && state == CardState::give_up && Status <= RoomState::bet) seat->PlayGiveUpAmim(old);
        if (seat && state != CardState::give_up && !IsSelf(id)) seat->InitCardState();
    }
    EventManager::Notify(SCEvent::cs_game_tp_push_type_card_state_update, update);
}

void TeenPattiManager::OnGoldUpdate(const cs_com_uint32_double& update) {
    // The server's total replaces the local one and is not added to it, which settles any
    // difference left by the amounts that BookBet deducts itself.
    if (const RecordPtr record = GetServerPlayer(update.value1)) record->gold = update.value2;
    if (const auto seat = GetPlayer(update.value1)) seat->UpdateGold();
    EventManager::Notify(SCEvent::cs_game_tp_push_type_gold_update, update);
}

void TeenPattiManager::OnAuditUpdate(const cs_game_tp_audit& audit) {
    // HideBetTip stops the shared clock and forgets the bet time, so no countdown runs on into the
    // settlement.
    for (const auto& seat : Players()) seat->HideBetTip();
    EventManager::Notify(SCEvent::cs_game_tp_push_type_audit_update, audit);
}

}  // namespace cardhall
