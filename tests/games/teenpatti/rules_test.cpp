#include <gtest/gtest.h>

#include "games/teenpatti/rules.h"
#include "standin/games/deck.h"
#include "standin/games/teen_patti/hands.h"

namespace cardhall::teenpatti {
namespace {

using standin::Cards;
using standin::teenpatti::ValueOf;

TEST(TeenPattiStake, ASeenPlayerPaysTwiceWhatABlindOneDoes) {
    using enum cs_game_tp_card_state;
    // The flag tells whether the stake was set by a seen player, so a blind one pays half of it,
    // 101 / 2 = 50. The last line would wrap to 0 if doubled in 32 bits before the limit is
    // applied.
    EXPECT_EQ(Stake(look, {100, false}, 1000), 200u);
    EXPECT_EQ(Stake(look, {100, true}, 1000), 100u);
    EXPECT_EQ(Stake(no_look, {101, true}, 1000), 50u);
    EXPECT_EQ(Stake(no_look, {100, false}, 1000), 100u);
    EXPECT_EQ(Stake(give_up, {100, false}, 1000), 0u);
    EXPECT_EQ(Stake(look, {200, false}, 300), 300u);
    EXPECT_EQ(Stake(look, {0x80000000, false}, 300), 300u);
}

TEST(TeenPattiButtons, FollowTheGoldTheCapAndWhoIsLeft) {
    // A raise takes 200, twice the stake, so 199 in either of the next two values removes it. Two
    // players left allow a show, three a side show.
    const std::pair<Turn, Moves> cases[] = {
        {{100, 200, 200, 2, true}, {.pack = true, .chaal = true, .raise = true, .show = true}},
        {{100, 199, 200, 3, true}, {.pack = true, .chaal = true, .sideShow = true}},
        {{100, 200, 199, 3, false}, {.pack = true, .chaal = true}},
        {{100, 200, 99, 2, true}, {.pack = true}},
    };
    for (const auto& [turn, moves] : cases) EXPECT_EQ(AllowedMoves(turn), moves) << turn.gold;
}

TEST(TeenPattiHands, EachTypeIsAsCommonAsItShouldBe) {
    const auto deck = standin::FullDeck();
    std::array<int, 6> counts{};
    for (size_t a = 0; a < deck.size(); ++a) {
        // Falling indices take each hand once, 22,100 in all, which is also the sum of the counts.
        for (size_t b = 0; b < a; ++b) {
            for (size_t c = 0; c < b; ++c)
                ++counts.at(ToByte(ValueOf({deck[a], deck[b], deck[c]}).Type()) - 1);
        }
    }
    EXPECT_EQ(counts, (std::array{52, 48, 720, 1096, 3744, 16440}));
}

TEST(TeenPattiHands, RankFromTheBestDown) {
    const char* hands[] = {"AS AH AD", "2S 2H 2D", "AS KS QS", "AS 2S 3S", "KS QS JS", "4S 3S 2S",
                           "AS KH QS", "4S 3H 2S", "AS KS JS", "5S 3S 2S", "AS AH 2D", "KS KH AD",
                           "KS KH QD", "AS 2H 2D", "AS KH JD", "AS KH 2D", "5S 3H 2D"};
    for (size_t i = 1; i < std::size(hands); ++i)
        EXPECT_GT(ValueOf(Cards(hands[i - 1])), ValueOf(Cards(hands[i]))) << hands[i];
    // Neither suits nor the order of the cards break a tie.
    EXPECT_EQ(ValueOf(Cards("AS KH 9D")), ValueOf(Cards("9C AH KD")));
}

}  // namespace

}  // namespace cardhall::teenpatti
