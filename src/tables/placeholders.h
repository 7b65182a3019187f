#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace cardhall {

// Puts the values in place of "{0}", "{1}" and so on. Any other brace stays as it is, and so does one
// inside a value: no text, ours or the server's, can make this fail.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

// The same for values of any type that fmt can write.
template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
    return FillPlaceholders(text, {fmt::format("{}", values)...});
}

}  // namespace cardhall
