#pragma once

#include <string>
#include <string_view>

namespace cardhall {

// A text from the server in both languages; the Hindi one is plain Unicode.
struct LanguageJson {
    std::string en;
    std::string ind;
};

namespace Util {

// The current language's text, ready to show.
std::string GetContent(const LanguageJson& text);

// The same for a LanguageJson still in its JSON form; a malformed one gives the empty text.
std::string FormatLanguage(std::string_view content);

// A name or other player's text, ready to show whatever the current language is.
std::string ConvertNameToIndia(std::string_view name);

}  // namespace Util
}  // namespace cardhall
