/*
 * Builds the full deck and reads cards from text, giving each a rank from 2 to 14 and a suit from
 * 1 to 4.
 */
#include "standin/games/deck.h"

#include <sstream>
#include <stdexcept>

namespace cardhall::standin {
namespace {

// In the order of their numbers, from 1.
constexpr std::string_view kSuits = "CDHS";
// Counted from kJack, so J is 11 and A is 14, which must equal kAce.
constexpr std::string_view kHighRanks = "JQKA";
constexpr int kJack = 11;

}  // namespace

std::vector<cs_com_card> FullDeck() {
    std::vector<cs_com_card> deck;
    for (size_t suit = 1; suit <= kSuits.size(); ++suit) {
        for (uint8_t rank = 2; rank <= kAce; ++rank)
            deck.push_back({.num = rank, .color = static_cast<uint8_t>(suit)});
    }
    return deck;
}

std::vector<cs_com_card> Cards(std::string_view names) {
    std::vector<cs_com_card> cards;
    std::istringstream words{std::string(names)};
    for (std::string name; words >> name;) {
        // "AS" gives rank 11 + 3 = 14 and suit 4. "10H" has no high rank, so stoi reads 10 and
        // stops at the H, which is suit 3. An unknown suit or rank throws.
        const size_t suit = kSuits.find(name.back()), high = kHighRanks.find(name.front());
        if (suit == kSuits.npos) throw std::invalid_argument("there is no card " + name);
        const int rank = high != kHighRanks.npos ? kJack + static_cast<int>(high) : std::stoi(name);
        cards.push_back({.num = static_cast<uint8_t>(rank), .color = static_cast<uint8_t>(suit + 1)});
    }
    return cards;
}

}  // namespace cardhall::standin
