/*
 * Judges groups of cards from their faces alone, without any state of the room. CheckGroupType
 * sets jokers and wild cards aside and tests whether the natural cards form a set or a run that
 * the others can fill. LabelGroups then looks at the types of a whole hand, because a meld may
 * count or not depending on the sequences beside it. The helpers for runs and gaps expect at least
 * one card, which CheckGroupType sees to by turning small groups away first.
 */
#include "games/rummy/rules.h"

#include <algorithm>

namespace cardhall::rummy {
namespace {

using enum cs_rummy_group_type;
using Faces = std::vector<Face>;

constexpr int kCourtPoints = 10;

enum class Aces { Low, High };

std::vector<int> SortedNumbers(const Faces& cards, Aces aces) {
    std::vector<int> numbers;
    for (const Face& card : cards) numbers.push_back(aces == Aces::High ? card.HighNum() : card.num);
    std::ranges::sort(numbers);
    return numbers;
}

// How many numbers are missing between the lowest card and the highest. No number may come twice.
int Gaps(const Faces& cards, Aces aces) {
    const std::vector<int> numbers = SortedNumbers(cards, aces);
    // For 4, 5 and 7 this is 7 - 4 + 1 - 3 = 1, the missing 6.
    return numbers.back() - numbers.front() + 1 - static_cast<int>(numbers.size());
}

// An ace may stand at either end, but a run does not wrap around.
int FewestGaps(const Faces& cards) {
    // Q, K, A has 10 gaps with the ace low and none with it high, so it is a run. K, A, 2 has 10
    // either way.
    return std::min(Gaps(cards, Aces::Low), Gaps(cards, Aces::High));
}

bool AllShare(const Faces& cards, int Face::*field) {
    return std::ranges::count(cards, cards.front().*field, field) == std::ssize(cards);
}

bool AllDiffer(const Faces& cards, int Face::*field) {
    return std::ranges::all_of(
        cards, [&](const Face& card) { return std::ranges::count(cards, card.*field, field) == 1; });
}

bool IsRun(const Faces& cards) {
    return AllShare(cards, &Face::color) && AllDiffer(cards, &Face::num);
}

// A wild card that stands at its own value leaves the sequence pure.
bool IsPureSequence(const Faces& cards) {
    // IsRun must be asked before FewestGaps, as a double number spoils the count: 4, 4, 6 would
    // come out with no gap.
    return std::ranges::none_of(cards, &Face::IsJoker) && IsRun(cards) && FewestGaps(cards) == 0;
}

// Labels a hand's groups from left to right. The last sequence of each kind gets the name that the rules ask
// for.
class Labeller {
public:
    // The totals are taken from the whole hand in advance, since the label of a group on the left
    // can depend on one further right.
    explicit Labeller(std::span<const cs_rummy_group_type> types)
        : _pure(std::ranges::count(types, pure_sequence)),
          _impure(std::ranges::count(types, impure_sequence)) {}

    GroupLabel Next(cs_rummy_group_type type) {
        switch (type) {
            case pure_sequence: return NextPure();
            case impure_sequence: return NextImpure();
            case pure_set:
            case impure_set: return Set();
            default: return {"rummy_card_type_0", GroupStateType::Pink};
        }
    }

private:
    static GroupLabel Valid(std::string_view key) { return {key, GroupStateType::Green}; }
    static GroupLabel Lacking(std::string_view key) { return {key, GroupStateType::Yellow}; }

    GroupLabel NextPure() {
        // Counts down to the last one. Three pure sequences are labelled
        // rummy_card_type_pure_sequence, rummy_card_type_2 and rummy_card_type_1, in that order.
        switch (_pureLeft--) {
            case 1: return Valid("rummy_card_type_1");
            case 2: return Valid("rummy_card_type_2");
            default: return Valid("rummy_card_type_pure_sequence");
        }
    }

    GroupLabel NextImpure() {
        const bool isLast = _impureLeft-- == 1;
        // Without a pure sequence no impure one counts. With exactly one, the last impure sequence
        // serves as the second that is required. With two or more, pure ones already fill both
        // places.
        if (_pure == 0) return Lacking("rummy_card_type_1_needed");
        return Valid(_pure == 1 && isLast ? "rummy_card_type_2" : "rummy_card_type_impure_sequence");
    }

    GroupLabel Set() const {
        // A set counts once the hand has two sequences, at least one of them pure.
        if (_pure >= 1 && _pure + _impure >= 2) return Valid("rummy_card_type_set");
        return Lacking(_pure + _impure == 0 ? "rummy_card_type_2_needed" : "rummy_card_type_1_needed");
    }

    // Must stay declared above the counters below, which are initialised from these totals.
    const ptrdiff_t _pure, _impure;
    ptrdiff_t _pureLeft = _pure, _impureLeft = _impure;
};

}  // namespace

int Face::Points() const {
    // An ace counts as 14 here and is cut to 10 like the court cards, while a 7 stays 7.
    return wild || IsJoker() ? 0 : std::min(HighNum(), kCourtPoints);
}

bool IsWild(int num, int cutNum) {
    // A cut card above 14 is a printed joker and makes the aces wild, so IsWild(1, 15) holds.
    return cutNum != 0 && num == (cutNum > kHighAce ? kAce : cutNum);
}

cs_rummy_group_type CheckGroupType(std::span<const Face> cards) {
    if (cards.size() < kSmallestMeld) return none;

    Faces naturals;
    for (const Face& card : cards) {
        if (!card.wild && !card.IsJoker()) naturals.push_back(card);
    }
    // With one natural card or none, the others can stand for whatever is needed. Such a group is
    // called a sequence and never a set.
    if (naturals.size() < 2) return impure_sequence;

    const int fillers = static_cast<int>(cards.size() - naturals.size());
    // The same number in different suits. Two fives and a joker make an impure set, but two fives
    // of the same suit make none.
    if (AllShare(naturals, &Face::num) && AllDiffer(naturals, &Face::color)) {
        return fillers == 0 ? pure_set : impure_set;
    }
    if (!IsRun(naturals)) return none;
    // This looks at the whole group, not at the naturals: 5, 6, 7 of one suit is pure even when
    // the 6 is wild, although the 6 was set aside above.
    if (IsPureSequence({cards.begin(), cards.end()})) return pure_sequence;
    // Each gap needs a filler. 5 and 8 leave two gaps, so one joker is too few and two are enough.
    // Fillers left over do no harm, as they can extend the run.
    return fillers >= FewestGaps(naturals) ? impure_sequence : none;
}

std::string_view SpriteOf(GroupStateType state) {
    switch (state) {
        case GroupStateType::Green: return "card_green";
        case GroupStateType::Pink: return "card_pink";
        case GroupStateType::Yellow: return "card_yellow";
        default: return "";
    }
}

std::vector<GroupLabel> LabelGroups(std::span<const cs_rummy_group_type> types) {
    Labeller labeller(types);
    std::vector<GroupLabel> labels;
    for (const cs_rummy_group_type type : types) labels.push_back(labeller.Next(type));
    return labels;
}

}  // namespace cardhall::rummy
