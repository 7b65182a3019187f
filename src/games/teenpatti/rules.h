#pragma once

#include "protocol/teen_patti.h"

namespace cardhall::teenpatti {

// The last bet, from which the next one follows.
struct LastBet {
    uint32_t amount = 0;
    bool wasSeen = false;
};

// What a chaal or a blind bet costs. A player who has seen their cards pays twice what a blind one does.
uint64_t Stake(cs_game_tp_card_state cards, LastBet last, uint32_t maxBet);

// What the own buttons depend on, on the own turn.
struct Turn {
    uint64_t stake = 0;
    uint32_t maxBet = 0;
    uint64_t gold = 0;
    // Those who have neither packed nor are waiting, the own player among them.
    int activePlayers = 0;
    // Both the own player and the active one before them have seen their cards.
    bool canSide = false;
};

struct Moves {
    bool pack = false, chaal = false, raise = false, show = false, sideShow = false;

    bool operator==(const Moves&) const = default;
};

Moves AllowedMoves(const Turn& turn);

// Still in the round.
bool IsActive(const cs_game_tp_room_player& player);

// Whether a hand of that type is celebrated when it is peeked at: anything better than a pair.
bool IsSpecial(uint8_t handType);

// The voice that names a hand type; empty for an unknown one.
std::string_view HandVoice(uint8_t handType);

}  // namespace cardhall::teenpatti
