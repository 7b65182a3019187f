/*
 * Builds the tweens that a timeline plays; calling one of these functions reads and moves nothing
 * yet. Property makes a `begin` that reads the start when the step's turn comes and returns a
 * setter which mixes from there to the end. The others choose the getter, the setter and sometimes
 * a correction of the end, except Animate, which passes its own setter through.
 */
#include "engine/tweens.h"

namespace cardhall {
namespace {

// A tween of whatever `get` reads and `set` writes. `aim` may change the end once the start is known.
template <class T, class Value, class Get, class Set, class Aim = Value (*)(Value, Value)>
Tween Property(
    const Ref<T>& target, Value end, float seconds, Get get, Set set,
    Aim aim = [](Value, Value to) { return to; }) {
    // Neither lambda checks `target` before using it: the player must do so before each call, and
    // does. The end is settled once, from the start just read, and not again while the tween runs.
    return {target, seconds, [=]() -> Tween::Setter {
                const Value from = std::invoke(get, *target);
                return [=, to = aim(from, end)](float t) { std::invoke(set, *target, Mix(from, to, t)); };
            }};
}

template <class Get, class Set>
Tween Coordinate(const Ref<Node>& node, int axis, float end, float seconds, Get get, Set set) {
    return Property(
        node, end, seconds, [=](Node& target) { return (target.*get)()[axis]; },
        [=](Node& target, float value) {
            // The whole position is read again at each step and one axis replaced, so MoveX and
            // MoveY can run side by side without undoing each other.
            Vec2 position = (target.*get)();
            position[axis] = value;
            (target.*set)(position);
        });
}

// Brings each axis within half a turn of its start. From 350 to 10 the difference is -340, whose
// remainder is 20, so the end becomes 370 and the angle climbs through 360 instead of running
// back.
Vec3 ShortestWay(Vec3 from, Vec3 to) {
    for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + std::remainder(to[axis] - from[axis], 360.f);
    return to;
}

}  // namespace

Tween MoveTo(const Ref<Node>& node, Vec2 position, float seconds) {
    return Property(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveX(const Ref<Node>& node, float x, float seconds) {
    return Coordinate(node, 0, x, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveY(const Ref<Node>& node, float y, float seconds) {
    return Coordinate(node, 1, y, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveLocal(const Ref<Node>& node, Vec2 position, float seconds) {
    return Property(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalX(const Ref<Node>& node, float x, float seconds) {
    return Coordinate(node, 0, x, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveLocalY(const Ref<Node>& node, float y, float seconds) {
    return Coordinate(node, 1, y, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween MoveAnchored(const Ref<Node>& node, Vec2 position, float seconds) {
    return Property(node, position, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Scale(const Ref<Node>& node, Vec2 scale, float seconds) {
    return Property(node, scale, seconds, &Node::LocalScale,
                    [](Node& target, Vec2 to) { target.SetScale(to); });
}

Tween Scale(const Ref<Node>& node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}

Tween Resize(const Ref<Node>& node, Vec2 size, float seconds) {
    return Property(node, size, seconds, &Node::Size, &Node::SetSize);
}

// Whole turns are lost on the way: from 0, an end of 370 turns by 10 degrees. Use Spin where they
// should count.
Tween Rotate(const Ref<Node>& node, Vec3 degrees, float seconds) {
    return Property(node, degrees, seconds, &Node::Rotation, &Node::SetRotation, ShortestWay);
}

Tween RotateLocal(const Ref<Node>& node, Vec3 degrees, float seconds) {
    return Property(node, degrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation, ShortestWay);
}

Tween Spin(const Ref<Node>& node, Vec3 degrees, float seconds) {
    // Without ShortestWay the end stays as given, so from 0 to -360 is a full turn and not a
    // standstill.
    Tween tween = Property(node, degrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation);
    // Going back to an odd first angle would make an endless spin jump at every turn.
    tween.beginsAfresh = true;
    return tween;
}

Tween Tint(const Ref<Graphic>& graphic, Color color, float seconds) {
    return Property(graphic, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Property(graphic, alpha, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
}

// Mixes the whole colour, so a tinted graphic also loses its tint on the way to white; Fade keeps
// it. The start is the colour it has then, so one that is already opaque white does not change.
Tween FadeIn(const Ref<Graphic>& graphic, float seconds) {
    return Tint(graphic, Color::White, seconds);
}

Tween FadeOut(const Ref<Graphic>& graphic, float seconds) {
    return Tint(graphic, Color::Clear, seconds);
}

Tween FadeGroup(const Ref<Node>& node, float alpha, float seconds) {
    return Property(node, alpha, seconds, &Node::GroupAlpha, &Node::SetGroupAlpha);
}

Tween Fill(const Ref<Image>& image, float amount, float seconds) {
    return Property(image, amount, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

// There is no starting value to read, so each pass of a loop uses the same setter. `target` only
// decides how long the tween lives: whatever `set` refers to must last as long.
Tween Animate(Owner target, float seconds, Tween::Setter set) {
    return {std::move(target), seconds, [set = std::move(set)] { return set; }};
}

}  // namespace cardhall
