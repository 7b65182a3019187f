/*
 * Checks and encodes web addresses, and words a failed response for the log.
 */
#include "engine/platform/web.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

namespace cardhall {

std::string WebResponse::Failure() const {
    return error.empty() ? fmt::format("HTTP status {}", status) : error;
}

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        // The length check refuses a bare scheme and keeps the comparison inside the view, which
        // need not end in a null.
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return printable && (hasScheme("http://") || hasScheme("https://"));
}

std::string UrlEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string encoded;
    for (const char c : text) {
        // The character functions need a value that is not negative. Each byte is encoded alone:
        // "a/b c" becomes "a%2Fb%20c".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace cardhall
