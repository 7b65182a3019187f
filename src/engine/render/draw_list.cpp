#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace cardhall {
namespace {

// FNV-1a over the corners, which hold no padding, eight bytes at a time in two lanes, so that a
// multiplication need not wait for the one before; the lanes are joined at the end. A change of one word
// changes the result, as each step changes its lane one for one.
uint64_t Fingerprint(const Texture* texture, std::span<const Vertex> polygon) {
    static_assert(sizeof(Vertex) == 5 * sizeof(uint32_t));
    constexpr uint64_t kBasis = 14695981039346656037ull, kPrime = 1099511628211ull;
    uint64_t first = kBasis ^ reinterpret_cast<uintptr_t>(texture), second = kBasis + 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(polygon.data());
    const size_t size = polygon.size_bytes();
    size_t at = 0;
    for (; at + 2 * sizeof(uint64_t) <= size; at += 2 * sizeof(uint64_t)) {
        std::array<uint64_t, 2> words{};
        std::memcpy(words.data(), bytes + at, sizeof words);
        first = (first ^ words[0]) * kPrime;
        second = (second ^ words[1]) * kPrime;
    }
    for (; at < size; at += sizeof(uint32_t)) {
        uint32_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        first = (first ^ word) * kPrime;
    }
    return ((size ^ first) * kPrime ^ second) * kPrime;
}

// Only large covers are looked for, and few: they are what hides whole screens.
constexpr float kSmallestCover = 128 * 128;
constexpr size_t kMostCovers = 8;

// Whether the corners are those of their upright bounding box, drawn at full strength.
bool IsFullRectangle(std::span<const Vertex> corners, const Box& bounds) {
    if (corners.size() != 4) return false;
    unsigned seen = 0;
    for (const Vertex& corner : corners) {
        const bool left = corner.position.x == bounds.min.x, top = corner.position.y == bounds.min.y;
        if (corner.color.a != 255 || (!left && corner.position.x != bounds.max.x) ||
            (!top && corner.position.y != bounds.max.y)) {
            return false;
        }
        seen |= 1u << (left * 2 + top);
    }
    return seen == 0b1111;
}

Vec2 Inset(Vec2 edges, float inwards) {
    const auto inset = [inwards](float edge) {
        return edge == std::round(edge) ? edge : edge + inwards / 64;
    };
    return {inset(edges.x), inset(edges.y)};
}

}  // namespace

// A piece is left out only if its bounds lie inside a cover, short of its edges, where a pixel's centre
// cannot fall on an edge that the cover's triangles might leave to a neighbour. An edge on a whole pixel
// needs no such margin, since pixels' centres lie halfway between: a backdrop hides one of its own size.
bool DrawList::LeaveOutCovered(DrawList& out) const {
    std::vector<Box> covers;
    std::vector<bool> covered(_pieces.size());
    bool any = false;
    for (size_t i = _pieces.size(); i-- > 0;) {
        const Piece& piece = _pieces[i];
        covered[i] = std::ranges::any_of(covers, [&](const Box& cover) {
            return cover.Contains(piece.bounds.min) && cover.Contains(piece.bounds.max);
        });
        any = any || covered[i];
        const Vec2 size = piece.bounds.Size();
        if (!covered[i] && covers.size() < kMostCovers && size.x * size.y >= kSmallestCover &&
            TextureOf(piece)->IsOpaque() && IsFullRectangle(Corners(piece), piece.bounds)) {
            covers.push_back({Inset(piece.bounds.min, 1), Inset(piece.bounds.max, -1)});
        }
    }
    if (!any) return false;
    out.Clear();
    for (size_t i = 0; i < _pieces.size(); ++i) {
        if (!covered[i]) out.Add(TextureOf(_pieces[i]), Corners(_pieces[i]));
    }
    return true;
}

void DrawList::Clear() {
    for (Batch& batch : _batches) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.indices.clear();
    }
    _count = 0;
    _pieces.clear();
    _corners.clear();
}

// A polygon may join an earlier batch of its texture as long as nothing drawn in between lies under it.
DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture, const Box& bounds) {
    for (size_t i = _count; i-- > 0;) {
        if (_batches[i].texture == texture) return _batches[i];
        if (_batches[i].bounds.Overlaps(bounds)) break;
    }
    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.texture = texture;
    batch.bounds = bounds;
    return batch;
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    Box bounds{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) bounds = bounds.Union({vertex.position, vertex.position});

    Batch& batch = BatchFor(texture, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    _pieces.push_back({size_t(&batch - _batches.data()), _corners.size(), polygon.size(), bounds,
                       Fingerprint(texture.get(), polygon)});
    _corners.insert(_corners.end(), polygon.begin(), polygon.end());
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + corner - 1);
        batch.indices.push_back(first + corner);
    }
}

}  // namespace cardhall
