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
    // How many of the picture's first pieces are those of the last picture, where they were: whatever changed
    // lies above them.
    size_t Unchanged() const { return _unchanged; }

    // An area to paint again from one of the picture's pieces on. From the first, it is cleared beforehand;
    // from a later one, it is painted over what it holds of those before.
    struct Part {
        Box area;
        size_t first = 0;
    };

    // What paints a part again, up to the piece `end`: from the first piece it is cleared to opaque black
    // beforehand, then every piece that touches it goes in order, so that blending composes as it does in the
    // whole picture. The pieces go whole, for the renderer to clip to the part: one cut there would take its
    // colours a little apart from the whole one's.
    static void Gather(const DrawList& picture, const Region& solid, const Part& part, size_t end,
                       DrawList& out);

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
    size_t _unchanged = 0;
    bool _forgotten = true, _whole = true;
};

}  // namespace cardhall
