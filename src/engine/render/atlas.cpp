#include "engine/render/atlas.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr int kPageSize = 2048;
// A larger sprite gets a texture of its own.
constexpr int kLongestPackedSide = 1024;
constexpr int kLargestPackedArea = 400 * 400;

// Each picture lies in a rim of its own edge pixels, so that smoothing never reaches a neighbour.
Region InsideRim(const std::shared_ptr<Texture>& texture, glm::ivec2 corner, glm::ivec2 size) {
    const Vec2 topLeft = Vec2(corner + 1) / Vec2(texture->Size());
    const Vec2 bottomRight = Vec2(corner + 1 + size) / Vec2(texture->Size());
    return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

}  // namespace

const Region& Atlas::Of(const Sprite& sprite) {
    const glm::ivec2 size = sprite.pixelSize;
    if (size.x * size.y > kLargestPackedArea || std::max(size.x, size.y) > kLongestPackedSide) {
        LargeSprite& large = _largeSprites[&sprite];
        if (!large.region.texture) {
            large.region = InsideRim(std::make_shared<Texture>(size + 2), {0, 0}, size);
            large.region.texture->Write({0, 0}, sprite);
        }
        large.used = true;
        return large.region;
    }
    Region& region = _sprites[&sprite];
    if (!region.texture) {
        const auto [page, corner] = Reserve(size + 2);
        page->Write(corner, sprite);
        region = InsideRim(page, corner, size);
    }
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

Region Atlas::Pack(const Bitmap& pixels) {
    const auto [page, corner] = Reserve(pixels.size + 2);
    page->Write(corner, pixels.Cut({-1, -1}, pixels.size + 2));
    return InsideRim(page, corner, pixels.size);
}

Atlas::Place Atlas::Reserve(glm::ivec2 size) {
    Shelf& shelf = ShelfFor(size);
    return {_pages[shelf.page], {std::exchange(shelf.used, shelf.used + size.x), shelf.top}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    constexpr int kHeightStep = 8;
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + size.x <= kPageSize) return shelf;
    }
    Shelf next{0, 0, height, 0};
    if (!_shelves.empty()) {
        const Shelf& last = _shelves.back();
        const bool fitsBelow = last.top + last.height + height <= kPageSize;
        next.page = fitsBelow ? last.page : last.page + 1;
        next.top = fitsBelow ? last.top + last.height : 0;
    }
    if (next.page == _pages.size()) _pages.push_back(std::make_shared<Texture>(glm::ivec2(kPageSize)));
    return _shelves.emplace_back(next);
}

// The first page is kept, to be written over.
void Atlas::Empty() {
    _pages.resize(1);
    _pages.front()->TakePatches();
    _shelves.clear();
    _sprites.clear();
    _glyphs.clear();
    _solid = {};
}

void Atlas::Draw(const std::function<void()>& draw) {
    for (auto& [sprite, large] : _largeSprites) large.used = false;
    draw();
    if (_pages.size() > _pageLimit) {
        Empty();
        draw();
        // A screen that needs nearly all the room by itself gets more, or the pages would be emptied over and
        // over.
        _pageLimit = _pages.size() + (_shelves.back().top > kPageSize * 7 / 8 ? 1 : 0);
    }
    if (std::exchange(_dropsUnused, false)) {
        std::erase_if(_largeSprites, [](const auto& entry) { return !entry.second.used; });
    }
}

}  // namespace cardhall
