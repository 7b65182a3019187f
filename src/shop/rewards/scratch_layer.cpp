/*
 * Paints square stamps into a bitmap. Strokes and the final fill all go through MarkPixelToChange,
 * which counts each newly changed pixel and widens the dirty rectangle that TakeChanges cuts out
 * and resets.
 */
#include "shop/rewards/scratch_layer.h"

#include <algorithm>

namespace cardhall {
namespace {

// The columns that a stroke covers in one row, both included.
struct Span {
    // An empty span, so the painting loop skips rows that no stamp reached.
    int first = INT32_MAX, last = -1;
};

}  // namespace

ScratchLayer::ScratchLayer(Bitmap untouched, Pixel pen) : cur_colors(std::move(untouched)), _pen(pen) {}

void ScratchLayer::ColourBetween(glm::ivec2 start, glm::ivec2 end, int halfWidth) {
    // The stamps overlap almost wholly, so they are first merged into one span for each row.
    const glm::ivec2 size = cur_colors.size;
    std::vector<Span> rows(static_cast<size_t>(size.y));
    const Vec2 way(end - start);
    const float distance = glm::length(way);
    for (int step = 0; step <= static_cast<int>(distance); ++step) {
        // From (0, 0) to (3, 4) the distance is 5, which makes six stamps, both ends included. The
        // lower limit of 1 avoids dividing by zero when start and end are the same.
        const glm::ivec2 center(Vec2(start) + way * static_cast<float>(step) / std::max(distance, 1.f));
        const glm::ivec2 from = glm::max(center - halfWidth, 0), to = glm::min(center + halfWidth, size - 1);
        for (int y = from.y; y <= to.y; ++y)
            rows[y] = {std::min(rows[y].first, from.x), std::max(rows[y].last, to.x)};
    }

    for (int y = 0; y < size.y; ++y) {
        for (int x = rows[y].first; x <= rows[y].last; ++x) MarkPixelToChange(x, y);
    }
}

void ScratchLayer::SetAllPixel() {
    for (int y = 0; y < cur_colors.size.y; ++y) {
        for (int x = 0; x < cur_colors.size.x; ++x) MarkPixelToChange(x, y);
    }
}

void ScratchLayer::MarkPixelToChange(int x, int y) {
    // A pixel that already has the pen's colour is neither counted nor sent again.
    if (std::exchange(cur_colors.At(x, y), _pen) == _pen) return;
    ++_changed;
    _dirtyMin = glm::min(_dirtyMin, {x, y});
    _dirtyMax = glm::max(_dirtyMax, {x, y});
}

std::optional<Texture::Patch> ScratchLayer::TakeChanges() {
    if (_dirtyMax.x < 0) return std::nullopt;
    const glm::ivec2 corner = std::exchange(_dirtyMin, glm::ivec2(INT32_MAX));
    const glm::ivec2 last = std::exchange(_dirtyMax, glm::ivec2(-1));
    // Both corners are included, hence the 1: (10, 20) to (14, 22) is 5 by 3 pixels.
    return Texture::Patch{corner, cur_colors.Cut(corner, last - corner + 1)};
}

}  // namespace cardhall
