#pragma once

#include <span>

#include "protocol/rummy.h"
#include "tables/table_set.h"

namespace cardhall::standin {

using RummyCards = std::vector<uint8_t>;
using RummyGroups = std::vector<cs_rummy_group>;

// The rules of one deal of Rummy, once its cut card is known.
class RummyJudge {
public:
    RummyJudge(const TableSet& tables, uint8_t cutCard);

    // 1 (the ace) to 13; 0 for a printed joker.
    int Rank(uint8_t card) const { return _faces[card].rank; }
    int Suit(uint8_t card) const { return _faces[card].suit; }
    // Printed or wild.
    bool IsJoker(uint8_t card) const { return Rank(card) == 0 || Rank(card) == _wildRank; }
    int Points(uint8_t card) const;

    cs_rummy_group_type KindOf(std::span<const uint8_t> cards) const;
    // Every card in a meld, with two sequences of which one is pure.
    bool IsWinning(const RummyGroups& groups) const;
    // What a loser pays, before the room's cap. Without a pure sequence no meld counts, and without a second
    // sequence only the pure one does.
    int Penalty(const RummyGroups& groups) const;

private:
    struct Face {
        int rank = 0, suit = 0;
    };

    // Whether the cards can take their own places in a sequence of that length.
    bool FitSequence(std::span<const uint8_t> cards, size_t length) const;
    bool FitSet(std::span<const uint8_t> cards) const;
    bool HasBothSequences(const RummyGroups& groups) const;
    int Count(const RummyGroups& groups, cs_rummy_group_type kind) const;

    std::array<Face, UINT8_MAX + 1> _faces{};
    int _wildRank = 0;
};

}  // namespace cardhall::standin
