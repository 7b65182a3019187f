#include "engine/render/draw_list.h"

namespace cardhall {

void DrawList::Clear() {
    for (Batch& batch : _batches) {
        batch.texture.reset();
        batch.vertices.clear();
        batch.indices.clear();
    }
    _count = 0;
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
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + corner - 1);
        batch.indices.push_back(first + corner);
    }
}

}  // namespace cardhall
