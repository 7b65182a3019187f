#pragma once

#include <optional>

#include "engine/render/repaint.h"

namespace cardhall {

// The picture that stays from one frame to the next, in the window's buffer or in a canvas, and what of each
// new frame is painted over it: the whole picture, or only where it changed, over a picture held of what lies
// beneath pieces that change frame after frame, such as a light that pulses over a betting area. It decides
// what to draw where; the window draws it.
class KeptPicture {
public:
    // What the window does for it, in pixels of the canvas, the right way up.
    class Surface {
    public:
        // The picture, or the one held of what lies beneath the changing pieces, of the same size.
        enum class Layer { Picture, Held };

        // Clears the picture to black.
        virtual void Clear() = 0;
        // Draws the list into a layer, clipped to the box if there is one.
        virtual void Draw(const DrawList& list, Layer into, const std::optional<Box>& clip) = 0;
        // Copies an area of the held picture back into the picture, as it is.
        virtual void CopyBack(const Box& area) = 0;
        // Makes the held picture if there is none, and tells whether there is one.
        virtual bool MakeHeld() = 0;
        // Lets go of the held picture, which costs as much memory as the canvas.
        virtual void LetGoOfHeld() = 0;

    protected:
        ~Surface() = default;
    };

    // The next pictures, as many as given, are painted whole, as when the canvas is new or was lost.
    void Forget(int pictures = 1) { _repaint.Forget(pictures); }
    // The pixels of a texture under this rectangle, in its own pixels, were written.
    void Written(const Texture& texture, glm::ivec2 corner, glm::ivec2 size) {
        _repaint.Written(texture, corner, size);
    }

    // Compares a picture with the last one, in pixels of a canvas of this size, and tells whether any of it
    // is to be painted.
    bool Compare(const DrawList& picture, glm::ivec2 canvas);
    // Paints what the comparison found.
    void Paint(const DrawList& picture, const Region& solid, Surface& surface);

private:
    // A box around an area that is painted again, and the fingerprints of the first pieces that touch it,
    // whose picture is held.
    struct Held {
        Box box;
        std::vector<uint64_t> pieces;
    };

    // Paints the areas that changed again.
    void PaintAgain(const DrawList& picture, const Region& solid, Surface& surface);
    // Paints a part of the picture again, clipped to it.
    void PaintPart(const DrawList& picture, const Region& solid, const Repaint::Part& part,
                   Surface::Layer into, Surface& surface);
    // Keeps the first pieces that touch the box, as they are painted there, and tells whether it could.
    bool Hold(const DrawList& picture, const Region& solid, const Box& box, size_t pieces, Surface& surface);
    bool StillHolds(const DrawList& picture, const Held& held) const;

    Repaint _repaint;
    glm::ivec2 _canvas{};
    // Boxes held share the one picture, so none overlap.
    std::vector<Held> _held;
    DrawList _part;
};

}  // namespace cardhall
