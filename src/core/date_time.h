#pragma once

#include <cstdint>
#include <string_view>

namespace cardhall {

// A moment on the device's local calendar and clock. Month and day count from 1.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

namespace Util {

// From seconds since 1970-01-01 UTC.
DateTime LocalDateTime(double seconds);
DateTime LocalNow();

// Reads at most ten digits as seconds, so a stamp in milliseconds gives its second. No number counts as 0.
DateTime StampToDateTime(std::string_view stamp);

// Whole seconds from 1970-01-01 00:00 to what the local clock shows now.
uint32_t GetTimeStamp();

}  // namespace Util
}  // namespace cardhall
