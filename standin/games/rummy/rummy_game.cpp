/*
 * Ties rummy requests to the room methods that answer them and builds rooms from the rows of the
 * rummy room table. A move goes through OnMove to the player's room; the two handlers look the
 * room up with RoomOf and do nothing if there is none.
 */
#include "standin/games/rummy/rummy_game.h"

namespace cardhall::standin {

RummyGame::RummyGame(Server& server)
    : CardGameOf(server, E_g_game_type::rummy, RoomCodes::Of<cs_rummy_request_type, cs_rummy_push_type>()) {
    using enum cs_rummy_request_type;
    OnMove(draw, &RummyRoom::DrawCard);
    OnMove(discard, &RummyRoom::Discard);
    OnMove(drop, &RummyRoom::Drop);
    OnMove(show, &RummyRoom::Show);
    OnMove(confirm, &RummyRoom::Confirm);
    // No move: the client sends it by itself at every deal, so it does not show that the player is there.
    server.On(group_update, [this](Request& request, const cs_rummy_group_list& groups) {
        if (RummyRoom* room = RoomOf(request.Player))
            room->UpdateGroups(*room->Find(request.Player.Id()), groups);
    });
    server.On(delete_robot, [this](Request& request) {
        if (Room* room = RoomOf(request.Player)) room->RemoveRobot();
    });
}

std::optional<Stakes> RummyGame::StakesOf(uint8_t type) const {
    const g_rummy_room_type* row = _server.Tables.RummyRoomTable.GetRummyRoom(type);
    if (!row || !row->is_open) return std::nullopt;
    return Stakes{.toEnter = row->min_limit, .mostToEnter = row->max_limit, .toStay = row->min_leave};
}

std::unique_ptr<Room> RummyGame::NewRoom(uint8_t type, Stakes stakes) {
    // The room's constructor dereferences the table row of this type, so the type must have one.
    return std::make_unique<RummyRoom>(*this, type, stakes);
}

// Wins are counted per account for the life of this object. With a setting of 3 the remainder is 0
// at wins 3, 6 and 9, and only those add an item.
void RummyGame::CountWin(Account& winner) {
    if (++_wins[winner.Id()] % _server.Setting(E_g_global_var::rummy_card_need_times) != 0) return;
    winner.AddItem(static_cast<uint16_t>(_server.Setting(E_g_global_var::rummy_card_item_id)), 1);
}

}  // namespace cardhall::standin
