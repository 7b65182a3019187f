#pragma once

#include "games/andarbahar/rules.h"
#include "games/andarbahar/ui_ab_player.h"
#include "tablegame/room_manager.h"

namespace cardhall {

// The Andar Bahar room that the player is in, as the server's pushes tell it.
class AbManager : public RoomModel<cs_ab_player, UIAbPlayer>, public Singleton<AbManager> {
public:
    AbManager();

    void ClearRoom() override;
    // Whether the own player has a part in the round.
    bool IsPlaying() const { return andarbahar::TakesPart(GetSelfServerPlayer().get()); }
    // Also while the own player has no record.
    bool IsWatching() const;

    cs_ab_room_state state{}, beforeState{};
    // Null before the snapshot, and for a room type without a row.
    const g_ab_room_type* roomInfo = nullptr;
    // The server has answered the own bet of this phase.
    bool isBeted = false;

private:
    void RegistPush() override;

    void OnRoomUpdate(const cs_ab_room& room);
    void OnStateUpdate(const cs_com_uint8& next);
    void OnBetUpdate(const cs_ab_bet_update& update);
    void OnLeaveRoom(const cs_com_uint32_double& leave);
    void OnChangeRoom(const cs_com_error& result);
    void Forget(uint32_t playerId);
};

}  // namespace cardhall
