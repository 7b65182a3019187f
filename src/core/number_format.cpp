/*
 * Turns numbers into the short texts shown to players. FormatGold picks the largest unit that
 * fits, and leaves amounts below a lakh to GroupDigits.
 */
#include "core/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace cardhall::Util {
namespace {

constexpr uint64_t kLakh = 100'000;
constexpr uint64_t kCrore = 10'000'000;

// Players know these figures from single-precision division, rounded to hundredths with ties to even.
double InUnits(uint64_t amount, uint64_t unit) {
    // Single precision decides near-ties: 100,500 in lakhs is stored just under 1.005 and rounds
    // to 1.
    const float quotient = static_cast<float>(static_cast<double>(amount)) / static_cast<float>(unit);
    return std::nearbyint(static_cast<double>(quotient) * 100) / 100;
}

}  // namespace

std::string FormatGold(uint64_t amount) {
    if (amount >= kCrore) return fmt::format("{}Cr", InUnits(amount, kCrore));
    if (amount >= kLakh) return fmt::format("{}L", InUnits(amount, kLakh));
    return GroupDigits(amount);
}

std::string GroupDigits(uint64_t amount) {
    std::string digits = std::to_string(amount);
    // The last group has three digits and those before it two: "1248300" becomes "1248,300", then
    // "12,48,300".
    for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 2)
        digits.insert(digits.begin() + comma, ',');
    return digits;
}

std::string FormatInt(int value) {
    return fmt::format("{}{}", value > 9 ? "" : "0", value);
}

}  // namespace cardhall::Util
