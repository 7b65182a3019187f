/*
 * Reads card names separated by spaces and turns each into an id: its place within one deck, plus
 * 54 for every prime.
 */
#include "standin/games/rummy/card_names.h"

#include <sstream>

#include "standin/games/deck.h"

namespace cardhall::standin {
namespace {

constexpr int kRanks = 13, kFirstJoker = 53, kCardsInADeck = 54;

int IdInDeck(const std::string& name) {
    if (name == "*") return kFirstJoker;
    const cs_com_card card = Cards(name).front();
    // The ace counts as 1, so a 10 of color 2 is 13 + 10 = 23, or 77 with a prime.
    return (card.color - 1) * kRanks + (card.num == kAce ? 1 : card.num);
}

}  // namespace

RummyCards RummyCardsOf(std::string_view names) {
    RummyCards cards;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;) {
        const int deck = static_cast<int>(std::erase(name, '\''));
        cards.push_back(static_cast<uint8_t>(IdInDeck(name) + deck * kCardsInADeck));
    }
    return cards;
}

}  // namespace cardhall::standin
