/*
 * Queues what is written to a texture as patches, keeping track of whether the whole of it is
 * opaque, and cuts rectangles out of bitmaps.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/sprite.h"
#include "engine/stage.h"

namespace cardhall {

Bitmap Bitmap::Cut(glm::ivec2 corner, glm::ivec2 cutSize) const {
    Bitmap cut(cutSize);
    for (int y = 0; y < cutSize.y; ++y) {
        const Pixel* row = &At(0, std::clamp(corner.y + y, 0, size.y - 1));
        // With the corner at -1, four columns cut from a bitmap two wide read columns 0, 0, 1, 1.
        for (int x = 0; x < cutSize.x; ++x) cut.At(x, y) = row[std::clamp(corner.x + x, 0, size.x - 1)];
    }
    return cut;
}

void Texture::Write(glm::ivec2 corner, Bitmap pixels) {
    const bool whole = pixels.size == _size;
    const bool opaque = std::ranges::all_of(pixels.pixels, [](Pixel pixel) { return pixel.a == 255; });
    // Only a full write can make the texture opaque. A smaller one leaves that as it was or, with
    // a single pixel not opaque, ends it.
    _opaque = opaque && (_opaque || whole);
    if (whole) _patches.clear();
    _patches.push_back({corner, std::move(pixels)});
    Stage::Current().Redraw();
}

// A sprite is written inside a rim of its own edge.
void Texture::Write(glm::ivec2 corner, const Sprite& sprite) {
    _opaque = sprite.opaque && (_opaque || sprite.pixelSize + 2 == _size);
    // Only the sprite's address is kept, so the sprite must outlive the patch.
    _patches.push_back({corner, {}, &sprite});
}

}  // namespace cardhall
