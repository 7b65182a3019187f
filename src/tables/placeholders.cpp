/*
 * Fills numbered placeholders in one pass from left to right. Values go straight to the output and
 * are not scanned again.
 */
#include "tables/placeholders.h"

#include <charconv>

namespace cardhall {

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
    std::string filled;
    for (size_t brace = text.find('{'); brace != text.npos; brace = text.find('{')) {
        filled += text.substr(0, brace);
        text.remove_prefix(brace + 1);

        size_t index = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), index);
        const std::string_view rest = text.substr(stop - text.data());
        if (error == std::errc() && index < values.size() && rest.starts_with('}')) {
            filled += values.begin()[index];
            text = rest.substr(1);
        } else {
            // Only the brace is copied, and the scan resumes right after it: "{{0}" keeps its
            // first brace and still fills "{0}".
            filled += '{';
        }
    }
    filled += text;
    return filled;
}

}  // namespace cardhall
