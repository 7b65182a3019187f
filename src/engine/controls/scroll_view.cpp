/*
 * Moves a content node along one axis by drags, wheel notches and a glide that dies away, and
 * paints an optional bar. Movement goes through MoveTo, which clamps the offset and announces
 * changes. Drag events move the content at once and add up their steps; Glide turns that sum into
 * a speed, which carries on when the drag ends.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/render/painter.h"

namespace cardhall {
namespace {

constexpr float kUnitsPerNotch = 60;
// The share of its speed that a glide keeps over a second, and the speed at which it stops.
constexpr float kSpeedKept = 0.05f;
constexpr float kSlowestGlide = 12;
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 24;

}  // namespace

ScrollView::ScrollView(const Attributes& attributes)
    : Image(attributes), _axis(attributes.Choice("direction", {"horizontal", "vertical"}, 1)) {
    if (attributes.Has("bar")) _bar = attributes.Colour("bar");
    if (!attributes.Has("color")) DrawOnlySprites();
    SetClips(true);
}

ScrollView::ScrollView(const ScrollView& original)
    : Image(original), _axis(original._axis), _bar(original._bar) {}

std::unique_ptr<Node> ScrollView::CopyAlone() const {
    return std::unique_ptr<Node>(new ScrollView(*this));
}

void ScrollView::OnActivated(bool active) {
    // Clears the motion both ways, so a drag cut short by deactivation is not still in force on
    // return. Glide is scheduled only while the view is active.
    _speed = 0;
    _dragging = false;
    _gliding = active ? Every(this, 0, 0, [this] { Glide(); }) : Task();
}

float ScrollView::Offset() const {
    return _content->AnchoredPosition()[_axis] * Direction();
}

float ScrollView::Range() const {
    // Content 500 long in a parent of 300 can move 200; content that fits gives 0 and stays put.
    return std::max(0.f, (_content->Size() * _content->LocalScale() - _content->Parent()->Size())[_axis]);
}

void ScrollView::SetOffset(float offset) {
    _speed = 0;
    // Children may have just changed, and the range has to come from the content's new size, or
    // ScrollToEnd would stop at the old end.
    _content->ArrangeNow();
    MoveTo(offset);
}

void ScrollView::ScrollToEnd() {
    SetOffset(std::numeric_limits<float>::max());
}

void ScrollView::MoveTo(float offset) {
    offset = std::clamp(offset, 0.f, Range());
    Vec2 position = _content->AnchoredPosition();
    position[_axis] = offset * Direction();
    _content->SetAnchoredPosition(position);
    // Compares with the offset last announced, not the present position, so moves made elsewhere
    // are noticed when Glide next calls.
    if (std::exchange(_announcedOffset, offset) != offset) Scrolled.Emit();
}

bool ScrollView::Wants(Gesture kind) const {
    return (kind >= Gesture::MayDrag && kind <= Gesture::EndDrag) || kind == Gesture::Wheel;
}

void ScrollView::OnGesture(const GestureEvent& event) {
    switch (event.kind) {
        case Gesture::MayDrag: _speed = 0; break;
        case Gesture::BeginDrag: _dragging = true; break;
        case Gesture::EndDrag: _dragging = false; break;
        case Gesture::Wheel: SetOffset(Offset() + (event.delta.x - event.delta.y) * kUnitsPerNotch); break;
        case Gesture::Drag:
            // The pointer's movement is divided by the world scale: at 0.5, a movement of 10
            // shifts the content by 20. A scale of zero has no answer and is skipped.
            if (const float scale = WorldScale()[_axis]; scale != 0) {
                const float step = event.delta[_axis] * Direction() / scale;
                _draggedThisFrame += step;
                // SetOffset would not do here, as it clears the speed that the drag is building
                // up.
                MoveTo(Offset() + step);
            }
            break;
        default: break;
    }
}

// Also keeps the content within its range when it shrinks, and notices when code has moved it.
void ScrollView::Glide() {
    const float seconds = Clock::Delta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        // Blending smooths uneven frames: from rest, 10 units in 0.02 seconds is 500 a second and
        // gives 200. Holding still pulls the speed back towards 0, so a late release hardly
        // glides. A frame without time is skipped to avoid dividing by zero.
        if (seconds > 0) _speed = Mix(_speed, dragged / seconds, 0.4f);
        return;
    }
    // The power of the elapsed time makes the slowing independent of the frame rate: 1000 falls to
    // 50 over a second.
    _speed = std::abs(_speed) < kSlowestGlide ? 0 : _speed * std::pow(kSpeedKept, seconds);
    MoveTo(Offset() + _speed * seconds);
}

void ScrollView::PaintAbove(Painter& painter) {
    if (!_bar || Range() <= 0) return;
    Box bar = LocalBox();
    const float track = Size()[_axis];
    // The bar's share of the track is the visible share of the content. A track of 300 with a
    // range of 300 gives 150, and halfway through it starts at 75.
    const float length = std::max(kShortestBar, track * track / (track + Range()));
    const float before = (track - length) * Progress();
    if (IsHorizontal()) {
        bar = {{bar.min.x + before, bar.min.y}, {bar.min.x + before + length, bar.min.y + kBarWidth}};
    } else {
        // A vertical bar runs down the right edge from the top; a horizontal one runs along the
        // bottom from the left.
        bar = {{bar.max.x - kBarWidth, bar.max.y - before - length}, {bar.max.x, bar.max.y - before}};
    }
    const Region& solid = painter.atlas().Solid();
    painter.Quad(solid.texture, bar, solid.uv, *_bar, *_bar);
}

}  // namespace cardhall
