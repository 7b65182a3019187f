#pragma once

#include <deque>

#include "protocol/poker.h"
#include "standin/games/poker/pots.h"

namespace cardhall::standin::poker {

enum class Move { Fold, Check, Call, Raise, AllIn };

struct Decision {
    Move move = Move::Fold;
    // The chips that a raise adds. Too few are made up to the smallest raise, and too many are all in.
    uint64_t chips = 0;
};

// One player's part in a hand.
struct Contender {
    uint32_t id = 0;
    uint64_t stack = 0;
    // In this betting round, and in the whole hand.
    uint64_t bet = 0, paid = 0;
    std::vector<cs_com_card> hole;
    cs_poker_bet_state state{};
    bool hasActed = false;

    bool Folded() const { return state == cs_poker_bet_state::fold; }
    bool CanAct() const { return !Folded() && stack > 0; }
};

// One hand of no-limit hold'em: cards, turns and chips. It knows no clock and sends nothing.
class Holdem {
public:
    // The players, at least two, come in order from the dealer's left. Each takes two cards off the front of
    // the deck, and the board follows.
    Holdem(std::vector<Contender> players, std::deque<cs_com_card> deck, uint64_t smallBlind);

    cs_poker_default_bet PostBlinds();
    // Whose turn it is; null when the betting round is over.
    const Contender* ToAct() const;
    // For the player to act. None, with nothing changed, for a check in the face of a bet.
    std::optional<cs_poker_bet> Play(Decision decision);
    // Turns the flop, the turn or the river, and begins its betting round.
    std::vector<cs_com_card> TurnCards();
    Payout Settle() const;

    const std::vector<Contender>& Players() const { return _players; }
    const Contender* Find(uint32_t playerId) const;
    const std::vector<cs_com_card>& Board() const { return _board; }
    bool BoardIsFull() const { return _board.size() == 5; }
    // Those who have not folded.
    int Standing() const;
    uint64_t Level() const { return _level; }
    uint64_t Pot() const;
    uint64_t BigBlind() const { return 2 * _smallBlind; }

private:
    cs_poker_bet Pay(Contender& player, uint64_t chips, cs_poker_bet_state state);
    std::vector<cs_com_card> Draw(size_t count);

    std::vector<Contender> _players;
    std::deque<cs_com_card> _deck;
    std::vector<cs_com_card> _board;
    uint64_t _smallBlind;
    uint64_t _level = 0, _smallestRaise = 0;
    // Where the search for the next player to act begins.
    size_t _next = 0;
};

}  // namespace cardhall::standin::poker
