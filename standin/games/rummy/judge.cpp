/*
 * Sorts groups of cards into sequences and sets, and from that tells a winning hand and the points
 * of a losing one. The constructor fixes the wild rank and a face for each id; after that nothing
 * changes. KindOf does the real work, and the verdicts on whole hands count its answers.
 */
#include "standin/games/rummy/judge.h"

#include <algorithm>

namespace cardhall::standin {
namespace {

using enum cs_rummy_group_type;

constexpr int kAce = 1, kRanks = 13, kCourtPoints = 10;
constexpr size_t kSmallestMeld = 3;

}  // namespace

RummyJudge::RummyJudge(const TableSet& tables, uint8_t cutCard) {
    for (const g_rummy_card& card : tables.RummyCard) {
        if (card.num <= kRanks) _faces[card.id] = {card.num, card.color};
    }
    // A printed joker as the cut card has rank 0, and then the aces are wild.
    _wildRank = std::max(Rank(cutCard), kAce);
}

int RummyJudge::Points(uint8_t card) const {
    if (IsJoker(card)) return 0;
    return Rank(card) == kAce ? kCourtPoints : std::min(Rank(card), kCourtPoints);
}

// Ranks become bits, and a window of `length` bits slides over them. Gaps are allowed, as jokers
// fill them: 5 and 7 fit a length of 3. For Q K A the window covers 12 to 14, and 14 is folded
// back to the ace's bit 1.
bool RummyJudge::FitSequence(std::span<const uint8_t> cards, size_t length) const {
    unsigned ranks = 0;
    for (const uint8_t card : cards) {
        const unsigned bit = 1u << Rank(card);
        if (Rank(card) == 0 || Suit(card) != Suit(cards.front()) || (ranks & bit)) return false;
        ranks |= bit;
    }
    // The last window ends above the king, on the ace.
    for (size_t lowest = kAce; lowest + length <= kRanks + 2; ++lowest) {
        unsigned window = ((1u << length) - 1) << lowest;
        if (window >> (kRanks + 1)) window |= 1u << kAce;
        if ((ranks & ~window) == 0) return true;
    }
    return false;
}

bool RummyJudge::FitSet(std::span<const uint8_t> cards) const {
    unsigned suits = 0;
    for (const uint8_t card : cards) {
        const unsigned bit = 1u << Suit(card);
        if (Rank(card) != Rank(cards.front()) || (suits & bit)) return false;
        suits |= bit;
    }
    return true;
}

cs_rummy_group_type RummyJudge::KindOf(std::span<const uint8_t> cards) const {
    if (cards.size() < kSmallestMeld) return none;
    // Tried with the jokers still in, so a wild card in its own place keeps a sequence pure: with
    // 7 wild, 6 7 8 of one suit is pure. Below, jokers are taken out but still count towards the
    // length.
    if (FitSequence(cards, cards.size())) return pure_sequence;

    RummyCards naturals(cards.begin(), cards.end());
    std::erase_if(naturals, [this](uint8_t card) { return IsJoker(card); });
    if (FitSequence(naturals, cards.size())) return impure_sequence;
    if (FitSet(naturals)) return naturals.size() == cards.size() ? pure_set : impure_set;
    return none;
}

int RummyJudge::Count(const RummyGroups& groups, cs_rummy_group_type kind) const {
    return static_cast<int>(std::ranges::count_if(
        groups, [&](const cs_rummy_group& group) { return KindOf(group.cards) == kind; }));
}

bool RummyJudge::HasBothSequences(const RummyGroups& groups) const {
    const int pure = Count(groups, pure_sequence);
    return pure >= 1 && pure + Count(groups, impure_sequence) >= 2;
}

bool RummyJudge::IsWinning(const RummyGroups& groups) const {
    return HasBothSequences(groups) && Count(groups, none) == 0;
}

int RummyJudge::Penalty(const RummyGroups& groups) const {
    const bool meldsCount = HasBothSequences(groups);
    int points = 0;
    for (const cs_rummy_group& group : groups) {
        const cs_rummy_group_type kind = KindOf(group.cards);
        if (kind == pure_sequence || (meldsCount && kind != none)) continue;
        for (const uint8_t card : group.cards) points += Points(card);
    }
    return points;
}

}  // namespace cardhall::standin
