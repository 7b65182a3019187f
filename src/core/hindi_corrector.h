#pragma once

#include <string>
#include <string_view>

#include "core/replacement_table.h"

namespace cardhall {

// Rewrites plain Devanagari into the glyph codes of the Hindi font, which is drawn without shaping.
// Its own results pass through unchanged, so a text may safely be corrected twice.
class HindiCorrector {
public:
    // Corrects with the pairs that were built together with the font.
    static std::string Correct(std::string_view text);

    explicit HindiCorrector(ReplacementTable gsub) : _gsub(std::move(gsub)) {}

    std::string Apply(std::string_view text) const;

private:
    ReplacementTable _gsub;
};

}  // namespace cardhall
