/*
 * Connects the Poker requests to the rooms that carry them out, and opens rooms from the rows of
 * the room table. Moves go to PokerRoom methods, while the hand tally and robot removal have
 * handlers of their own.
 */
#include "standin/games/poker/poker_game.h"

namespace cardhall::standin {

using Ask = cs_poker_request_type;

PokerGame::PokerGame(Server& server)
    : CardGameOf(server, E_g_game_type::poker, RoomCodes::Of<Ask, cs_poker_push_type>()) {
    OnMove(Ask::sit, &PokerRoom::Sit);
    OnMove(Ask::watch, &PokerRoom::Watch);
    OnMove(Ask::look, &PokerRoom::Look);
    OnMove(Ask::fold, &PokerRoom::Fold);
    OnMove(Ask::check, &PokerRoom::Check);
    OnMove(Ask::call, &PokerRoom::Call);
    OnMove(Ask::raise, &PokerRoom::Raise);
    OnMove(Ask::all_in, &PokerRoom::AllIn);
    server.On(Ask::get_card_info,
              [this](Request& request) { request.Reply(Tally.Report<cs_poker_card_info_list>()); });
    server.On(Ask::delete_robot, [this](Request& request) {
        // Someone who is at no table has no room, and the request then does nothing.
        if (PokerRoom* room = RoomOf(request.Player)) room->RemoveRobot();
    });
}

std::optional<Stakes> PokerGame::StakesOf(uint8_t type) const {
    const g_poker_room_type* row = _server.Tables.PokerRoom.GetPokerRoom(type);
    if (!row || !row->is_open) return std::nullopt;
    // The upper limit bounds only the buy-in here, so that a winner can still change table.
    return Stakes{.toEnter = row->min_limit, .toStay = row->min_limit};
}

std::unique_ptr<Room> PokerGame::NewRoom(uint8_t type, Stakes stakes) {
    // The row is used without a check, so the type must have one. The room keeps a reference to
    // it.
    return std::make_unique<PokerRoom>(*this, *_server.Tables.PokerRoom.GetPokerRoom(type), stakes);
}

}  // namespace cardhall::standin
