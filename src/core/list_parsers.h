#pragma once

#include <string>
#include <string_view>
#include <vector>

// Readers of the lists that configuration texts hold, written like "[1,2,3]".
namespace cardhall::Util {

// Every run of digits, whatever stands between them. A run too large for 32 bits gives 0.
std::vector<int> Str2List(std::string_view text);

// What stands between the first and the last character, split at commas and not trimmed.
// A text too short to have brackets gives no pieces.
std::vector<std::string> Str2ListString(std::string_view text);

// The same pieces as numbers. One that is no number is skipped with a warning.
std::vector<float> Str2ListFloat(std::string_view text);

}  // namespace cardhall::Util
