#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/texture.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace cardhall {

// A typeface of the asset folder. What it lacks it takes from the other fonts there, so any font shows any
// script that one of them has.
class Font {
public:
    struct Glyph {
        // Unique among all fonts.
        uint32_t id = 0;
        const Font* font = nullptr;
        uint32_t index = 0;
        // As a fraction of the font size.
        float advance = 0;
    };

    // A glyph of a shaped run. Advance and offset are fractions of the font size, y up.
    struct Shaped {
        const Glyph* glyph = nullptr;
        float advance = 0;
        Vec2 offset{};
        // Where in the run the characters that it stands for begin.
        uint32_t cluster = 0;
    };

    struct Picture {
        Bitmap pixels;
        // The top left corner from the pen, in pixels, y up.
        glm::ivec2 bearing{};
    };

    // The font at a path such as "Fonts/English"; null if there is none.
    static const Font* Find(std::string_view path);
    static const Font& Default();

    explicit Font(std::string path, uint32_t number);
    ~Font();

    const Glyph& GlyphOf(char32_t code) const;
    // This font's own glyph of that number, as a shaper chose it.
    const Glyph& GlyphAt(uint32_t index) const;
    // The glyphs that this font's own rules give the text, which must be of one script and direction.
    std::vector<Shaped> Shape(std::u32string_view text) const;
    // What to add to the advance between two glyphs, as a fraction of the font size.
    static float Kerning(const Glyph& left, const Glyph& right);
    // White, with the coverage as opacity. `spread` widens the strokes by that many pixels on each side.
    static Picture Draw(const Glyph& glyph, int pixelSize, int spread);

private:
    FT_FaceRec_* Face() const;
    hb_font_t* Shaper() const;
    Glyph OwnGlyph(char32_t code) const;
    Glyph Numbered(uint32_t index) const;

    std::string _path;
    uint32_t _number;
    mutable FT_FaceRec_* _face = nullptr;
    mutable hb_font_t* _shaper = nullptr;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
    mutable std::unordered_map<uint32_t, Glyph> _numbered;
};

}  // namespace cardhall
