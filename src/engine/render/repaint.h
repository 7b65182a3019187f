#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace cardhall {

// Remembers what the last picture was made of, so that the next one is painted again only where it differs:
// where a piece appeared, went, changed, changed places with another in the order, or took pixels of a
// texture that were written since.
class Repaint {
public:
    // The next picture is painted whole, as when the canvas is new or was lost.
    void Forget() { _forgotten = true; }
    // The pixels of a texture under this rectangle, in its own pixels, were written.
    void Written(const Texture& texture, glm::ivec2 corner, glm::ivec2 size);

    // Compares a picture with the last one and remembers it in its place. Afterwards `Whole` tells whether to
    // paint all of it, and otherwise `Areas` where it differs, in pixels of a canvas of this size.
    void Compare(const DrawList& picture, glm::ivec2 canvas);
    bool Whole() const { return _whole; }
    const std::vector<Box>& Areas() const { return _areas; }

    // What paints the areas again: each cleared to opaque black, then everything of the picture that touches
    // it, cut to it, in order, so that blending composes as it does in the whole picture.
    void Cut(const DrawList& picture, const Region& solid, DrawList& out) const;

private:
    struct Seen {
        uint64_t fingerprint;
        Box bounds;
    };

    void Damage(const Box& bounds, glm::ivec2 canvas);
    bool Overwritten(const DrawList& picture, const DrawList::Piece& piece) const;

    std::vector<Seen> _last;
    std::vector<std::pair<const Texture*, Box>> _written;
    std::vector<Box> _areas;
    bool _forgotten = true, _whole = true;
};

}  // namespace cardhall
