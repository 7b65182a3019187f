#include "engine/render/atlas.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr int kPageSize = 2048;
// A larger sprite gets a texture of its own.
constexpr int kLongestPackedSide = 1024;
constexpr int kLargestPackedArea = 800 * 800;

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

// Bottom left on a skyline: each picture goes where its top would lie lowest, so that sprites of every height
// share a page without the strips that a row of one height would leave.
Atlas::Place Atlas::Reserve(glm::ivec2 size) {
    for (size_t page = 0;; ++page) {
        if (page == _pages.size()) {
            _pages.push_back(std::make_shared<Texture>(glm::ivec2(kPageSize)));
            _skylines.push_back({{0, 0, kPageSize}});
        }
        std::vector<Step>& skyline = _skylines[page];
        size_t best = skyline.size();
        int bestTop = kPageSize + 1;
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int top = BaseAt(skyline, i, size) + size.y;
            if (top < bestTop) {
                best = i;
                bestTop = top;
            }
        }
        if (best == skyline.size()) continue;

        const glm::ivec2 corner{skyline[best].x, bestTop - size.y};
        Raise(skyline, best, size.x, bestTop);
        _usedArea += size.x * size.y;
        return {_pages[page], corner};
    }
}

// How high a picture of this size starting at that step must sit, or past the page if it does not fit there.
int Atlas::BaseAt(const std::vector<Step>& skyline, size_t first, glm::ivec2 size) {
    if (skyline[first].x + size.x > kPageSize) return kPageSize;
    int base = 0;
    for (size_t i = first; i < skyline.size() && skyline[i].x < skyline[first].x + size.x; ++i) {
        base = std::max(base, skyline[i].height);
    }
    return base + size.y > kPageSize ? kPageSize : base;
}

void Atlas::Raise(std::vector<Step>& skyline, size_t first, int width, int height) {
    const Step raised{skyline[first].x, height, width};
    const int end = raised.x + width;
    size_t covered = first;
    while (covered < skyline.size() && skyline[covered].x + skyline[covered].width <= end) ++covered;
    if (covered < skyline.size() && skyline[covered].x < end) {
        skyline[covered].width -= end - skyline[covered].x;
        skyline[covered].x = end;
    }
    skyline.erase(skyline.begin() + std::ptrdiff_t(first), skyline.begin() + std::ptrdiff_t(covered));
    skyline.insert(skyline.begin() + std::ptrdiff_t(first), raised);
    // Neighbours of one height become one step.
    for (size_t i = first > 0 ? first - 1 : 0; i + 1 < skyline.size() && i <= first + 1;) {
        if (skyline[i].height == skyline[i + 1].height) {
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + std::ptrdiff_t(i) + 1);
        } else {
            ++i;
        }
    }
}

// The first page is kept, to be written over.
void Atlas::Empty() {
    _pages.resize(1);
    _pages.front()->TakePatches();
    _skylines.assign(1, {{0, 0, kPageSize}});
    _usedArea = 0;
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
        _pageLimit =
            _pages.size() + (_usedArea > int64_t(kPageSize) * kPageSize * std::ssize(_pages) * 3 / 4 ? 1 : 0);
    }
    if (std::exchange(_dropsUnused, false)) {
        std::erase_if(_largeSprites, [](const auto& entry) { return !entry.second.used; });
    }
}

}  // namespace cardhall
