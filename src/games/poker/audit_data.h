#pragma once

#include <map>
#include <optional>

#include "games/poker/poker_manager.h"

namespace cardhall {

// The working set of one showdown: who is paid from which pot, and whose chips are still to be shared out.
class AuditData {
public:
    AuditData(const cs_poker_audit& audit, const PokerManager& room);

    // The winners, pot by pot. Where no hand had to be shown, the first entry wins the only pot.
    static std::vector<cs_poker_audit_list> PotsOf(const cs_poker_audit& audit);

    // All that the player has won, the first time that it is asked for. None for a player without an entry.
    std::optional<uint64_t> TakeWinnings(uint32_t playerId);
    // The next winner's share of the chips that the losers have in the pot.
    std::vector<Ref<Node>> TakeLosersChips();

private:
    std::map<uint32_t, uint64_t> _unpaid;
    // One for each pot that each player wins.
    size_t _wins = 0;
    std::vector<Ref<UIPokerPlayer>> _losers;
};

}  // namespace cardhall
