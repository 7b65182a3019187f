/*
 * Keeps the client's picture of one Andar Bahar room in step with the server. RegistPush ties push
 * types to handlers; OnRoomUpdate lays down the phase, the players and the table row from a
 * snapshot, and later pushes amend those records. The previous phase is kept beside the current
 * one, because the betting code needs it after a phase has ended.
 */
#include "games/andarbahar/ab_manager.h"

#include "core/sound_manager.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

AbManager::AbManager()
    : RoomModel(E_g_game_type::andar_bahar, cs_com_parent_protocol_type::andar_bahar_push,
                UIManager::UIAbPanel) {}

void AbManager::ClearRoom() {
    RoomModel::ClearRoom();
    state = beforeState = cs_ab_room_state::ready;
    roomInfo = nullptr;
}

bool AbManager::IsWatching() const {
    const RecordPtr self = GetSelfServerPlayer();
    // A missing record counts as watching, so the seats are laid out as for an onlooker until the
    // own record arrives.
    return !self || self->is_watch;
}

void AbManager::RegistPush() {
    using enum cs_ab_push_type;
    Regist(room_update, &AbManager::OnRoomUpdate);
    Regist(player_update, [this](const cs_ab_player& player) { AddServerPlayer(player); });
    Regist(state_update, &AbManager::OnStateUpdate);
    Regist(bet_update, &AbManager::OnBetUpdate);
    // Only the payload type is given here: the push has no handler that edits the room's records.
    Regist<cs_com_uint32>(skip_update);
    Regist(all_bet, [] { SoundManager::Instance().PlaySound("Endofbet"); });
    Regist<cs_com_card>(deal_first_card);
    Regist<cs_ab_card>(deal_card);
    Regist<cs_ab_audit>(audit);
    Regist(leave_room, &AbManager::OnLeaveRoom);
    Regist(change_room, &AbManager::OnChangeRoom);
    Regist(watch_room, [this](const cs_com_uint32& watcher) { Forget(watcher.value); });
    Regist(sit_error, [] {});
    Regist(update_player_status, &AbManager::ChangeStatus);
    RegistCommonPush<cs_ab_push_type>();
}

void AbManager::OnRoomUpdate(const cs_ab_room& room) {
    roomId = room.type;
    // A snapshot tells of no earlier phase, so both start out equal.
    state = beforeState = room.state;
    for (const cs_ab_player& player : room.players) AddServerPlayer(player);
    roomInfo = Tables().AbRoom.GetAbRoom(roomId);
}

void AbManager::OnStateUpdate(const cs_com_uint8& next) {
    // exchange returns the old value: going from first_bet to second_bet leaves first_bet in
    // beforeState.
    beforeState = std::exchange(state, cs_ab_room_state{next.value});
}

void AbManager::OnBetUpdate(const cs_ab_bet_update& update) {
    // The record is booked even if the player has no seat, and before the seat is refreshed, as
    // those updates are passed no figures.
    if (const RecordPtr record = GetServerPlayer(update.player_id)) andarbahar::Book(*record, update.bet);
    if (const Ref<UIAbPlayer> seat = GetPlayer(update.player_id)) {
        seat->UpdateBetInfo();
        seat->UpdateGold();
    }
}

void AbManager::OnLeaveRoom(const cs_com_uint32_double& leave) {
    if (IsSelf(leave.value1)) return OnOwnLeave(leave.value2);
    Forget(leave.value1);
}

void AbManager::OnChangeRoom(const cs_com_error& result) {
    // A refused change leaves the room as it was.
    if (AcceptChange(result)) ClearRoom();
}

// Seat and record go together. A record left behind would still be walked by InitPlayers and the
// settlement.
void AbManager::Forget(uint32_t playerId) {
    RemovePlayer(playerId);
    RemoveServerPlayer(playerId);
}

}  // namespace cardhall
