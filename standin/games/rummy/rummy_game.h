#pragma once

#include "standin/games/card_game.h"
#include "standin/games/deck.h"
#include "standin/games/rummy/rummy_room.h"

namespace cardhall::standin {

// The rooms of points Rummy.
class RummyGame : public CardGameOf<RummyRoom> {
public:
    explicit RummyGame(Server& server);

    // A deal takes the cut card, the open card, and then each hand in the order of play.
    Shuffler<uint8_t> Cards;

    // Every few wins earn a recharge token.
    void CountWin(Account& winner);

private:
    std::optional<Stakes> StakesOf(uint8_t type) const override;
    std::unique_ptr<Room> NewRoom(uint8_t type, Stakes stakes) override;

    std::map<uint32_t, int> _wins;
};

}  // namespace cardhall::standin
