/*
 * Keeps a hand as at most five groups and stores no separate list of cards: Cards() joins the
 * groups into a copy, which Holds() and Rearrange() work on.
 */
#include "standin/games/rummy/rummy_player.h"

namespace cardhall::standin {
namespace {

constexpr size_t kMostGroups = 5;

}  // namespace

RummyCards RummyHolding::Cards() const {
    RummyCards cards;
    for (const cs_rummy_group& group : _groups)
        cards.insert(cards.end(), group.cards.begin(), group.cards.end());
    return cards;
}

bool RummyHolding::Holds(uint8_t card) const {
    return std::ranges::count(Cards(), card) > 0;
}

void RummyHolding::Add(uint8_t card) {
    if (_groups.size() < kMostGroups) _groups.emplace_back();
    _groups.back().cards.push_back(card);
}

void RummyHolding::Remove(uint8_t card) {
    for (cs_rummy_group& group : _groups) std::erase(group.cards, card);
    std::erase_if(_groups, [](const cs_rummy_group& group) { return group.cards.empty(); });
}

// Holding 1, 2, 3 and asked for [1, 9] and [2], it keeps [1] and [2], leaves out 9, and Add puts 3
// in a third group.
void RummyHolding::Rearrange(const RummyGroups& wanted) {
    RummyCards unplaced = Cards();
    _groups.clear();
    for (const cs_rummy_group& group : wanted) {
        RummyCards cards;
        for (const uint8_t card : group.cards) {
            // A card named twice is placed once, since the second erase finds nothing.
            if (std::erase(unplaced, card) > 0) cards.push_back(card);
        }
        if (!cards.empty()) _groups.push_back({.cards = cards});
        // The cards of any further groups are still in unplaced, so the loop below adds them to
        // the fifth.
        if (_groups.size() == kMostGroups) break;
    }
    for (const uint8_t card : unplaced) Add(card);
}

}  // namespace cardhall::standin
