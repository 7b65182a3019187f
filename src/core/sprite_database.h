#pragma once

#include <string>

#include "engine/sprite.h"

namespace cardhall {

// One set of sprites, such as SpriteDatabase("icons"). It is only a name, so it costs nothing to keep.
class SpriteDatabase {
public:
    explicit SpriteDatabase(std::string set = {}) : _set(std::move(set)) {}

    // Null when the set has no such sprite.
    const Sprite* find(std::string_view name) const { return FindSprite((_set + '/').append(name)); }
    // In authored order.
    std::vector<const Sprite*> sprites() const { return SpritesOfSet(_set); }
    int count() const { return static_cast<int>(sprites().size()); }

private:
    std::string _set;
};

}  // namespace cardhall
