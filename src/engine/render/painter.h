#pragma once

#include "engine/node.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace cardhall {

// Walks the scene into a draw list. Nodes paint in their own units; the painter places, fades and clips what
// they paint.
class Painter {
public:
    struct Corner {
        Vec2 position, uv;
        Color color;
    };

    enum class Blend { Cover, Add };

    // Draws the current stage's scene with this many pixels to a canvas unit.
    static void PaintScene(float pixelsPerUnit, DrawList& list);

    Atlas& atlas() { return _atlas; }
    // How many pixels one unit of the node being painted covers.
    float PixelScale() const;
    // The nearest height of the node that falls between two rows of pixels, if the node stands upright.
    float SnapToPixelRow(float y) const;

    void Polygon(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, Blend blend);
    void Quad(const std::shared_ptr<Texture>& texture, const Box& box, const Box& uv, Color top, Color bottom,
              Blend blend = Blend::Cover);

private:
    // What a node passes on to its children. The clip is in pixels.
    struct Context {
        Placement placement;
        float alpha = 1;
        Box clip;
    };

    explicit Painter(DrawList& list);

    void Visit(Node& node, const Context& outer);
    void CutToClip();

    DrawList& _list;
    Atlas& _atlas;
    Context _context;
    std::vector<Corner> _polygon, _spare;
    std::vector<Vertex> _vertices;
};

}  // namespace cardhall
