#pragma once

#include <array>
#include <compare>
#include <span>
#include <vector>

#include "protocol/common.h"
#include "tables/keys.h"

namespace cardhall::standin::poker {

// What five cards are worth. The greater rank wins, and suits never break a tie.
struct Rank {
    E_g_poker_card_type type = E_g_poker_card_type::high_card;
    // The numbers that decide between two hands of this type, the weightiest first.
    std::array<uint8_t, 5> numbers{};

    bool operator==(const Rank&) const = default;
    std::strong_ordering operator<=>(const Rank& other) const {
        // The best type has the lowest id.
        return type != other.type ? other.type <=> type : numbers <=> other.numbers;
    }
};

using FiveCards = std::array<cs_com_card, 5>;

struct BestHand {
    Rank rank;
    FiveCards cards;
};

Rank RankOf(const FiveCards& cards);
// The best five of a player's two cards and a board of three to five.
BestHand BestOf(std::span<const cs_com_card> hole, std::span<const cs_com_card> board);

}  // namespace cardhall::standin::poker
