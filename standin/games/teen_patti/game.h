#pragma once

#include "standin/games/card_game.h"
#include "standin/games/deck.h"
#include "standin/games/hand_tally.h"
#include "standin/games/teen_patti/room.h"

namespace cardhall::standin::teenpatti {

// Teen Patti: the public tables, and the friend rooms that are entered by number.
class Game : public CardGameOf<Table> {
public:
    explicit Game(Server& server);

    // Each player gets three cards in a row, in the order of the seats.
    Shuffler<cs_com_card> Deck;
    HandTally Tally{98, 94, 86, 71, 48, 14};

    // A test may tell the robots what to do.
    std::function<Move(const Situation&, Dice&)> RobotMove = ChooseMove;
    std::function<bool(const HandValue&, Dice&)> RobotAccepts = AcceptsSideShow;

private:
    std::optional<Stakes> StakesOf(uint8_t type) const override;
    std::unique_ptr<Room> NewRoom(uint8_t type, Stakes stakes) override;

    void CreateFriendRoom(Request& request, const cs_com_uint8& type);
    void JoinFriendRoom(Request& request, const cs_com_uint32& number);
    Table* FindFriendRoom(uint32_t number) const;
    uint32_t FreeNumber() const;
    cs_com_error_type FriendRefusal(const Account& account, const g_tp_room_type& stakes) const;
};

Stakes StakesOfRow(const g_tp_room_type& row);

}  // namespace cardhall::standin::teenpatti
