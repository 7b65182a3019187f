/*
 * Keeps callbacks in a map sorted by due time and runs them as Advance passes each one. After
 * leaves ownership with the caller's handle, while Later's entry owns its own callback.
 */
#include "standin/clock.h"

#include <algorithm>

#include "engine/log.h"

namespace cardhall::standin {

Timer Clock::After(double seconds, std::function<void()> call) {
    auto timer = std::make_shared<std::function<void()>>(std::move(call));
    _pending.emplace(_elapsed + std::max(seconds, 0.0), Pending{timer, nullptr});
    return timer;
}

void Clock::Later(double seconds, std::function<void()> call) {
    auto timer = std::make_shared<std::function<void()>>(std::move(call));
    _pending.emplace(_elapsed + std::max(seconds, 0.0), Pending{timer, timer});
}

void Clock::Advance(double seconds) {
    const double end = _elapsed + seconds;
    while (!_pending.empty() && _pending.begin()->first <= end) {
        const auto due = _pending.extract(_pending.begin());
        _elapsed = due.key();
        // The locked pointer keeps the function alive while it runs, even if it drops its own
        // handle. A cancelled one locks to null and is skipped.
        if (const Timer call = due.mapped().call.lock()) Log::Guarded("a server timer", *call);
    }
    _elapsed = end;
}

}  // namespace cardhall::standin
