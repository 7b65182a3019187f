#include "engine/render/draw_list.h"

#include <cstring>

namespace cardhall {
namespace {

// FNV-1a, a word at a time, over the corners, which hold no padding.
uint64_t Fingerprint(const Texture* texture, std::span<const Vertex> polygon) {
    static_assert(sizeof(Vertex) == 5 * sizeof(uint32_t));
    uint64_t hash = (14695981039346656037ull ^ reinterpret_cast<uintptr_t>(texture)) * 1099511628211ull;
    for (const Vertex& vertex : polygon) {
        uint32_t words[5];
        std::memcpy(words, &vertex, sizeof words);
        for (const uint32_t word : words) hash = (hash ^ word) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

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
