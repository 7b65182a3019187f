#pragma once

#include <functional>
#include <unordered_map>

#include "engine/font.h"
#include "engine/sprite.h"

namespace cardhall {

// A part of a texture. In `uv`, min is the bottom left corner of the picture, so its y is the larger.
struct Region {
    std::shared_ptr<Texture> texture;
    Box uv{{0, 1}, {1, 0}};
};

// Packs sprites and glyphs into shared pages as they are first drawn, so that a screen takes few draw calls.
// When the pages have filled up they are emptied, and the screen is drawn again with only what it needs.
class Atlas {
public:
    struct GlyphRegion {
        Region region;
        // Around the pen, in pixels.
        Box bounds;
    };

    // What is handed out stays valid until the pages are emptied.
    const Region& Of(const Sprite& sprite);
    const GlyphRegion& Of(const Font::Glyph& glyph, int pixelSize, int spread);
    const Region& Solid();

    // Runs `draw`, and once more if the pages overflowed.
    void Draw(const std::function<void()>& draw);
    // After the next drawing, lets go of the large sprites that it did not use.
    void DropUnusedSoon() { _dropsUnused = true; }

private:
    // A stretch of a page's width, filled from the top down to `height`.
    struct Step {
        int x, height, width;
    };

    struct LargeSprite {
        Region region;
        bool used = false;
    };

    struct Place {
        const std::shared_ptr<Texture>& page;
        glm::ivec2 corner;
    };

    Region Pack(const Bitmap& pixels);
    Place Reserve(glm::ivec2 size);
    void Empty();
    static int BaseAt(const std::vector<Step>& skyline, size_t first, glm::ivec2 size);
    static void Raise(std::vector<Step>& skyline, size_t first, int width, int height);

    std::vector<std::shared_ptr<Texture>> _pages;
    // One a page: how far down each stretch of it is taken.
    std::vector<std::vector<Step>> _skylines;
    int64_t _usedArea = 0;
    std::unordered_map<const Sprite*, Region> _sprites;
    std::unordered_map<const Sprite*, LargeSprite> _largeSprites;
    std::unordered_map<uint64_t, GlyphRegion> _glyphs;
    Region _solid;
    size_t _pageLimit = 1;
    bool _dropsUnused = false;
};

}  // namespace cardhall
