#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace cardhall::standin {

// A pending call. Dropping or overwriting the handle cancels it, which the call itself may do.
using Timer = std::shared_ptr<std::function<void()>>;

// The server's time. It moves only when told to, and runs the calls that fall due on the way.
class Clock {
public:
    // Seconds since 1970-01-01 UTC.
    double Now() const { return _origin + _elapsed; }
    uint32_t Stamp() const { return static_cast<uint32_t>(Now()); }
    // Pending calls keep their distance from now.
    void Set(double now) { _origin = now - _elapsed; }

    [[nodiscard]] Timer After(double seconds, std::function<void()> call);
    // A call that nobody will cancel.
    void Later(double seconds, std::function<void()> call);

    // Each call sees the clock at its own due time, so one long step plays out like many short ones.
    void Advance(double seconds);

private:
    struct Pending {
        Timer::weak_type call;
        Timer kept;
    };

    double _origin = 0;
    double _elapsed = 0;
    std::multimap<double, Pending> _pending;
};

}  // namespace cardhall::standin
