#pragma once

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace cardhall {

// Remembers what the last picture was made of, so that the next one is painted again only where it differs:
// where a piece appeared, went, changed, changed places with another in the order, or took pixels of a
// texture that were written since.
class Repaint {
public:
    // The next pictures, as many as given, are painted whole, as when the canvas is new or was lost.
    void Forget(int pictures = 1) { _forgotten = std::max(_forgotten, pictures); }
    // The pixels of a texture under this rectangle, in its own pixels, were written.
    void Written(const Texture& texture, glm::ivec2 corner, glm::ivec2 size);

    // Compares a picture with the last one and remembers it in its place. Afterwards `Whole` tells whether to
    // paint all of it, and otherwise `Areas` where it differs, in pixels of a canvas of this size.
    void Compare(const DrawList& picture, glm::ivec2 canvas);
    bool Whole() const { return _whole; }
    const std::vector<Box>& Areas() const { return _areas; }
    // How many of the pieces that touch the area, from the first, are those of the last picture there, in
    // their order and with their texture as it was.
    size_t Steady(const DrawList& picture, const Box& area) const;
    bool Rewritten(size_t piece) const { return _rewritten[piece]; }

    // An area to paint again. From the first piece it is cleared beforehand. Otherwise it lies within the box
    // `held`, and the first `skip` pieces that touch that box are painted already, so that only those over
    // them are painted over what the area holds. Of the pieces that touch `held`, no more than `take` follow.
    struct Part {
        Box area, held = area;
        size_t skip = 0, take = SIZE_MAX;
    };

    // What paints a part again: every piece that touches it goes in order, so that blending composes as it
    // does in the whole picture. The pieces go whole, for the renderer to clip to the part: one cut there
    // would take its colours a little apart from the whole one's.
    static void Gather(const DrawList& picture, const Region& solid, const Part& part, DrawList& out);

private:
    struct Seen {
        uint64_t fingerprint;
        Box bounds;
    };

    void Damage(const Box& bounds, glm::ivec2 canvas);
    bool Overwritten(const DrawList& picture, const DrawList::Piece& piece) const;

    std::vector<Seen> _last, _previous;
    std::vector<bool> _rewritten;
    std::vector<std::pair<const Texture*, Box>> _written;
    std::vector<Box> _areas;
    int _forgotten = 1;
    bool _whole = true;
};

}  // namespace cardhall
