#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"

namespace cardhall::shop {

// "2024/03/07", the gap, "09:05".
std::string PaddedDateTime(const DateTime& when, std::string_view gap = "   ");
// "2024/3/7".
std::string ShortDate(const DateTime& when);
// "2024/3/7   9:05".
std::string ShortDateTime(const DateTime& when);

// Nothing unless the whole text is digits that fit 64 bits.
std::optional<uint64_t> ParseWhole(std::string_view text);

}  // namespace cardhall::shop
