/*
 * Turns dates into display text and text into whole numbers; ShortDateTime builds on ShortDate, so
 * both show the date alike.
 */
#include "shop/formats.h"

#include <fmt/format.h>

#include <charconv>

namespace cardhall::shop {

std::string PaddedDateTime(const DateTime& when, std::string_view gap) {
    return fmt::format("{}/{:02}/{:02}{}{:02}:{:02}", when.year, when.month, when.day, gap, when.hour,
                       when.minute);
}

std::string ShortDate(const DateTime& when) {
    return fmt::format("{}/{}/{}", when.year, when.month, when.day);
}

std::string ShortDateTime(const DateTime& when) {
    return fmt::format("{}   {}:{:02}", ShortDate(when), when.hour, when.minute);
}

std::optional<uint64_t> ParseWhole(std::string_view text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing "12a" succeeds with 12 and stops at the "a", so only the end check rejects it; empty
    // text, a leading minus and overflow set the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace cardhall::shop
