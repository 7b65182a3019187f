#pragma once

#include "standin/games/card_game.h"
#include "standin/games/deck.h"
#include "standin/games/hand_tally.h"
#include "standin/games/poker/poker_room.h"

namespace cardhall::standin {

// The Poker tables.
class PokerGame : public CardGameOf<PokerRoom> {
public:
    explicit PokerGame(Server& server);

    // Each player takes two cards, from the dealer's left; the five of the board follow.
    Shuffler<cs_com_card> Deck;
    HandTally Tally{100, 99, 97, 88, 76, 67, 58, 41, 22, 5};

private:
    std::optional<Stakes> StakesOf(uint8_t type) const override;
    std::unique_ptr<Room> NewRoom(uint8_t type, Stakes stakes) override;
};

}  // namespace cardhall::standin
