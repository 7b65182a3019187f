#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace cardhall {

// The pixels of a scratch card's coating. It counts the changed ones as it paints them, and remembers the
// rectangle that a texture has still to be told about.
class ScratchLayer {
public:
    ScratchLayer(Bitmap untouched, Pixel pen);

    const Bitmap& Pixels() const { return cur_colors; }
    int ChangedCount() const { return _changed; }

    // Stamps a square that reaches `halfWidth` pixels from its centre. What lies outside is dropped.
    void MarkPixelsToColour(glm::ivec2 center, int halfWidth) { ColourBetween(center, center, halfWidth); }
    // Stamps it at every pixel's distance along the line.
    void ColourBetween(glm::ivec2 start, glm::ivec2 end, int halfWidth);
    void SetAllPixel();

    // What has changed since this was last asked.
    std::optional<Texture::Patch> TakeChanges();

private:
    void MarkPixelToChange(int x, int y);

    Bitmap cur_colors;
    Pixel _pen;
    int _changed = 0;
    // Both corners included; empty while `_dirtyMax` is negative.
    glm::ivec2 _dirtyMin{INT32_MAX}, _dirtyMax{-1};
};

}  // namespace cardhall
