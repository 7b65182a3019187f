#include "core/hindi_corrector.h"

#include <utf8cpp/utf8.h>

namespace cardhall {
namespace {

bool HasDevanagari(std::string_view text) {
    // In UTF-8, U+0900 to U+097F start with one of these.
    return text.find("\xE0\xA4") != text.npos || text.find("\xE0\xA5") != text.npos;
}

}  // namespace

std::string HindiCorrector::Correct(std::string_view text) {
    if (!HasDevanagari(text)) return std::string(text);
    // Names and chat come from other players, and may not be UTF-8 at all.
    return utf8::replace_invalid(text);
}

}  // namespace cardhall
