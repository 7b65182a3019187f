#pragma once

#include <string>

#include "core/date_time.h"
#include "protocol/common.h"
#include "tables/keys.h"

namespace cardhall {

// A countdown on the server's clock, in whole seconds. It never fires: screens look at it.
class ServerTimer {
public:
    // One that has run out.
    ServerTimer() = default;
    ServerTimer(uint32_t start, uint32_t duration) : _start(start), _duration(duration) {}
    explicit ServerTimer(const cs_com_timer& timer) : ServerTimer(timer.ts, timer.dur) {}

    // Between 0 and the duration.
    uint32_t passed() const;
    uint32_t remain() const { return _duration - passed(); }
    bool isTimeout() const { return passed() == _duration; }
    // The share that has passed; all of it for a timer of no length.
    float scale() const;

    uint32_t startTS() const { return _start; }
    uint32_t endTS() const { return _start + _duration; }
    uint32_t duration() const { return _duration; }
    // When it ends, on the device's clock.
    DateTime locTime() const;

    // "01:02:05", and from one day on "1.01:00:00".
    std::string durationStr() const;
    std::string passedStr() const;

    // Starts it again from the moment of the last login.
    void reset();

private:
    uint32_t _start = 0;
    uint32_t _duration = 0;
};

namespace Util {

// A timer that starts now.
ServerTimer NewServerTimer(uint32_t duration);
ServerTimer NewServerTimer(E_g_global_var duration);

}  // namespace Util
}  // namespace cardhall
