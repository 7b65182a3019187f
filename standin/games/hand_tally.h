#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

namespace cardhall::standin {

// How often each type of hand has been played and has won, over all tables of a game.
class HandTally {
public:
    // It starts with a past of a hundred hands of each type, from type 1 on, of which this many won.
    HandTally(std::initializer_list<uint32_t> pastWins) {
        uint8_t type = 0;
        for (const uint32_t wins : pastWins) _counts[++type] = {100, wins};
    }

    void Record(uint8_t type, bool won) {
        ++_counts[type].played;
        if (won) ++_counts[type].won;
    }

    // As the reply to a game's get_card_info.
    template <class Reply>
    Reply Report() const {
        Reply reply;
        for (const auto& [type, count] : _counts) {
            reply.list.push_back({.type = type, .total_coumt = count.played, .win_count = count.won});
        }
        return reply;
    }

private:
    struct Count {
        uint32_t played = 0, won = 0;
    };

    std::map<uint8_t, Count> _counts;
};

}  // namespace cardhall::standin
