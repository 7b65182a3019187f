/*
 * Picks numbers or pieces out of bracketed list texts. Str2List looks only for digits, while
 * Str2ListFloat converts the pieces that Str2ListString cuts. Malformed input gives fewer entries,
 * or a 0, instead of an error.
 */
#include "core/list_parsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/log.h"

namespace cardhall::Util {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text without its first and last character, however many bytes each takes.
std::optional<std::string_view> InsideBrackets(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t first = 1;
    while (first < text.size() && ContinuesCharacter(text[first])) ++first;
    size_t last = text.size() - 1;
    while (last > 0 && ContinuesCharacter(text[last])) --last;
    // A lone "[" gives first 1 and last 0, so nothing; "[]" gives 1 and 1, so an empty text.
    if (last < first) return std::nullopt;
    return text.substr(first, last - first);
}

std::optional<float> ReadFloat(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole piece must be used up, so "1.5x" is refused; "inf" and "nan", which from_chars
    // accepts, fail the last test.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> Str2List(std::string_view text) {
    std::vector<int> numbers;
    // A sign or a point only separates, so "[-1.5]" gives 1 and 5.
    size_t start = text.find_first_of(kDigits);
    while (start != text.npos) {
        const size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
        int value = 0;
        // On overflow from_chars leaves value as it was, hence the 0.
        std::from_chars(text.data() + start, text.data() + end, value);
        numbers.push_back(value);
        start = text.find_first_of(kDigits, end);
    }
    return numbers;
}

std::vector<std::string> Str2ListString(std::string_view text) {
    std::vector<std::string> pieces;
    const auto inside = InsideBrackets(text);
    if (!inside) return pieces;
    // The <= lets an empty last piece through: "[1,]" gives "1" and "", and "[]" gives one empty
    // piece.
    for (size_t start = 0; start <= inside->size();) {
        const size_t end = std::min(inside->find(',', start), inside->size());
        pieces.emplace_back(inside->substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<float> Str2ListFloat(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Str2ListString(text)) {
        if (const auto number = ReadFloat(piece)) {
            numbers.push_back(*number);
        } else {
            Log::Warning("\"{}\" in the list {} is not a number", piece, text);
        }
    }
    return numbers;
}

}  // namespace cardhall::Util
