/*
 * Handles the requests that card games share by finding the sender's room and passing the work on
 * to it. A join leads back to the player's present room, into a public one with people and a free
 * seat, or into a new one. The game owns its rooms, and a repeating timer removes the abandoned
 * ones.
 */
#include "standin/games/card_game.h"

#include "engine/typesetting.h"

namespace cardhall::standin {

CardGame::CardGame(Server& server, E_g_game_type type, RoomCodes codes)
    : Type(type), Codes(codes), _server(server) {
    server.On(codes.join, this, &CardGame::Join);
    server.On(codes.leave, [this](Request& request) { AskToGo(request, cs_com_player_game_status::leave); });
    server.On(codes.change,
              [this](Request& request) { AskToGo(request, cs_com_player_game_status::change); });
    server.On(codes.chat, this, &CardGame::Chat);
    server.On(codes.emoji, this, &CardGame::SendEmoji);
    server.On(codes.addRobot, [this](Request& request) {
        if (Room* room = FindRoom(request.Player.Id())) room->AddRobot();
    });
    // There are no rooms to close yet; this call starts the repeating sweep.
    CloseAbandonedRooms();
}

Room* CardGame::FindRoom(uint32_t playerId) const {
    for (const auto& room : _rooms) {
        if (room->FindMember(playerId)) return room.get();
    }
    return nullptr;
}

std::optional<cs_com_uint8_double> CardGame::SeatOf(const Account& account) const {
    const Room* room = FindRoom(account.Id());
    if (!room) return std::nullopt;
    return cs_com_uint8_double{.value1 = ToByte(Type), .value2 = room->Type};
}

cs_com_error_type CardGame::Refusal(const Account& account, const Stakes& stakes) const {
    using enum cs_com_error_type;
    if (Maintained) return game_maintained;
    // The server is asked, not just this game, so a seat in another game also blocks the join.
    if (_server.SeatOf(account).value1 != 0) return already_in_room;
    if (account.Gold() < stakes.toEnter) return not_enough_gold;
    // A mostToEnter of zero means there is no upper limit.
    return stakes.mostToEnter != 0 && account.Gold() > stakes.mostToEnter ? error : ok;
}

// The reply goes first: it opens the table that the snapshot then fills.
void CardGame::Join(Request& request, const cs_com_uint8& type) {
    Account& account = request.Player;
    Room* room = FindRoom(account.Id());
    // A player who is still in a room goes back to it whatever type was asked for, and skips the
    // checks on stakes and maintenance. This lets a returning client pick up its table.
    if (!room) {
        const auto stakes = StakesOf(type.value);
        if (!stakes) return request.Reply(cs_com_error_type::room_not_found);
        const auto refusal = Refusal(account, *stakes);
        if (refusal != cs_com_error_type::ok) return request.Reply(refusal);
        room = &RoomToJoin(account, type.value, *stakes);
    }
    request.Reply(cs_com_error_type::ok);
    room->Enter(account);
}

Room& CardGame::RoomToJoin(const Account& account, uint8_t type, const Stakes& stakes) {
    // The exchange makes avoidance last for one join only. The pointer is compared but never
    // dereferenced, so it does no harm if that room has since been destroyed.
    const Room* avoided = std::exchange(_avoided[account.Id()], nullptr);
    for (const auto& room : _rooms) {
        // A room without people is passed over, even if it hasn't been swept yet.
        const bool isOpen = room->IsPublic() && room->HasPeople() && room->HasFreeSeat();
        if (isOpen && room->Type == type && room.get() != avoided) return *room;
    }
    return *_rooms.emplace_back(NewRoom(type, stakes));
}

void CardGame::AskToGo(Request& request, cs_com_player_game_status where) {
    const uint32_t id = request.Player.Id();
    // FindRoom has just matched this id, so FindMember can't return null here.
    if (Room* room = FindRoom(id)) room->AskToGo(*room->FindMember(id), where);
}

void CardGame::Chat(Request& request, const cs_com_chat& chat) {
    Room* room = FindRoom(request.Player.Id());
    if (!room) return;
    // The limit applies to decoded characters, not bytes: five two-byte letters count as 5, not
    // 10.
    if (std::ssize(DecodeUtf8(chat.content)) > _server.Setting(E_g_global_var::chat_input_max_limit)) {
        return request.Reply(cs_com_error_type::Max_Chat_limit);
    }
    room->Say(*room->FindMember(request.Player.Id()), chat);
}

void CardGame::SendEmoji(Request& request, const cs_com_uint8_double& emoji) {
    Room* room = FindRoom(request.Player.Id());
    const bool ownsPack = std::ranges::count(request.Player.State.emoji_list, emoji.value1) > 0;
    const bool isInPack =
        std::ranges::count(_server.Tables.EmojiTypeTable.GetDatas(emoji.value1), emoji.value2) > 0;
    // An emoji that fails a check is dropped without a reply.
    if (room && ownsPack && isInPack)
        room->ShowEmoji(*room->FindMember(request.Player.Id()), emoji.value1, emoji.value2);
}

// On a timer, since a room can't be destroyed from inside its own work.
void CardGame::CloseAbandonedRooms() {
    std::erase_if(_rooms, [](const auto& room) { return room->IsAbandoned(); });
    // The handle is a member, so destroying the game cancels the sweep before it could run on a
    // dead object. Replacing it from inside the running call is fine, because the clock holds that
    // call until it returns.
    _sweep = _server.Clock.After(1, [this] { CloseAbandonedRooms(); });
}

}  // namespace cardhall::standin
