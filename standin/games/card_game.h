#pragma once

#include <map>
#include <optional>

#include "standin/games/room.h"
#include "standin/request.h"

namespace cardhall::standin {

// The requests and pushes that all card games have, each under its own codes.
struct RoomCodes {
    FrameCodes join, leave, change, chat, emoji, addRobot;
    FrameCodes leavePush, changePush, chatPush, emojiPush;
    std::optional<FrameCodes> statusPush;

    // From a family that calls them by the usual names.
    template <class Request, class Push>
    static RoomCodes Of() {
        RoomCodes codes{
            Request::join,      Request::leave,   Request::change,   Request::chat, Request::send_emoticon,
            Request::add_robot, Push::leave_room, Push::change_room, Push::chat,    Push::send_emoticon,
            std::nullopt};
        if constexpr (requires { Push::update_player_status; }) codes.statusPush = Push::update_player_status;
        return codes;
    }
};

// The rooms of one card game. It answers the requests of RoomCodes, finds each player a room, and closes the
// rooms that people have left. Games derive from CardGameOf, below.
class CardGame : public Service {
public:
    const E_g_game_type Type;
    const RoomCodes Codes;

    // For tests. How many robots keep a lone player company.
    int Robots = kSeats - 1;
    // Whether robots chat, and leave of their own accord.
    bool Lively = true;
    // Nobody may join, and each room empties when its round ends.
    bool Maintained = false;

    Server& server() const { return _server; }
    std::optional<cs_com_uint8_double> SeatOf(const Account& account) const override;
    // The player's next join will not lead to this room.
    void Avoid(uint32_t playerId, const Room& room) { _avoided[playerId] = &room; }

protected:
    CardGame(Server& server, E_g_game_type type, RoomCodes codes);

    // None for a type of room that is unknown or closed.
    virtual std::optional<Stakes> StakesOf(uint8_t type) const = 0;
    virtual std::unique_ptr<Room> NewRoom(uint8_t type, Stakes stakes) = 0;

    Room* FindRoom(uint32_t playerId) const;
    // Why the player may not enter a room of these stakes, or ok.
    cs_com_error_type Refusal(const Account& account, const Stakes& stakes) const;

    Server& _server;
    std::vector<std::unique_ptr<Room>> _rooms;

private:
    void Join(Request& request, const cs_com_uint8& type);
    Room& RoomToJoin(const Account& account, uint8_t type, const Stakes& stakes);
    void AskToGo(Request& request, cs_com_player_game_status where);
    void Chat(Request& request, const cs_com_chat& chat);
    void SendEmoji(Request& request, const cs_com_uint8_double& emoji);
    void CloseAbandonedRooms();

    std::map<uint32_t, const Room*> _avoided;
    Timer _sweep;
};

// A card game whose rooms are of its own kind.
template <std::derived_from<Room> R>
class CardGameOf : public CardGame {
public:
    // Null for a player who is in none.
    R* RoomOf(const Account& account) const { return static_cast<R*>(FindRoom(account.Id())); }

protected:
    using CardGame::CardGame;

    // Binds a request to a move in the sender's room: OnMove(cs_ab_request_type::bet, &AbRoom::Bet), for a
    // Bet(Player&, const cs_ab_bet&). The room checks that it is legal.
    template <class... Body>
    void OnMove(FrameCodes codes, void (R::*move)(typename R::Player&, Body...)) {
        _server.On(codes, [this, move](Request& request, Body... body) {
            R* room = RoomOf(request.Player);
            if (!room) return;
            auto& player = *room->Find(request.Player.Id());
            player.missedTurns = 0;
            (room->*move)(player, body...);
        });
    }
};

}  // namespace cardhall::standin
