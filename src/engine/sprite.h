#pragma once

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
    glm::ivec2 pixelSize{};

    // "set/name".
    std::string Path() const { return set + '/' + name; }
    Bitmap ReadPixels() const;
    // The pixels as they are stored and drawn: multiplied by their opacity, inside a rim that repeats the
    // edge.
    void Unpack(Bitmap& rimmed) const;
};

// Null if there is none.
const Sprite* FindSprite(std::string_view path);
// In authored order; empty for an unknown set.
std::vector<const Sprite*> SpritesOfSet(std::string_view set);

}  // namespace cardhall
