#include "standin/games/rummy/strategy.h"

#include <algorithm>
#include <bit>

namespace cardhall::standin {
namespace {

using enum cs_rummy_group_type;

// Some of a hand's cards, a bit for each.
using Mask = unsigned;

// Any longer meld splits into two.
constexpr int kShortestMeld = 3, kLongestMeld = 5;
// A card outside the melds weighs its points and a little more, so that only a winning hand weighs nothing.
constexpr int kPointWeight = 16;
// In choosing a discard, a loose card and a likely partner count as this many points.
constexpr int kLooseCard = 12, kPartner = 2;

struct Plan {
    int weight = 0;
    std::vector<Mask> melds;
};

// Searches the ways of dividing one hand into melds.
class Planner {
public:
    Planner(const RummyJudge& judge, const RummyCards& hand)
        : _judge(judge), _hand(hand), _steps(size_t{1} << hand.size()) {
        for (Mask cards = 1; cards <= Whole(); ++cards) {
            const int size = std::popcount(cards);
            if (size >= kShortestMeld && size <= kLongestMeld) Note(cards, judge.KindOf(CardsOf(cards)));
        }
    }

    Mask Whole() const { return (Mask{1} << _hand.size()) - 1; }
    bool HasMeld() const { return !_melds.empty(); }

    RummyCards CardsOf(Mask mask) const {
        RummyCards cards;
        cards.reserve(_hand.size());
        for (; mask != 0; mask &= mask - 1)
            cards.push_back(_hand[static_cast<size_t>(std::countr_zero(mask))]);
        return cards;
    }

    // As if every meld counted.
    Plan Freely(Mask cards) {
        Plan plan{Search(cards).weight};
        while (cards != 0) {
            const Mask taken = Search(cards).taken;
            if (!std::has_single_bit(taken)) plan.melds.push_back(taken);
            cards ^= taken;
        }
        return plan;
    }

    // By the rules: a pure sequence first, then a second sequence, and only then the rest.
    Plan Strictly(Mask cards) {
        Plan best{Weigh(cards)};
        for (const Mask pure : _pureSequences) {
            if (pure & ~cards) continue;
            const Mask rest = cards ^ pure;
            if (Weigh(rest) < best.weight) best = {Weigh(rest), {pure}};
            for (const Mask second : _sequences) {
                if ((second & ~rest) || Search(rest ^ second).weight >= best.weight) continue;
                best = Freely(rest ^ second);
                best.melds.insert(best.melds.begin(), {pure, second});
            }
        }
        return best;
    }

    // How far these cards are from a show.
    int Distance(Mask cards) {
        const Plan strict = Strictly(cards);
        if (strict.weight == 0) return 0;
        const int loose = strict.weight % kPointWeight + Search(cards).weight % kPointWeight;
        return loose * kLooseCard + strict.weight / kPointWeight / 2;
    }

private:
    // The least weight of some cards, and the meld or single card that the way to it begins with.
    struct Step {
        int weight = 0;
        Mask taken = 0;
    };

    void Note(Mask cards, cs_rummy_group_type kind) {
        if (kind == none) return;
        _melds.push_back(cards);
        if (kind == pure_sequence) _pureSequences.push_back(cards);
        if (kind == pure_sequence || kind == impure_sequence) _sequences.push_back(cards);
    }

    int Weigh(Mask cards) const {
        int weight = 0;
        for (; cards != 0; cards &= cards - 1) {
            weight += _judge.Points(_hand[static_cast<size_t>(std::countr_zero(cards))]) * kPointWeight + 1;
        }
        return weight;
    }

    Step Search(Mask cards) {
        if (cards == 0 || _steps[cards].taken != 0) return _steps[cards];
        const Mask first = cards & -cards;
        Step best{Weigh(first) + Search(cards ^ first).weight, first};
        for (const Mask meld : _melds) {
            if (!(meld & first) || (meld & ~cards)) continue;
            const int weight = Search(cards ^ meld).weight;
            if (weight < best.weight) best = {weight, meld};
        }
        return _steps[cards] = best;
    }

    const RummyJudge& _judge;
    const RummyCards& _hand;
    std::vector<Mask> _melds, _sequences, _pureSequences;
    std::vector<Step> _steps;
};

// How well the card pairs with the others; a neighbour in its suit is worth most.
int Partners(const RummyJudge& judge, const RummyCards& hand, uint8_t card) {
    int partners = 0;
    for (const uint8_t other : hand) {
        const int apart = std::abs(judge.Rank(other) - judge.Rank(card));
        if (judge.Suit(other) != judge.Suit(card)) {
            if (apart == 0) ++partners;
        } else if (apart == 1 || apart == 2) {
            partners += 4 - apart;
        } else if (apart == 0 && other != card) {
            partners -= 2;
        }
    }
    return partners;
}

// By rank, with an ace after the court cards if there are any.
void SortForShow(const RummyJudge& judge, RummyCards& cards) {
    constexpr int kQueen = 12, kHighAce = 14;
    const bool isAceHigh =
        std::ranges::any_of(cards, [&](uint8_t card) { return judge.Rank(card) >= kQueen; });
    std::ranges::sort(cards, {}, [&](uint8_t card) {
        return std::pair(isAceHigh && judge.Rank(card) == 1 ? kHighAce : judge.Rank(card), card);
    });
}

}  // namespace

RummyGroups Arrange(const RummyJudge& judge, const RummyCards& hand) {
    Planner planner(judge, hand);
    std::vector<Mask> parts = planner.Strictly(planner.Whole()).melds;
    Mask rest = planner.Whole();
    for (const Mask meld : parts) rest ^= meld;
    // Melds that do not count are still laid down as melds.
    for (const Mask meld : planner.Freely(rest).melds) {
        parts.push_back(meld);
        rest ^= meld;
    }
    if (rest != 0) parts.push_back(rest);

    RummyGroups groups;
    for (const Mask part : parts) {
        RummyCards cards = planner.CardsOf(part);
        SortForShow(judge, cards);
        groups.push_back(
            {.id = static_cast<uint8_t>(groups.size()), .type = judge.KindOf(cards), .cards = cards});
    }
    return groups;
}

uint8_t ChooseDiscard(const RummyJudge& judge, const RummyCards& hand) {
    Planner planner(judge, hand);
    uint8_t choice = hand.back();
    int least = INT32_MAX;
    for (size_t i = 0; i < hand.size(); ++i) {
        const int distance = planner.Distance(planner.Whole() ^ (Mask{1} << i));
        if (distance == 0) return hand[i];
        const int regret = distance + Partners(judge, hand, hand[i]) * kPartner;
        if (!judge.IsJoker(hand[i]) && regret < least) {
            least = regret;
            choice = hand[i];
        }
    }
    return choice;
}

bool WantsCard(const RummyJudge& judge, const RummyCards& hand, uint8_t card) {
    if (judge.IsJoker(card)) return true;
    RummyCards larger = hand;
    larger.push_back(card);
    Planner planner(judge, larger);
    const int now = planner.Distance(planner.Whole() >> 1);
    for (size_t i = 0; i < hand.size(); ++i) {
        if (planner.Distance(planner.Whole() ^ (Mask{1} << i)) <= now - kLooseCard) return true;
    }
    return false;
}

bool IsHopeless(const RummyJudge& judge, const RummyCards& hand) {
    const bool hasJoker = std::ranges::any_of(hand, [&](uint8_t card) { return judge.IsJoker(card); });
    return !hasJoker && !Planner(judge, hand).HasMeld();
}

}  // namespace cardhall::standin
