/*
 * Picks a robot's move from its own cards, the board and the price of staying in. Strength
 * estimates how often the cards hold up, and Decide then raises by chance, checks, or calls if the
 * estimate covers the price.
 */
#include "standin/games/poker/strategy.h"

#include "standin/games/deck.h"

namespace cardhall::standin::poker {
namespace {

// With 24 trials, 0.72 takes 18 wins, since 17 give only about 0.708.
constexpr int kTrials = 24;
constexpr double kStrong = 0.72, kRaisesWhenStrong = 0.55, kBluffs = 0.07;

// How often these cards beat one unknown hand, by dealing out the rest a few times.
double Strength(const std::vector<cs_com_card>& hole, const std::vector<cs_com_card>& board, Dice& dice) {
    std::vector<cs_com_card> unseen = FullDeck();
    for (const cs_com_card& card : hole) std::erase(unseen, card);
    for (const cs_com_card& card : board) std::erase(unseen, card);

    int wins = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        dice.Shuffle(unseen);
        std::vector<cs_com_card> fullBoard = board;
        // The first two unseen cards are the opponent's, so the board fills from the third.
        for (size_t next = 2; fullBoard.size() < 5; ++next) fullBoard.push_back(unseen[next]);
        // A tie counts as a win.
        if (BestOf(hole, fullBoard).rank >= BestOf(std::span(unseen).first(2), fullBoard).rank) ++wins;
    }
    return static_cast<double>(wins) / kTrials;
}

}  // namespace

Decision Decide(const Holdem& hand, Dice& dice) {
    const Contender& robot = *hand.ToAct();
    const uint64_t owed = std::min(hand.Level() - robot.bet, robot.stack);
    const double strength = Strength(robot.hole, hand.Board(), dice);

    // A robot whose last move this round was a raise does not raise again on top of it.
    const bool hasRaised = robot.state == cs_poker_bet_state::raise;
    const double urge = strength >= kStrong ? kRaisesWhenStrong : owed == 0 ? kBluffs : 0;
    if (!hasRaised && dice.Chance(urge)) {
        const uint64_t potInBlinds = hand.Pot() / hand.BigBlind();
        // A pot of 10 blinds and a factor of 0.56 give 5.6, cut to 5 whole blinds. If this comes
        // to 0, Play lifts it to the smallest raise.
        const auto blinds = static_cast<double>(potInBlinds) * dice.Real(0.4, 0.9);
        return {Move::Raise, owed + static_cast<uint64_t>(blinds) * hand.BigBlind()};
    }
    if (owed == 0) return {Move::Check};

    // The dearer the call beside the pot, the better the cards must be.
    const double price = static_cast<double>(owed) / static_cast<double>(hand.Pot() + owed);
    // Calling 100 into a pot of 300 has a price of 0.25, which needs a strength of 0.525 when 100
    // is more than the big blind.
    const double needed = owed <= hand.BigBlind() ? 0.38 : 0.35 + 0.7 * price;
    return {strength >= needed ? Move::Call : Move::Fold};
}

}  // namespace cardhall::standin::poker
