/*
 * Works out a countdown from its stored start and duration each time it is asked, by comparing
 * them with the player's server clock, so nothing has to tick.
 */
#include "net/server_timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "net/local_player.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

std::string TimeSpan(uint32_t seconds) {
    // Whole days are split off and the hours wrap at 24, so 90061 seconds give "1.01:01:01".
    const uint32_t days = seconds / 86400;
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

}  // namespace

uint32_t ServerTimer::passed() const {
    // The upper bound keeps remain() from wrapping below zero: 45 seconds into a timer of 30 this
    // gives 30, and isTimeout() holds.
    return static_cast<uint32_t>(std::clamp<double>(Me().ServerTs() - _start, 0, _duration));
}

float ServerTimer::scale() const {
    return _duration == 0 ? 1 : static_cast<float>(passed()) / static_cast<float>(_duration);
}

DateTime ServerTimer::locTime() const {
    return Util::LocalDateTime(static_cast<double>(_start) + _duration);
}

std::string ServerTimer::durationStr() const {
    return TimeSpan(_duration);
}

std::string ServerTimer::passedStr() const {
    return TimeSpan(passed());
}

void ServerTimer::reset() {
    _start = Me().Ps.ts;
}

ServerTimer Util::NewServerTimer(uint32_t duration) {
    return {static_cast<uint32_t>(std::min<double>(Me().ServerTs(), UINT32_MAX)), duration};
}

ServerTimer Util::NewServerTimer(E_g_global_var duration) {
    // A negative table value becomes 0, which makes a timer that has already run out.
    return NewServerTimer(static_cast<uint32_t>(std::max(GlobalInt(duration), 0)));
}

}  // namespace cardhall
