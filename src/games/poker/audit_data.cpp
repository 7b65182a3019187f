/*
 * Splits a showdown into what each winner is paid and which of the losers' chips go to them. The
 * constructor gathers the amounts, the number of wins and the losing seats; the two Take methods
 * then use these up, so their calls change what later calls return.
 */
#include "games/poker/audit_data.h"

namespace cardhall {

AuditData::AuditData(const cs_poker_audit& audit, const PokerManager& room) {
    for (const cs_poker_audit_info& entry : audit.players) _unpaid.emplace(entry.player_id, entry.win_num);

    std::vector<uint32_t> winners;
    for (const cs_poker_audit_list& pot : PotsOf(audit)) {
        winners.insert(winners.end(), pot.list.begin(), pot.list.end());
    }
    _wins = winners.size();

    for (const auto& record : room.ServerPlayers()) {
        const Ref<UIPokerPlayer> seat = room.GetPlayer(record->player.id);
        const bool hasWon = std::ranges::count(winners, record->player.id) > 0;
        if (seat && poker::IsPlaying(*record) && !hasWon) _losers.push_back(seat);
    }
}

std::vector<cs_poker_audit_list> AuditData::PotsOf(const cs_poker_audit& audit) {
    if (!audit.list.empty() || audit.players.empty()) return audit.list;
    return {cs_poker_audit_list{.list = {audit.players.front().player_id}}};
}

std::optional<uint64_t> AuditData::TakeWinnings(uint32_t playerId) {
    const auto entry = _unpaid.extract(playerId);
    if (!entry) return std::nullopt;
    return entry.mapped();
}

std::vector<Ref<Node>> AuditData::TakeLosersChips() {
    // With no winners there is nothing to divide by.
    if (_wins == 0) return {};
    size_t sum = 0;
    for (const Ref<UIPokerPlayer>& loser : _losers) sum += loser->betPos->Children().size();
    // Dividing what is left by the wins still open gives the remainder to the last: 10 chips for
    // three wins go out as 3, 3 and 4.
    const size_t share = sum / _wins--;

    std::vector<Ref<Node>> chips;
    while (chips.size() < share) {
        std::vector<Ref<Node>> own = _losers.back()->betPos->Children();
        if (own.size() <= share - chips.size()) {
            _losers.pop_back();
        } else {
            // This loser stays on the list and their chips are counted again next time, so the
            // caller must take the returned chips off betPos before asking for the next share.
            own.resize(share - chips.size());
        }
        chips.insert(chips.end(), own.begin(), own.end());
    }
    return chips;
}

}  // namespace cardhall
