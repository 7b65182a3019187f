#pragma once

#include "games/rummy/player.h"
#include "games/rummy/rules.h"
#include "net/server_timer.h"
#include "tablegame/room_manager.h"
#include "tables/game_records.h"

namespace cardhall {

class UIRummyCard;

// The model of the Rummy room that the player sits in. It mirrors the server's pushes and raises an event
// for each; the table screen draws it, and writes back the few fields that say so below.
class RummyManager : public RoomModel<cs_rummy_player, UIRummyPlayer>, public Singleton<RummyManager> {
public:
    RummyManager();

    // All zero while there is no room.
    g_rummy_room_type roomInfo;
    // The cut card; 0 when none is known.
    uint8_t specialCard = 0;
    // The top card first.
    std::vector<uint8_t> discardPile;
    // No card has been discarded in this deal, so even a joker may be taken from the pile.
    bool isFirstDiscard = false;
    uint32_t drawPlayerId = 0;
    uint32_t winPlayer = 0;
    uint64_t goldPoolMoney = 0;
    cs_rummy_audit_list result;

    // The screen's: the room's state, the countdown to the next deal, and what a drop would cost now.
    cs_rummy_room_state state{};
    std::optional<ServerTimer> readyTimer;
    uint8_t dropPoints = 0;
    // While an own card flies into the hand or out of it.
    bool dontDragCard = false;

    void ClearRoom() override;
    // Takes the player out of the room. The own one goes back to the lobby.
    void LeaveRoom(uint32_t playerId);

    // Run `call` on every player record of the room, or on every seat that still shows a player.
    void ExcuteServerPlayer(const std::function<void(cs_rummy_player&)>& call) const;
    void ExcutePlayer(const std::function<void(UIRummyPlayer&)>& call) const;

    bool IsOwnTurn() const { return IsSelf(drawPlayerId); }
    uint64_t GoldFor(uint8_t points) const { return rummy::GoldFor(points, roomInfo.per_num); }
    // Of number 0 for an id without a row.
    rummy::Face FaceOf(uint8_t card) const;
    // Whether the rules keep the top of the open pile from being drawn.
    bool IsPileBarred() const;

    static UIRummyCard& NewCard(const Ref<Node>& parent);

private:
    void RegistPush() override;
    void ExcutePush(CommonPush push) override;
    void LookUpRoom();

    void OnRoomUpdate(const cs_rummy_room& room);
    void OnPlayerUpdate(const cs_rummy_player& player);
    void OnStateUpdate(const cs_com_uint8& newState);
    void OnDrawPlayerUpdate(const cs_com_uint32& player);
    void OnDrawUpdate(const cs_rummy_draw& pushed);
    void OnDiscard(const cs_rummy_discard_update& discard);
    void OnDealCard(const cs_rummy_deal& deal);
    void OnWinPlayer(const cs_rummy_point& winner);
    void OnLossPlayer(const cs_rummy_point& loser);
    void OnAudit(const cs_rummy_audit_list& audit);
    void OnLeave(const cs_rummy_leave& leave);
    void OnChangeRoom(const cs_com_error& answer);
};

}  // namespace cardhall
