#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace cardhall {

// A picture of the built art. Its pixels are read only when it is drawn.
struct Sprite {
    std::string set, name;
    // In canvas units.
    Vec2 size{};
    // What stays unstretched at the edges of a sliced sprite.
    Margins border;
    // Of the whole picture.
    glm::ivec2 wholePixelSize{};
    // Only the part of the picture that has ink is stored: this part, at this corner from the whole's top
    // left.
    glm::ivec2 pixelSize{}, inkCorner{};
    // Every stored pixel is opaque.
    bool opaque = false;

    // "set/name".
    std::string Path() const { return set + '/' + name; }
    // Where the stored part lies in the whole picture, in fractions of it, from the bottom left corner.
    Box Inked() const;
    // The whole picture.
    Bitmap ReadPixels() const;
    // The stored part as it is drawn: multiplied by its opacity, inside a rim that repeats the edge.
    void Unpack(Bitmap& rimmed) const;
    // The same a band of rows at a time, from the top, so that a large picture never lies whole in memory.
    // `top` is the band's first row in the rimmed part.
    void UnpackBands(const std::function<void(int top, const Bitmap& band)>& take) const;
};

// Null if there is none.
const Sprite* FindSprite(std::string_view path);
// In authored order; empty for an unknown set.
std::vector<const Sprite*> SpritesOfSet(std::string_view set);

}  // namespace cardhall
