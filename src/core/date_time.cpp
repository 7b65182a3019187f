/*
 * Converts seconds since 1970 to the device's local calendar and clock. The present time comes
 * from the stage's platform, so LocalNow and GetTimeStamp need a current stage, while the other
 * conversions work without one.
 */
#include "core/date_time.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/platform/platform.h"
#include "engine/stage.h"

namespace cardhall::Util {
namespace {

constexpr size_t kStampDigits = 10;
constexpr int kFirstYearOfTm = 1900;

std::tm LocalCalendar(double seconds) {
    const auto whole = static_cast<std::time_t>(static_cast<int64_t>(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return local;
}

}  // namespace

DateTime LocalDateTime(double seconds) {
    const std::tm local = LocalCalendar(seconds);
    // The C calendar counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    // The milliseconds are the fraction cut off: 12.25 seconds give 250.
    return {.year = local.tm_year + kFirstYearOfTm,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>((seconds - std::floor(seconds)) * 1000)};
}

DateTime LocalNow() {
    return LocalDateTime(Stage::Current().platform().WallClock());
}

DateTime StampToDateTime(std::string_view stamp) {
    // From `1700000000123` this keeps `1700000000`; a shorter stamp is taken whole.
    const std::string_view digits = stamp.substr(0, kStampDigits);
    int64_t seconds = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    return LocalDateTime(static_cast<double>(seconds));
}

uint32_t GetTimeStamp() {
    const double now = Stage::Current().platform().WallClock();
    // Adds the local offset from UTC, daylight saving included: at UTC+5:30 that is 19800 seconds.
    return static_cast<uint32_t>(static_cast<int64_t>(now) + LocalCalendar(now).tm_gmtoff);
}

}  // namespace cardhall::Util
