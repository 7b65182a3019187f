/*
 * Turns three cards into a HandValue that compares by type and then by ranks, and turns such a
 * value into a rough strength between 0 and 1.
 */
#include "standin/games/teen_patti/hands.h"

#include <algorithm>

#include "standin/games/deck.h"

namespace cardhall::standin::teenpatti {

// Fewer than three cards make at() throw. Sorting the ranks from high to low lets each test below
// compare only neighbours or the two ends.
HandValue ValueOf(const std::vector<cs_com_card>& cards) {
    using enum E_g_tp_card_type;
    std::array<int, 3> ranks{cards.at(0).num, cards.at(1).num, cards.at(2).num};
    std::ranges::sort(ranks, std::greater());
    const auto [high, middle, low] = ranks;
    const auto as = [](E_g_tp_card_type type, std::array<int, 3> order) {
        return HandValue{-ToByte(type), order};
    };

    if (high == low) return as(trail_or_set, ranks);
    if (high == middle) return as(pair, ranks);
    // The pair goes first so that it decides before the odd card: K-5-5 becomes 5, 5, K and loses
    // to 6-6-2.
    if (middle == low) return as(pair, {middle, low, high});

    const bool isOneSuit = cards[0].color == cards[1].color && cards[1].color == cards[2].color;
    // A-3-2 keeps the ace in front, so it ranks below A-K-Q and above K-Q-J.
    const bool isRun = high - low == 2 || ranks == std::array<int, 3>{kAce, 3, 2};
    if (isRun) return as(isOneSuit ? pure_sequence : sequence, ranks);
    return as(isOneSuit ? color : normal, ranks);
}

double Strength(const HandValue& hand) {
    // Where each type begins among all hands, from a trail down to a high card.
    constexpr std::array kFloors = {1.0, 0.998, 0.995, 0.963, 0.913, 0.744, 0.0};
    // Type 5 lies between 0.744 and 0.913. Type 1 takes 1.0 from index 0 as its ceiling.
    const double floor = kFloors.at(ToByte(hand.Type())), ceiling = kFloors.at(ToByte(hand.Type()) - 1);
    const double height = (hand.ranks[0] - 1) / static_cast<double>(kAce);
    // Only the first rank moves a hand within its band. For a high card the height is cubed, so a
    // height of 0.5 gives 0.125 of 0.744, or 0.093.
    return floor +
           (ceiling - floor) * (hand.Type() == E_g_tp_card_type::normal ? height * height * height : height);
}

}  // namespace cardhall::standin::teenpatti
