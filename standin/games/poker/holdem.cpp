/*
 * Keeps the rules and chips of one hand, from the blinds to the payout. After PostBlinds, the
 * caller alternates ToAct and Play until ToAct gives null, then either turns cards for another
 * round or settles. Chips go in through Pay, which keeps _level at the highest bet of the round.
 */
#include "standin/games/poker/holdem.h"

#include <algorithm>

namespace cardhall::standin::poker {

using State = cs_poker_bet_state;

Holdem::Holdem(std::vector<Contender> players, std::deque<cs_com_card> deck, uint64_t smallBlind)
    : _players(std::move(players)), _deck(std::move(deck)), _smallBlind(smallBlind) {
    for (Contender& player : _players) player.hole = Draw(2);
}

cs_poker_default_bet Holdem::PostBlinds() {
    // With two players the dealer posts the small blind.
    const size_t small = _players.size() == 2 ? 1 : 0;
    const size_t big = 1 - small;
    // Betting opens after the big blind: at index 2 with three players, but back at the dealer,
    // index 1, with two.
    _next = big + 1;
    _smallestRaise = BigBlind();
    return {.bets = {Pay(_players[small], _smallBlind, State::small_blind),
                     Pay(_players[big], BigBlind(), State::big_blind)}};
}

const Contender* Holdem::ToAct() const {
    if (Standing() < 2) return nullptr;
    const bool canBeAnswered = std::ranges::count_if(_players, &Contender::CanAct) > 1;
    for (size_t step = 0; step < _players.size(); ++step) {
        const Contender& player = _players[(_next + step) % _players.size()];
        // Posting a blind does not set hasActed, so the big blind still gets a turn when everyone
        // has just called. A lone player with chips is asked only if they owe some.
        if (player.CanAct() && (player.bet < _level || (canBeAnswered && !player.hasActed))) return &player;
    }
    return nullptr;
}

std::optional<cs_poker_bet> Holdem::Play(Decision decision) {
    // ToAct points into _players, so the difference is an index. It must not be null here.
    const auto index = static_cast<size_t>(ToAct() - _players.data());
    Contender& player = _players[index];
    const uint64_t owed = _level - player.bet;
    if (decision.move == Move::Check && owed > 0) return std::nullopt;

    player.hasActed = true;
    _next = index + 1;
    if (decision.move == Move::Fold) return Pay(player, 0, State::fold);

    uint64_t chips = owed;
    // A raise includes the chips owed: with 20 owed and a smallest raise of 20, asking for 30 puts
    // in 40.
    if (decision.move == Move::Raise) chips = std::max(decision.chips, owed + _smallestRaise);
    if (decision.move == Move::AllIn || chips >= player.stack)
        return Pay(player, player.stack, State::all_in);
    if (chips > owed) return Pay(player, chips, State::raise);
    return Pay(player, chips, owed > 0 ? State::call : State::check);
}

std::vector<cs_com_card> Holdem::TurnCards() {
    for (Contender& player : _players) {
        player.bet = 0;
        player.hasActed = false;
        // A fold or an all-in must outlast the round, since Folded reads this state.
        if (player.CanAct()) player.state = State::none;
    }
    _level = 0;
    _next = 0;
    _smallestRaise = BigBlind();

    std::vector<cs_com_card> turned = Draw(_board.empty() ? 3 : 1);
    _board.insert(_board.end(), turned.begin(), turned.end());
    return turned;
}

Payout Holdem::Settle() const {
    std::vector<Claim> claims;
    for (const Contender& player : _players) {
        Claim& claim = claims.emplace_back(Claim{.playerId = player.id, .paid = player.paid});
        // The last player standing may win before the board can make five cards, so an empty rank
        // serves as the claim.
        if (!player.Folded()) claim.rank = Standing() > 1 ? BestOf(player.hole, _board).rank : Rank{};
    }
    return SharePots(claims);
}

const Contender* Holdem::Find(uint32_t playerId) const {
    const auto found = std::ranges::find(_players, playerId, &Contender::id);
    return found == _players.end() ? nullptr : &*found;
}

int Holdem::Standing() const {
    return static_cast<int>(std::ranges::count(_players, false, &Contender::Folded));
}

uint64_t Holdem::Pot() const {
    uint64_t pot = 0;
    for (const Contender& player : _players) pot += player.paid;
    return pot;
}

cs_poker_bet Holdem::Pay(Contender& player, uint64_t chips, State state) {
    chips = std::min(chips, player.stack);
    player.stack -= chips;
    player.bet += chips;
    player.paid += chips;
    player.state = state;
    if (player.bet > _level) {
        // A short all-in lifts the level but not the smallest raise: from 40 to 50 adds 10, and 20
        // stays 20.
        _smallestRaise = std::max(_smallestRaise, player.bet - _level);
        _level = player.bet;
    }
    return {.player_id = player.id, .bet = chips, .state = state};
}

std::vector<cs_com_card> Holdem::Draw(size_t count) {
    const auto end = _deck.begin() + static_cast<std::ptrdiff_t>(count);
    std::vector<cs_com_card> drawn(_deck.begin(), end);
    _deck.erase(_deck.begin(), end);
    return drawn;
}

}  // namespace cardhall::standin::poker
