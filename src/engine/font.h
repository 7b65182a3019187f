#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

struct FT_FaceRec_;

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
    // What to add to the advance between two glyphs, as a fraction of the font size.
    static float Kerning(const Glyph& left, const Glyph& right);
    // White, with the coverage as opacity. `spread` widens the strokes by that many pixels on each side.
    static Picture Draw(const Glyph& glyph, int pixelSize, int spread);

private:
    FT_FaceRec_* Face() const;
    Glyph OwnGlyph(char32_t code) const;

    std::string _path;
    uint32_t _number;
    mutable FT_FaceRec_* _face = nullptr;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace cardhall
