#pragma once

#include <cstdint>
#include <string>

namespace cardhall::Util {

// An amount as the whole client writes it: "999", "12,345", "1.5L" (lakh), "25Cr" (crore).
std::string FormatGold(uint64_t amount);

// Every digit, in Indian groups: "12,48,300".
std::string GroupDigits(uint64_t amount);

// With a leading zero up to 9, as on a clock.
std::string FormatInt(int value);

}  // namespace cardhall::Util
