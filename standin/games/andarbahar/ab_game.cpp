/*
 * Connects Andar Bahar to the shared card game code: it binds the four moves to room methods, and
 * turns rows of the room table into entry stakes and rooms.
 */
#include "standin/games/andarbahar/ab_game.h"

namespace cardhall::standin {

AbGame::AbGame(Server& server)
    : CardGameOf(server, E_g_game_type::andar_bahar, RoomCodes::Of<cs_ab_request_type, cs_ab_push_type>()) {
    OnMove(cs_ab_request_type::bet, &AbRoom::Bet);
    OnMove(cs_ab_request_type::skip, &AbRoom::Skip);
    OnMove(cs_ab_request_type::watch, &AbRoom::Watch);
    OnMove(cs_ab_request_type::sit, &AbRoom::Sit);
}

std::optional<Stakes> AbGame::StakesOf(uint8_t type) const {
    const g_ab_room_type* row = _server.Tables.AbRoom.GetAbRoom(type);
    if (!row || !row->is_open) return std::nullopt;
    return Stakes{.toEnter = row->min_limit, .mostToEnter = row->max_limit, .toStay = row->min_leave};
}

std::unique_ptr<Room> AbGame::NewRoom(uint8_t type, Stakes stakes) {
    // The row is dereferenced unchecked, which relies on StakesOf having accepted this type first,
    // as Join does. All rooms share Deck, so a stacked deck goes to whichever shuffles next.
    return std::make_unique<AbRoom>(*this, *_server.Tables.AbRoom.GetAbRoom(type), stakes, Deck);
}

}  // namespace cardhall::standin
