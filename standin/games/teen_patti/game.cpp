/*
 * Connects Teen Patti requests to the tables and opens two kinds of table in the shared list
 * _rooms. Public ones are made by NewRoom from a room type; friend ones are made by
 * CreateFriendRoom with a number, by which JoinFriendRoom finds them. Both friend requests check
 * the account with FriendRefusal and send the reply before they seat the player.
 */
#include "standin/games/teen_patti/game.h"

#include "core/list_parsers.h"

namespace cardhall::standin::teenpatti {
namespace {

using Ask = cs_game_tp_request_type;
using Push = cs_game_tp_push_type;

constexpr RoomCodes kCodes{.join = Ask::join_room,
                           .leave = Ask::leave_room,
                           .change = Ask::change_room,
                           .chat = Ask::chat,
                           .emoji = Ask::send_emoticon,
                           .addRobot = Ask::test_add_robot,
                           .leavePush = Push::leave_room,
                           .changePush = Push::change_room,
                           .chatPush = Push::chat,
                           .emojiPush = Push::send_emoticon,
                           .statusPush = Push::update_player_status};

}  // namespace

Stakes StakesOfRow(const g_tp_room_type& row) {
    return {.toEnter = row.min_limit, .mostToEnter = row.max_limit, .toStay = row.min_leave};
}

Game::Game(Server& server) : CardGameOf(server, E_g_game_type::teen_patti, kCodes) {
    OnMove(Ask::bet, &Table::Bet);
    OnMove(Ask::look_card, &Table::Look);
    OnMove(Ask::give_up, &Table::Pack);
    OnMove(Ask::show_card, &Table::Show);
    OnMove(Ask::side_request, &Table::AskSideShow);
    OnMove(Ask::side_result, &Table::AnswerSideShow);
    OnMove(Ask::look_card_end, &Table::EndLook);
    server.On(Ask::create_friend_room, this, &Game::CreateFriendRoom);
    server.On(Ask::join_friend_room, this, &Game::JoinFriendRoom);
    // Answered from the game's own Tally, so the player need not sit at a table.
    server.On(Ask::get_card_info,
              [this](Request& request) { request.Reply(Tally.Report<cs_tp_card_info_list>()); });
}

std::optional<Stakes> Game::StakesOf(uint8_t type) const {
    const g_tp_room_type* row = _server.Tables.TpRoomTypeTable.GetRoom(type);
    // The friend type is refused here, so it has no stakes as a public room even when its row is
    // open.
    if (!row || !row->is_open || type == E_g_tp_room_type::friend_room) return std::nullopt;
    return StakesOfRow(*row);
}

// Takes the limits from the row and not from the stakes passed in, so the type must have a row.
// Without a number the table is a public one.
std::unique_ptr<Room> Game::NewRoom(uint8_t type, Stakes) {
    return std::make_unique<Table>(*this, *_server.Tables.TpRoomTypeTable.GetRoom(type));
}

Table* Game::FindFriendRoom(uint32_t number) const {
    for (const auto& room : _rooms) {
        // The cast holds because both places that make rooms for this game make a Table.
        auto* table = static_cast<Table*>(room.get());
        if (!table->IsPublic() && table->Number == number) return table;
    }
    return nullptr;
}

// Draws until a number is free. A setting of 1000 gives 1000 to 9999, so all numbers have the same
// length. The loop ends only on a free number, so the limit on friend rooms must stay well below
// the size of that range.
uint32_t Game::FreeNumber() const {
    const int first = _server.Setting(E_g_global_var::room_start_id);
    while (true) {
        const auto number = static_cast<uint32_t>(_server.Dice.Between(first, first * 10 - 1));
        if (!FindFriendRoom(number)) return number;
    }
}

// Among friends nobody is too rich.
cs_com_error_type Game::FriendRefusal(const Account& account, const g_tp_room_type& stakes) const {
    // While Maintained is set, joining is refused with the same code as creating.
    return Maintained ? cs_com_error_type::create_friend_room_failed
                      : Refusal(account, {.toEnter = stakes.min_limit});
}

void Game::CreateFriendRoom(Request& request, const cs_com_uint8& type) {
    const auto offered =
        Util::Str2List(_server.Tables.GlobalVarTable.GetVarString(E_g_global_var::friend_room_type_list));
    const g_tp_room_type* stakes = _server.Tables.TpRoomTypeTable.GetRoom(type.value);
    const auto open = std::ranges::count_if(_rooms, [](const auto& room) { return !room->IsPublic(); });
    // A type without a row, a type not on the offered list and a full count share one error. With
    // a maximum of 2, a request is refused when 2 friend rooms are open and passes this test when
    // 1 is.
    if (!stakes || std::ranges::count(offered, type.value) == 0 ||
        open >= _server.Setting(E_g_global_var::friend_rooms_max)) {
        return request.Reply(cs_com_error_type::create_friend_room_failed);
    }
    const cs_com_error_type result = FriendRefusal(request.Player, *stakes);
    request.Reply(result);
    // Returning before the table is made means that a refused player leaves no empty table behind.
    if (result != cs_com_error_type::ok) return;
    // The list owns the new table. FreeNumber runs before the table is added, so it compares only
    // with the older ones.
    _rooms.emplace_back(std::make_unique<Table>(*this, *stakes, FreeNumber()))->Enter(request.Player);
}

// The checks go from the table to the account: an unknown number, then a full table, then what
// FriendRefusal says against this table's own limits. The first that fails gives the only reply.
void Game::JoinFriendRoom(Request& request, const cs_com_uint32& number) {
    Table* table = FindFriendRoom(number.value);
    if (!table) return request.Reply(cs_com_error_type::invalid_friend_room);
    if (!table->HasFreeSeat()) return request.Reply(cs_com_error_type::friend_room_max);
    const cs_com_error_type result = FriendRefusal(request.Player, table->Limits);
    request.Reply(result);
    if (result == cs_com_error_type::ok) table->Enter(request.Player);
}

}  // namespace cardhall::standin::teenpatti
