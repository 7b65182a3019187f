/*
 * Turns five cards into a Rank that compares directly, and finds the best five among a player's
 * cards and the board. BestOf tries each choice of five through RankOf, which counts equal
 * numbers, then leaves the type to TypeOfSets if a number repeats or to RankOfSingles if all five
 * differ.
 */
#include "standin/games/poker/hands.h"

#include <algorithm>
#include <bit>

#include "standin/games/deck.h"

namespace cardhall::standin::poker {
namespace {

using Type = E_g_poker_card_type;

Type TypeOfSets(int largest, size_t kinds) {
    if (largest == 4) return Type::four_kind;
    if (largest == 3) return kinds == 2 ? Type::full_house : Type::three_kind;
    return kinds == 3 ? Type::two_pair : Type::one_pair;
}

Rank RankOfSingles(std::array<uint8_t, 5> numbers, bool flush) {
    // The ace drops to 1 here, so this straight ranks as five high and loses to 6 5 4 3 2.
    if (numbers == std::array<uint8_t, 5>{kAce, 5, 4, 3, 2}) numbers = {5, 4, 3, 2, 1};
    const bool straight = numbers.front() - numbers.back() == 4;
    if (straight && flush) return {numbers[0] == kAce ? Type::royal_flush : Type::straight_flush, numbers};
    if (flush) return {Type::same_color, numbers};
    return {straight ? Type::straight : Type::high_card, numbers};
}

}  // namespace

Rank RankOf(const FiveCards& cards) {
    std::array<int, kAce + 1> copies{};
    std::array<uint8_t, 5> numbers{};
    size_t kinds = 0;
    for (const cs_com_card& card : cards) {
        if (copies.at(card.num)++ == 0) numbers[kinds++] = card.num;
    }
    // Larger groups come first: 9 9 7 7 7 becomes 7 9 0 0 0, as unused slots have no copies.
    std::ranges::sort(numbers, std::greater(), [&](uint8_t num) { return std::pair(copies[num], num); });
    if (kinds < cards.size()) return {TypeOfSets(copies[numbers[0]], kinds), numbers};

    const auto suited = [&](const cs_com_card& card) { return card.color == cards[0].color; };
    return RankOfSingles(numbers, std::ranges::all_of(cards, suited));
}

BestHand BestOf(std::span<const cs_com_card> hole, std::span<const cs_com_card> board) {
    std::vector<cs_com_card> all(board.begin(), board.end());
    all.insert(all.end(), hole.begin(), hole.end());

    BestHand best;
    // Each bit picks one card. Seven cards give 128 masks, 21 of them with five bits set.
    for (unsigned choice = 0; choice < 1u << all.size(); ++choice) {
        if (std::popcount(choice) != 5) continue;
        FiveCards five;
        for (size_t from = 0, to = 0; from < all.size(); ++from) {
            if (choice >> from & 1) five[to++] = all[from];
        }
        if (const Rank rank = RankOf(five); rank > best.rank) best = {rank, five};
    }
    return best;
}

}  // namespace cardhall::standin::poker
