#pragma once

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "protocol/common.h"
#include "standin/dice.h"

namespace cardhall::standin {

constexpr uint8_t kAce = 14;

// The 52 cards, in order.
std::vector<cs_com_card> FullDeck();

// Cards as people write them: Cards("AS 10H 2C").
std::vector<cs_com_card> Cards(std::string_view names);

// Shuffles fairly, unless a test has stacked the deck. `Card` is whatever the game deals.
template <class Card>
class Shuffler {
public:
    // The next shuffle puts these on top, in this order. Stack again for the shuffles after it.
    void Stack(std::vector<Card> top) { _stacked.push_back(std::move(top)); }

    // Deal from the front.
    std::deque<Card> Shuffle(std::vector<Card> cards, Dice& dice) {
        dice.Shuffle(cards);
        std::deque<Card> deck(cards.begin(), cards.end());
        if (_stacked.empty()) return deck;

        auto next = deck.begin();
        for (const Card& wanted : _stacked.front()) {
            const auto found = std::find(next, deck.end(), wanted);
            if (found != deck.end()) std::iter_swap(next++, found);
        }
        _stacked.pop_front();
        return deck;
    }

private:
    std::deque<std::vector<Card>> _stacked;
};

// Takes the top card.
template <class Card>
Card Draw(std::deque<Card>& deck) {
    const Card top = deck.at(0);
    deck.pop_front();
    return top;
}

}  // namespace cardhall::standin
