#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "games/rummy/hand.h"
#include "standin/games/rummy/card_names.h"
#include "standin/server.h"

namespace cardhall {
namespace {

using enum cs_rummy_group_type;
using rummy::Face;
using standin::RummyCardOf;
using standin::RummyCards;
using standin::RummyCardsOf;

// Whether the cards can each have one of the places, given as number and suit.
bool Fill(const std::vector<Face>& cards, std::vector<std::pair<int, int>> places) {
    // A card uses up its place by erasing it, so a second 4D finds none and the answer is false.
    return std::ranges::all_of(
        cards, [&](const Face& card) { return std::erase(places, std::pair(card.num, card.color)) > 0; });
}

// Lays the cards against every sequence and every set that there is.
cs_rummy_group_type JudgeByTrial(const std::vector<Face>& cards) {
    // Wild cards and jokers are set aside because they can stand for whatever is missing. With no
    // natural card left the suit is arbitrary, and the empty list fits the first run tried, so
    // such a group becomes a sequence and never reaches the front() below.
    std::vector<Face> naturals = cards;
    std::erase_if(naturals, [](const Face& card) { return card.wild || card.IsJoker(); });
    const int suit = naturals.empty() ? 1 : naturals.front().color;

    cs_rummy_group_type type = none;
    // The bound lets a run end at 14, the ace above the king, but not go past it: three cards
    // start at 12 at the latest, which gives Q K A and never K A 2.
    for (int first = 1; first + std::ssize(cards) <= 15; ++first) {
        std::vector<std::pair<int, int>> run;
        for (int num = first; run.size() < cards.size(); ++num) run.emplace_back(num == 14 ? 1 : num, suit);
        if (!Fill(naturals, run)) continue;
        // Here the wild cards must fit too, each at its own face, so a wild 2H between AH and 3H
        // still leaves the sequence pure.
        if (Fill(cards, run)) return pure_sequence;
        type = impure_sequence;
    }
    if (type != none) return type;
    // A set has one place for each suit, so two naturals of the same suit rule it out, while wild
    // cards may be added beyond four.
    const int num = naturals.front().num;
    if (!Fill(naturals, {{num, 1}, {num, 2}, {num, 3}, {num, 4}})) return none;
    return naturals.size() == cards.size() ? pure_set : impure_set;
}

class RummyRules : public testing::Test {
protected:
    Face FaceOf(uint8_t id) const {
        const g_rummy_card& card = *server.Tables.RummyCard.GetCard(id);
        return {card.num, card.color, rummy::IsWild(card.num, server.Tables.RummyCard.GetCard(cut)->num)};
    }

    std::vector<Face> FacesOf(const RummyCards& ids) const {
        std::vector<Face> faces;
        for (const uint8_t id : ids) faces.push_back(FaceOf(id));
        return faces;
    }

    // Every group of three cards or more that adds cards of `pool` to `group`.
    void CompareJudges(const standin::RummyJudge& judge, std::span<const uint8_t> pool, RummyCards& group,
                       size_t largest) {
        if (group.size() >= 3) {
            const std::vector<Face> faces = FacesOf(group);
            const cs_rummy_group_type truth = JudgeByTrial(faces);
            ASSERT_EQ(rummy::CheckGroupType(faces), truth)
                << testing::PrintToString(group) << " cut " << int{cut};
            ASSERT_EQ(judge.KindOf(group), truth) << testing::PrintToString(group) << " cut " << int{cut};
        }
        // The recursion goes on from card i itself, not the one after it, so a group may hold the
        // same card twice but no combination comes up in a second order. The check for a fatal
        // failure is needed because ASSERT only leaves the innermost call.
        for (size_t i = 0; i < pool.size() && group.size() < largest && !HasFatalFailure(); ++i) {
            group.push_back(pool[i]);
            CompareJudges(judge, pool.subspan(i), group, largest);
            group.pop_back();
        }
    }

    void CompareJudges(std::string_view cutCards, int suits, size_t largest) {
        RummyCards pool = RummyCardsOf("*"), group;
        for (uint8_t id = 1; id <= suits * 13; ++id) pool.push_back(id);
        for (const uint8_t card : RummyCardsOf(cutCards)) {
            // FaceOf reads this member while the judge is given the cut directly, so both must
            // change together.
            cut = card;
            CompareJudges(standin::RummyJudge(server.Tables, cut), pool, group, largest);
        }
    }

    void Lay(std::initializer_list<std::string_view> groups) {
        std::vector<cs_rummy_group> list;
        for (const std::string_view names : groups) list.push_back({.cards = RummyCardsOf(names)});
        hand.Restore(list);
    }

    void ExpectHand(std::initializer_list<std::string_view> groups) const {
        std::vector<RummyCards> held, wanted;
        for (const RummyGroup& group : hand.Groups()) held.push_back(group.Cards);
        for (const std::string_view names : groups) wanted.push_back(RummyCardsOf(names));
        EXPECT_EQ(held, wanted);
    }

    standin::Server server{1, AssetRoot()};
    uint8_t cut = RummyCardOf("7C");
    // The callback reads the cut at each call, so it needs the server and the cut declared above
    // it.
    RummyHand hand{[this](uint8_t id) { return FaceOf(id); }};
};

TEST_F(RummyRules, ClientAndStandInAgreeWithTrialOnEveryGroupOfTwoSuits) {
    // One cut of each number makes each number wild in turn. With the joker the pool has 27 cards,
    // which gives 3,654 groups of three, 27,405 of four and 169,911 of five for each cut.
    CompareJudges("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", 2, 5);
}

TEST_F(RummyRules, ClientAndStandInAgreeWithTrialOnEveryShortGroupOfFourSuits) {
    CompareJudges("* 7H", 4, 4);
}

TEST_F(RummyRules, ClassifiesTheTrickyGroups) {
    // With 2C cut, AH and 4H are too far apart for one wild card in a group of three. With a joker
    // cut the aces are wild, so AH can stand for AS. Two jokers alone are too few for a group.
    const std::tuple<const char*, const char*, cs_rummy_group_type> cases[] = {
        {"2C", "AH 2H 4H", none},
        {"2C", "AH 2H 3H", pure_sequence},
        {"7C", "KS AS 2S", none},
        {"*", "QS KS AS", pure_sequence},
        {"*", "QS KS AH", impure_sequence},
        {"7C", "4D 4D' 4C", none},
        {"7C", "4C 4D 4H 4S * 7H", impure_set},
        {"7C", "* *' 7H", impure_sequence},
        {"7C", "* *'", none},
    };
    for (const auto& [cutCard, names, type] : cases) {
        cut = RummyCardOf(cutCard);
        EXPECT_EQ(rummy::CheckGroupType(FacesOf(RummyCardsOf(names))), type) << names;
    }
    EXPECT_FALSE(rummy::IsWild(1, 0));
    EXPECT_FALSE(rummy::IsWild(0, 0));
}

TEST_F(RummyRules, AMeldCountsOnlyBesideTheSequencesThatItNeeds) {
    struct Case {
        std::initializer_list<std::string_view> groups;
        std::vector<std::string> labels;
        int deadwood;
    };
    constexpr std::string_view kPure = "2H 3H 4H", kImpure = "9S JS *", kSet = "KC KD KS";
    // The cut is 7C, so 7D costs nothing: the kings' 30, the ace's 10 and the 5 make 45. A set
    // counts only once there are two sequences, one of them pure; until then its cards are
    // deadwood, as in the third case with 30. The last case shows that the numbered labels need
    // not follow the order of the groups.
    const Case cases[] = {
        {{kSet, "AC 5D 7D"}, {"2_needed", "0"}, 45},
        {{kImpure, kSet}, {"1_needed", "1_needed"}, 49},
        {{kPure, kSet}, {"1", "1_needed"}, 30},
        {{kImpure, kPure, "2C 4C 7H", kSet}, {"impure_sequence", "1", "2", "set"}, 0},
        {{kPure, "2C 3C 4C", "2D 3D 4D", kImpure, "8D 9D"},
         {"pure_sequence", "2", "1", "impure_sequence", "0"},
         17},
    };
    const standin::RummyJudge judge(server.Tables, cut);
    for (const Case& each : cases) {
        Lay(each.groups);
        std::vector<std::string> labels;
        for (const RummyGroup& group : hand.Groups()) {
            labels.emplace_back(group.Label.key.substr(std::string_view("rummy_card_type_").size()));
        }
        EXPECT_EQ(labels, each.labels);
        EXPECT_EQ(hand.Deadwood(), each.deadwood);
        EXPECT_EQ(judge.Penalty(hand.GetGroups().groups), each.deadwood);
    }
}

TEST_F(RummyRules, ADealtHandLiesBySuitAndTakesDrawnCardsAtItsEnd) {
    for (const uint8_t card : RummyCardsOf("* AH KC 2H 3C")) hand.Deal(card);
    hand.Sort();
    ExpectHand({"3C KC", "2H AH", "*"});
    // The first two cards open a fourth and a fifth group; the third joins the fifth instead of
    // opening a sixth.
    for (const uint8_t card : RummyCardsOf("5S 6S 4S")) hand.Draw(card);
    ExpectHand({"3C KC", "2H AH", "*", "5S", "6S 4S"});
    hand.Remove(RummyCardOf("*"));
    ExpectHand({"3C KC", "2H AH", "5S", "6S 4S"});
}

TEST_F(RummyRules, GroupingAFullHandMergesItsLastTwoGroups) {
    Lay({"2C 3C", "2D 3D", "2H 3H", "2S 3S", "KC KD"});
    // The new group goes in front and would make six with the five that keep cards, so the last
    // two become one.
    hand.Group(RummyCardsOf("2H 2C 2D"));
    ExpectHand({"2H 2C 2D", "3C", "3D", "3H", "KC KD 2S 3S"});
}

TEST_F(RummyRules, AMovedCardTakesTheTargetsPlace) {
    Lay({"2C 3C 4C", "KD"});
    // The target's index is what counts: moving right, 2C lands behind 3C, and moving left, 4C
    // lands before it. A group that loses its last card disappears.
    hand.Move(RummyCardOf("2C"), RummyCardOf("3C"));
    ExpectHand({"3C 2C 4C", "KD"});
    hand.Move(RummyCardOf("4C"), RummyCardOf("3C"));
    ExpectHand({"4C 3C 2C", "KD"});
    hand.Move(RummyCardOf("KD"), RummyCardOf("2C"));
    ExpectHand({"4C 3C KD 2C"});
}

}  // namespace
}  // namespace cardhall
