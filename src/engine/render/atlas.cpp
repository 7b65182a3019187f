#include "engine/render/atlas.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr int kPageSize = 2048;
// A larger sprite gets a texture of its own.
constexpr int kLongestPackedSide = 1024;
constexpr int kLargestPackedArea = 400 * 400;

}  // namespace

const Region& Atlas::Of(const Sprite& sprite) {
    const glm::ivec2 size = sprite.pixelSize;
    if (size.x * size.y > kLargestPackedArea || std::max(size.x, size.y) > kLongestPackedSide) {
        LargeSprite& large = _largeSprites[&sprite];
        if (!large.region.texture) large.region.texture = std::make_shared<Texture>(sprite.ReadPixels());
        large.used = true;
        return large.region;
    }
    Region& region = _sprites[&sprite];
    if (!region.texture) region = Pack(sprite.ReadPixels());
    return region;
}

const Atlas::GlyphRegion& Atlas::Of(const Font::Glyph& glyph, int pixelSize, int spread) {
    const auto [entry, isNew] = _glyphs.try_emplace(uint64_t(glyph.id) << 32 | pixelSize << 8 | spread);
    if (!isNew) return entry->second;

    const Font::Picture picture = Font::Draw(glyph, pixelSize, spread);
    if (!picture.pixels.pixels.empty()) {
        const Vec2 corner(picture.bearing.x, picture.bearing.y - picture.pixels.size.y);
        entry->second = {Pack(picture.pixels), {corner, corner + Vec2(picture.pixels.size)}};
    }
    return entry->second;
}

const Region& Atlas::Solid() {
    if (!_solid.texture) _solid = Pack(Bitmap({2, 2}, {255, 255, 255, 255}));
    return _solid;
}

// Each picture gets a rim of its own edge pixels, so that smoothing never reaches a neighbour.
Region Atlas::Pack(const Bitmap& pixels) {
    const glm::ivec2 padded = pixels.size + 2;
    Shelf& shelf = ShelfFor(padded);
    const glm::ivec2 corner(shelf.used, shelf.top);
    shelf.used += padded.x;
    _pages[shelf.page]->Write(corner, pixels.Cut({-1, -1}, padded));

    const Vec2 topLeft = Vec2(corner + 1) / float(kPageSize);
    const Vec2 bottomRight = Vec2(corner + 1 + pixels.size) / float(kPageSize);
    return {_pages[shelf.page], {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    constexpr int kHeightStep = 8;
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + size.x <= kPageSize) return shelf;
    }
    int top = _shelves.empty() ? kPageSize : _shelves.back().top + _shelves.back().height;
    if (top + height > kPageSize) {
        _pages.push_back(std::make_shared<Texture>(glm::ivec2(kPageSize)));
        top = 0;
    }
    return _shelves.emplace_back(Shelf{_pages.size() - 1, top, height, 0});
}

void Atlas::BeginDrawing() {
    for (auto& [sprite, large] : _largeSprites) large.used = false;
    _justEmptied = _pages.size() > _pageLimit;
    if (!_justEmptied) return;
    _pages.clear();
    _shelves.clear();
    _sprites.clear();
    _glyphs.clear();
    _solid = {};
}

void Atlas::EndDrawing() {
    // A screen that needs most of the room by itself gets more, or the pages would be emptied over and over.
    if (_justEmptied && !_shelves.empty()) {
        _pageLimit = _pages.size() + (_shelves.back().top > kPageSize * 3 / 4 ? 1 : 0);
    }
    if (std::exchange(_dropsUnused, false)) {
        std::erase_if(_largeSprites, [](const auto& entry) { return !entry.second.used; });
    }
}

}  // namespace cardhall
