/*
 * Turns the stage's tree of nodes into textured, tinted polygons in pixels. One painter walks the
 * tree from the root and, before a node paints, sets `_context` to that node's placement, alpha
 * and clip. Polygon and the measuring methods read it, so they give the right result only while a
 * node is painting. Quad goes through Polygon, which places, cuts and fades the corners in buffers
 * reused from call to call.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/cut.h"
#include "engine/services.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

using Corner = Painter::Corner;

// Rounded half up, as std::lround rounds these, without a call into the maths library for each channel of
// every corner: the value is never negative, and in double adding the half is exact.
uint8_t Byte(float value) {
    const float clamped = value > 0 ? std::min(value, 1.f) : 0.f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<uint8_t>(static_cast<double>(clamped * 255) + 0.5);
}

// One `t` for all three keeps texture and colour in place along a cut edge: from x 0, u 0 to x 10,
// u 1, a cut at x 4 has u 0.4.
Corner Between(const Corner& from, const Corner& to, float t) {
    return {Mix(from.position, to.position, t), Mix(from.uv, to.uv, t), Mix(from.color, to.color, t)};
}

}  // namespace

Painter::Painter(DrawList& list) : _list(list), _atlas(PerRun<Atlas>()) {}

void Painter::PaintScene(float pixelsPerUnit, DrawList& list) {
    Stage& stage = Stage::Current();
    stage.Arrange();

    const Vec2 pixels = stage.Root().Size() * pixelsPerUnit;
    Context canvas{.clip = {{0, 0}, pixels}};
    // Units count upwards and rows downwards, hence the minus and the shift: at 2 pixels per unit
    // and a height of 100, y 100 lands on row 0 and y 0 on row 200.
    canvas.placement.basis[0].x = pixelsPerUnit;
    canvas.placement.basis[1].y = -pixelsPerUnit;
    canvas.placement.origin.y = pixels.y;

    Painter painter(list);
    painter._atlas.Draw([&] {
        list.Clear();
        painter.Visit(stage.Root(), canvas);
    });
    // What an opaque picture hides whole, such as a screen under a panel with a backdrop of its own, is left
    // out.
    if (DrawList uncovered; list.LeaveOutCovered(uncovered)) list = std::move(uncovered);
}

void Painter::Visit(Node& node, const Context& outer) {
    const float alpha = outer.alpha * node._state.alpha * node._feedbackAlpha;
    if (!node.IsActive() || alpha <= 0) return;

    Context context{outer.placement * node.LocalPlacement(), alpha, outer.clip};
    if (node._feedbackScale != 1) {
        // Keeps the centre in place while the node scales: with the centre at 50 and a scale of
        // 0.9 the shift is 5, and 50 * 0.9 + 5 is 50 again.
        const Vec2 shift = node.LocalBox().Center() * (1 - node._feedbackScale);
        context.placement = context.placement * Placement{glm::mat3(node._feedbackScale), shift};
    }
    _context = context;
    node.Paint(*this);

    if (node.Clips()) context.clip = context.clip.Intersection(context.placement.Apply(node.LocalBox()));
    // Without children, or with nothing left of the clip, PaintAbove is not called either.
    if (node._children.empty() || context.clip.IsEmpty()) return;
    for (const auto& child : node._children) Visit(*child, context);
    // The children have left their own contexts here. PaintAbove also gets the narrowed clip,
    // which Paint did not have.
    _context = context;
    node.PaintAbove(*this);
}

float Painter::PixelScale() const {
    const glm::mat3& basis = _context.placement.basis;
    return std::max(glm::length(Vec2(basis[0])), glm::length(Vec2(basis[1])));
}

float Painter::SnapToPixelRow(float y) const {
    const Placement& placement = _context.placement;
    const float rowsPerUnit = placement.basis[1].y;
    // A turned node, or one squashed flat, gets y back unchanged. Otherwise, with the origin at
    // row 100.3 and -2 rows per unit, y 10 falls on 80.3, is rounded to 80 and comes back as
    // 10.15.
    if (std::abs(placement.basis[0].y) > 1e-3f || std::abs(rowsPerUnit) < 1e-3f) return y;
    return (std::round(placement.origin.y + y * rowsPerUnit) - placement.origin.y) / rowsPerUnit;
}

void Painter::Quad(const std::shared_ptr<Texture>& texture, const Box& box, const Box& uv, Color top,
                   Color bottom, Blend blend) {
    const Corner corners[] = {{box.min, uv.min, bottom},
                              {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
                              {box.max, uv.max, top},
                              {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}};
    Polygon(texture, corners, blend);
}

void Painter::Polygon(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, Blend blend) {
    _polygon.assign(corners.begin(), corners.end());
    bool liesInside = true;
    for (Corner& corner : _polygon) {
        corner.position = _context.placement.Apply(corner.position);
        liesInside = liesInside && _context.clip.Contains(corner.position);
    }
    if (!liesInside) CutToClip();

    _vertices.clear();
    for (const auto& [position, uv, color] : _polygon) {
        // Colours go out multiplied by alpha: red 1 at alpha 0.5 becomes 128, with a cover of 128
        // for Cover and 0 for Add.
        const float alpha = color.a * _context.alpha;
        const uint8_t cover = blend == Blend::Cover ? Byte(alpha) : 0;
        _vertices.push_back(
            {position, uv, {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), cover}});
    }
    _list.Add(texture, _vertices);
}

// Clipping here, and not in the renderer, lets clipped and unclipped things share a draw call.
void Painter::CutToClip() {
    CutToBox(_polygon, _spare, _context.clip, Between);
}

}  // namespace cardhall
