#include "core/hindi_corrector.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <fstream>

#include "engine/assets.h"
#include "engine/log.h"

namespace cardhall {
namespace {

constexpr char32_t kVowelSignI = U'\u093F';

bool HasDevanagari(std::string_view text) {
    // In UTF-8, U+0900 to U+097F start with one of these.
    return text.find("\xE0\xA4") != text.npos || text.find("\xE0\xA5") != text.npos;
}

ReplacementTable LoadPairs() {
    std::ifstream file(AssetRoot() / "Fonts" / "India1.pairs");
    if (!file) Log::Warning("Fonts/India1.pairs is missing: Hindi will not be shaped");
    return ReplacementTable(file);
}

// The sign is stored after its consonant but written before it.
void MoveVowelSignsI(std::u32string& word) {
    for (size_t i = 1; i < word.size(); ++i) {
        if (word[i] == kVowelSignI) std::swap(word[i - 1], word[i]);
    }
}

}  // namespace

std::string HindiCorrector::Correct(std::string_view text) {
    if (!HasDevanagari(text)) return std::string(text);
    static const HindiCorrector corrector(LoadPairs());
    return corrector.Apply(text);
}

std::string HindiCorrector::Apply(std::string_view text) const {
    // Names and chat come from other players, and may not be UTF-8 at all.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::string result;
    std::u32string word;
    // No source holds a blank, so working word by word gives the same result with far fewer searches.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U' ', start), characters.size());
        word.assign(characters, start, end - start);
        _gsub.Apply(word);
        MoveVowelSignsI(word);
        if (start > 0) result += ' ';
        utf8::utf32to8(word.begin(), word.end(), std::back_inserter(result));
        start = end + 1;
    }
    return result;
}

}  // namespace cardhall
