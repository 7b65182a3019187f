#pragma once

#include <string>
#include <vector>

#include "engine/font.h"

namespace cardhall {

// Invalid bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Whether the script needs the font's own rules to be drawn: its letters change with their neighbours.
bool NeedsShaping(char32_t code);

// Whether a line may not begin at `after`: it is a sign or a part of the syllable that `before` belongs to.
bool ContinuesCluster(char32_t before, char32_t after);

// A text as a run of glyphs, ready to be broken into lines. Widths are fractions of the font size.
class GlyphRun {
public:
    // One glyph. A shaped cluster may give several, or a glyph stand for several characters.
    struct Letter {
        // The first character that it stands for; 0 for the second and later glyphs of a cluster.
        char32_t code = 0;
        const Font::Glyph* glyph = nullptr;
        float advance = 0;
        // Where it is drawn from the pen.
        Vec2 offset{};
        // The characters of the text that it stands for.
        uint32_t from = 0, length = 0;
        // Whether a line may not begin with it.
        bool continues = false;
        // From markup.
        std::optional<Color> color;
    };

    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };

    GlyphRun() = default;
    // With `markup`, <color=…> and </color> colour what lies between them. `from` and `length` of the
    // letters count the characters of the text as decoded, markup included.
    GlyphRun(std::string_view text, const Font& font, bool markup);

    const std::vector<Letter>& Letters() const { return _letters; }
    // Breaks at line feeds, and where a line would grow wider: after a blank, or else between clusters.
    std::vector<Line> Break(float widest) const;
    // Devanagari needs more room between lines than Latin.
    float LineHeight() const { return _isTall ? 1.42f : 1.25f; }

private:
    Line Measure(size_t begin, size_t end) const;
    void AddShaped(std::u32string_view codes, size_t from, size_t to, const Font& font,
                   const std::optional<Color>& color);

    std::vector<Letter> _letters;
    bool _isTall = false;
};

}  // namespace cardhall
