/*
 * Works out the figures and choices that the Poker table offers, from the values passed in alone.
 * LeadOf finds the two largest stacks and ActionsOf turns them and the bet level into the buttons
 * on offer. BuyIn builds on MaxBuyIn and ShareOf, and RingFor fits a turn's ring to the time left.
 */
#include "games/poker/rules.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"

namespace cardhall::poker {

std::optional<StackLead> LeadOf(std::vector<const cs_poker_player*> players) {
    if (players.size() < 2) return std::nullopt;
    std::ranges::stable_sort(players, std::greater(), &cs_poker_player::play_gold);
    // Stacks of 500, 300 and 200 give the first player and 300; stacks of 500, 500 and 200 give 0
    // and 500.
    const bool tied = players[0]->play_gold == players[1]->play_gold;
    return StackLead{.maxGoldPlayerId = tied ? 0 : players[0]->player.id,
                     .turnSecondNum = players[1]->play_gold};
}

Actions ActionsOf(const cs_poker_player& player, uint64_t betLevel, StackLead lead) {
    // Capped at the level, so that a player who has bet more owes 0 and the unsigned subtraction
    // cannot wrap.
    const uint64_t owed = betLevel - std::min(betLevel, player.bet_num);
    return {
        .fold = player.bet_state != cs_poker_bet_state::fold,
        .check = player.bet_num == betLevel,
        .call = owed > 0 && player.play_gold >= owed,
        .raise = player.play_gold > std::min(betLevel, lead.turnSecondNum),
        .allIn = player.play_gold > 0 && player.player.id != lead.maxGoldPlayerId,
        .owed = owed,
    };
}

uint64_t ShareOf(uint64_t amount, float fraction) {
    // In whole millionths, 0.7 of 1,000 is 700 and not 699, and no product overflows.
    constexpr uint64_t kWhole = 1'000'000;
    const auto parts = static_cast<uint64_t>(std::lround(std::clamp<double>(fraction, 0, 1) * kWhole));
    // For 2,500,000 at 0.3 this is 2 * 300,000 plus 500,000 * 300,000 / 1,000,000, together
    // 750,000.
    return amount / kWhole * parts + amount % kWhole * parts / kWhole;
}

std::string BlindsText(uint64_t smallBlind) {
    return Util::FormatGold(smallBlind) + '/' + Util::FormatGold(2 * smallBlind);
}

uint64_t MaxBuyIn(uint64_t gold, uint32_t maxLimit) {
    return maxLimit == 0 ? gold : std::min<uint64_t>(gold, maxLimit);
}

uint64_t BuyIn(uint64_t gold, uint32_t minLimit, uint32_t maxLimit, float position) {
    const uint64_t most = MaxBuyIn(gold, maxLimit);
    // A player with 300 gold and a minimum of 500 gets 300 at both ends of the slider, and the
    // subtraction below never wraps.
    const uint64_t least = std::min<uint64_t>(minLimit, most);
    return least + ShareOf(most - least, position);
}

RingRun RingFor(float seconds, float turnSeconds) {
    // The ring empties a little early, so that a last-moment click still reaches the server.
    constexpr float kMargin = 0.5f;
    if (seconds == 0) return {.fill = 1, .seconds = std::max(0.f, turnSeconds - kMargin)};
    const float run = seconds > kMargin ? seconds - kMargin : seconds;
    // A timer from the server never makes the ring outlast the turn, nor blink without end.
    if (run < turnSeconds) return {.fill = run / turnSeconds, .seconds = run};
    return {.fill = 1, .seconds = std::min(run, std::max(turnSeconds, 0.f))};
}

}  // namespace cardhall::poker
