#pragma once

#include <span>

#include "engine/render/texture.h"

namespace cardhall {

struct Vertex {
    // In pixels, from the top left corner of the canvas.
    Vec2 position;
    Vec2 uv;
    // Already multiplied by its opacity. With an opacity of 0 it adds light.
    Pixel color;
};

// The triangles of one picture, in as few batches as their order allows: one draw call each.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Box bounds;
    };

    // One polygon as it was added, so that two pictures can be told apart and a part of one painted again.
    struct Piece {
        size_t batch, first, count;
        // Around its corners, in pixels.
        Box bounds;
        // Of its texture and corners: equal pieces paint equal pixels while the texture stays as it is.
        uint64_t fingerprint;
    };

    void Clear();
    // A convex polygon, above everything added so far.
    void Add(const std::shared_ptr<Texture>& texture, std::span<const Vertex> polygon);
    // Fills `out` with the same picture less the pieces that a later opaque rectangle covers whole, and tells
    // whether there were any.
    bool LeaveOutCovered(DrawList& out) const;
    std::span<const Batch> Batches() const { return {_batches.data(), _count}; }
    std::span<const Piece> Pieces() const { return _pieces; }
    std::span<const Vertex> Corners(const Piece& piece) const {
        return {&_corners[piece.first], piece.count};
    }
    const std::shared_ptr<Texture>& TextureOf(const Piece& piece) const {
        return _batches[piece.batch].texture;
    }

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Box& bounds);

    // Those past the count keep their memory for the next picture.
    std::vector<Batch> _batches;
    size_t _count = 0;
    std::vector<Piece> _pieces;
    std::vector<Vertex> _corners;
};

}  // namespace cardhall
