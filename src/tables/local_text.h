#pragma once

#include "tables/placeholders.h"

namespace cardhall {

// The text of a key in the current language, ready to be shown; empty when there is no such key.
std::string LocalText(std::string_view key);

// The same, with the values in place of "{0}", "{1}" and so on. They go in as they are, so a player's name
// must already be shaped.
template <class... Values>
std::string LocalText(std::string_view key, const Values&... values) {
    return FormatText(LocalText(key), values...);
}

}  // namespace cardhall
