/*
 * Checks the poker engine from the bottom up: the ranking of hands, the sharing of pots, the order
 * and size of bets, and whole hands played by robots. Best parses a string of cards and ranks it
 * with an empty first argument to BestOf, while NewHand deals a shuffled deck and posts the
 * blinds, so a test starts at the first decision. The betting tests then drive a hand by
 * alternating Play, while ToAct names a player, with TurnCards, once it names none. Each test owns
 * its Dice and passes it by reference into the deal.
 */
#include <gmock/gmock.h>

#include "standin/games/deck.h"
#include "standin/games/poker/strategy.h"

namespace cardhall::standin::poker {
namespace {

using Action = cs_poker_bet_state;
using Type = E_g_poker_card_type;
using Pots = std::vector<std::vector<uint32_t>>;

Rank Best(std::string_view cards) {
    return BestOf({}, Cards(cards)).rank;
}

// The players have the ids 1, 2, ...; the last one deals. The blinds are 10 and 20.
Holdem NewHand(const std::vector<uint64_t>& stacks, Dice& dice) {
    std::vector<Contender> players;
    for (const uint64_t stack : stacks)
        players.push_back({.id = uint32_t(players.size() + 1), .stack = stack});
    // The deck is shuffled from the caller's dice, so hands made in turn from one Dice differ, yet
    // a run with the same seed repeats them.
    Holdem hand(players, Shuffler<cs_com_card>().Shuffle(FullDeck(), dice), 10);
    hand.PostBlinds();
    return hand;
}

TEST(PokerHands, EachTypeComesAsOftenAsItShouldAmongAllFiveCardHands) {
    const std::vector<cs_com_card> deck = FullDeck();
    std::array<int, 10> counts{};
    // Each index stays below the one before it, so every set of five cards is counted once,
    // whatever its order: 2,598,960 hands in all, which is also the sum of the ten counts expected
    // below. Type values start at 1 for the strongest type, hence the - 1 when indexing.
    for (size_t a = 0; a < deck.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            for (size_t c = 0; c < b; ++c)
                for (size_t d = 0; d < c; ++d)
                    for (size_t e = 0; e < d; ++e)
                        ++counts[ToByte(RankOf({deck[a], deck[b], deck[c], deck[d], deck[e]}).type) - 1];

    EXPECT_THAT(counts,
                testing::ElementsAre(4, 36, 624, 3744, 5108, 10'200, 54'912, 123'552, 1'098'240, 1'302'540));
}

TEST(PokerHands, TheBestFiveOfSevenDecide) {
    // Each hand must be strictly weaker than the next, so a new one has to go in at its place.
    // Neighbours differ in one rule: in the fifth hand the third pair is worth less than the five
    // that replaces it in the sixth, and 3 3 3 A A loses to 4 4 4 2 2 because the three of a kind
    // is compared first.
    const std::string_view ascending[] = {
        "AS QD 9C 7H 4S 3D 2C",  "AS QD 9C 7H 5S 3D 2C", "8S 8D KC 7H 4S 3D 2C",  "8S 8D AC 7H 4S 3D 2C",
        "KS KD 4C 4H 3S 3D 2C",  "KS KD 4C 4H 3S 3D 5C", "AS AD 2C 2H 9S 7D 5C",  "6S 6D 6C AH KS 3D 2C",
        "AS 2D 3C 4H 5S KD KC",  "AS 2D 3C 4H 5S 6D KC", "10S JD QC KH AS 2D 2C", "2H 4H 5H 6H 8H 7D 9C",
        "3S 3D 3C AH AS KD KC",  "4S 4D 4C 2H 2S 2D AC", "2S 2D 2C 2H 3S 3D 3C",  "AH 2H 3H 4H 5H KH 6D",
        "10S JS QS KS AS 9S 2D",
    };
    for (size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_TRUE(Best(ascending[i - 1]) < Best(ascending[i])) << ascending[i];
    }
    // Both hands come down to A A K Q 9, so the two lowest cards of the seven must not break the
    // tie.
    EXPECT_TRUE(Best("AS AD KC QH 9S 3D 2C") == Best("AH AC KD QS 9D 8D 7C"))
        << "a sixth card counts for nothing";
    EXPECT_EQ(Best("QS KD AC 2H 3S 8D 9C").type, Type::high_card) << "no straight goes round the ace";
}

TEST(PokerPots, EachPotGoesToTheBestHandThatPaidForIt) {
    const Rank low{Type::one_pair}, middle{Type::straight}, high{Type::full_house};
    const struct {
        const char* what;
        std::vector<Claim> claims;
        Pots pots;
        std::map<uint32_t, uint64_t> won;
    } cases[] = {
        {"two side pots",
         {{1, 100, high}, {2, 300, middle}, {3, 700, low}, {4, 700, Rank{}}},
         {{1}, {2}, {3}},
         {{1, 400}, {2, 600}, {3, 800}}},
        {"an odd chip", {{1, 25, {}}, {2, 50, low}, {3, 50, low}}, {{2, 3}}, {{2, 63}, {3, 62}}},
        {"an unmatched bet", {{1, 100, high}, {2, 400, low}}, {{1}, {2}}, {{1, 200}, {2, 300}}},
        {"a fold above the all-in", {{1, 10, low}, {2, 80, {}}}, {{1}}, {{1, 90}}},
    };
    for (const auto& c : cases) {
        const Payout payout = SharePots(c.claims);
        EXPECT_EQ(payout.pots, c.pots) << c.what;
        EXPECT_EQ(payout.won, c.won) << c.what;
    }
}

TEST(PokerBetting, TheBigBlindSpeaksLastAndARaiseGoesRoundAgain) {
    Dice dice(1);
    Holdem hand = NewHand({1000, 1000, 1000}, dice);
    // The value() call throws if the move was refused, so only moves expected to be legal go
    // through here. The bet in the result is what this move adds, not the player's total for the
    // round.
    const auto play = [&](Decision decision) {
        const cs_poker_bet bet = hand.Play(decision).value();
        return std::tuple(bet.player_id, bet.bet, bet.state);
    };

    // Player 3 deals, 1 and 2 have posted 10 and 20, so 3 speaks first and can't check with 20 to
    // match.
    EXPECT_FALSE(hand.Play({Move::Check}));
    EXPECT_EQ(play({Move::Call}), std::tuple(3u, 20u, Action::call));
    EXPECT_EQ(play({Move::Call}), std::tuple(1u, 10u, Action::call));
    EXPECT_EQ(play({Move::Raise, 100}), std::tuple(2u, 100u, Action::raise));
    // Player 2 has 120 in and the last raise was 100, so the least new total is 220. Player 3
    // already has 20 in and therefore adds 200.
    EXPECT_EQ(play({Move::Raise, 1}), std::tuple(3u, 200u, Action::raise)) << "made up to the last raise";
    EXPECT_EQ(play({Move::Fold}), std::tuple(1u, 0u, Action::fold));
    EXPECT_EQ(play({Move::Call}), std::tuple(2u, 100u, Action::call));
    EXPECT_FALSE(hand.ToAct());

    EXPECT_EQ(hand.TurnCards().size(), 3u);
    // Player 2 has paid 220 of 1000, so a raise of 5000 is cut to the 780 left. The call takes
    // player 3's last 780 as well, which is why nobody is to act after the next card.
    EXPECT_EQ(play({Move::Raise, 5000}), std::tuple(2u, 780u, Action::all_in));
    EXPECT_EQ(play({Move::Call}), std::tuple(3u, 780u, Action::all_in));
    EXPECT_EQ(hand.TurnCards().size(), 1u);
    EXPECT_FALSE(hand.ToAct());
}

TEST(PokerBetting, OfTwoPlayersTheDealerSpeaksFirstOnlyBeforeTheFlop) {
    Dice dice(1);
    Holdem hand = NewHand({1000, 1000}, dice);
    // The dealer, player 2, has the small blind here and must call; player 1 has the big blind and
    // may check.
    EXPECT_EQ(hand.Play({Move::Call})->player_id, 2u);
    EXPECT_EQ(hand.Play({Move::Check})->player_id, 1u);
    hand.TurnCards();
    EXPECT_EQ(hand.ToAct()->id, 1u);
}

TEST(PokerRobots, PlayLegallyAndVariouslyAndNoChipIsLost) {
    Dice dice(7);
    std::set<Action> seen;
    for (int round = 0; round < 60; ++round) {
        Holdem hand = NewHand({15, 90, 400, 2000, 2000}, dice);
        // When all who still stand are all-in, ToAct is empty although cards are missing, so the
        // loop keeps turning cards until the board is full or one player stands alone.
        while (hand.ToAct() || (hand.Standing() > 1 && !hand.BoardIsFull())) {
            if (hand.ToAct()) {
                seen.insert(hand.Play(Decide(hand, dice)).value().state);
            } else {
                hand.TurnCards();
            }
        }
        // Chips put into the pots have left the stacks, so the sum needs both the stacks and the
        // winnings: 15 + 90 + 400 + 2000 + 2000 = 4505.
        uint64_t chips = 0;
        for (const Contender& player : hand.Players()) chips += player.stack;
        for (const auto& [id, won] : hand.Settle().won) chips += won;
        ASSERT_EQ(chips, 4505u);
    }
    EXPECT_EQ(seen, (std::set{Action::call, Action::raise, Action::all_in, Action::check, Action::fold}));
}

}  // namespace
}  // namespace cardhall::standin::poker
