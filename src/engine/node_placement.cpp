/*
 * Keeps a node's placement relative to its parent and works out world values on request by
 * climbing the parents. Turn and scale meet in one stored matrix, so a change to either must pass
 * through UpdateBasis, which redraws only if the matrix differs. A new size runs down into the
 * children that stretch with it.
 */
#include <algorithm>

#include "engine/node.h"

namespace cardhall {
namespace {

// Turns about z first, then x, then y; AnglesOf relies on this order to take a turn apart.
glm::quat TurnFrom(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

// Rounding must not turn 0 into 359.9999, so angles are kept to a thousandth of a degree.
float WholeCircle(float radians) {
    const float degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    // Lifts -90 to 270; abs clears the sign of a zero rounded from, say, -0.0001.
    return degrees < 0 ? degrees + 360 : std::abs(degrees);
}

Vec3 AnglesOf(const glm::quat& turn) {
    const glm::mat3 m = glm::mat3_cast(turn);
    // Rounding can push the sine past 1, where asin gives NaN. As x stays within a quarter turn of
    // 0, angles set as (120, 0, 0) read back as the equal turn (60, 180, 180).
    const float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
    // At a quarter turn about x the other two axes coincide, and y takes the whole of it.
    if (std::abs(m[2][1]) > 0.999999f) return {WholeCircle(x), WholeCircle(std::atan2(-m[0][2], m[0][0])), 0};
    return {WholeCircle(x), WholeCircle(std::atan2(m[2][0], m[2][2])),
            WholeCircle(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot: in a 200 by 100 parent with pivot (0.5, 0.5), anchor (1,
    // 0) gives (100, -50).
    return _parent ? _parent->Size() * (_state.anchor - _parent->_state.pivot) : Vec2(0);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_state.offset, position) != position) Redraw();
}

void Node::SetPosition(Vec2 position) {
    const auto local = _parent ? _parent->WorldPlacement().Reverse(position) : position;
    if (local) SetLocalPosition(*local);
}

Placement Node::WorldPlacement() const {
    return _parent ? _parent->WorldPlacement() * LocalPlacement() : LocalPlacement();
}

void Node::UpdateBasis() {
    glm::mat3 basis = glm::mat3_cast(_state.rotation);
    // Scaling the columns applies the scale along the node's own axes, before the turn.
    basis[0] *= _state.scale.x;
    basis[1] *= _state.scale.y;
    if (std::exchange(_state.basis, basis) != basis) Redraw();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(_state.scale, scale) == scale) return;
    UpdateBasis();
    TellParent();
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _state.scale : _state.scale;
}

Vec3 Node::LocalRotation() const {
    return AnglesOf(_state.rotation);
}

void Node::SetLocalRotation(Vec3 degrees) {
    _state.rotation = TurnFrom(degrees);
    UpdateBasis();
}

glm::quat Node::WorldTurn() const {
    return _parent ? _parent->WorldTurn() * _state.rotation : _state.rotation;
}

void Node::SetWorldTurn(const glm::quat& turn) {
    // The parent's inverse stands on the left to cancel its turn in WorldTurn.
    _state.rotation = glm::normalize(_parent ? glm::inverse(_parent->WorldTurn()) * turn : turn);
    UpdateBasis();
}

Vec3 Node::Rotation() const {
    return AnglesOf(WorldTurn());
}

void Node::SetRotation(Vec3 degrees) {
    SetWorldTurn(TurnFrom(degrees));
}

Vec2 Node::StretchedSize() const {
    return _parent && glm::any(_state.stretch) ? _parent->Size() * Vec2(_state.stretch) : Vec2(0);
}

Vec2 Node::Size() const {
    return StretchedSize() + _state.size;
}

void Node::SetSize(Vec2 size) {
    if (size == Size()) return;
    // On a stretched axis only the difference from the parent is stored: 280 in a parent of 300
    // becomes -20.
    const Vec2 own = size - StretchedSize();
    if (std::exchange(_state.size, own) == own) return;
    Redraw();
    SpreadResize();
}

void Node::SpreadResize() {
    OnResized();
    TellParent();
    for (const auto& child : _children) {
        // Other children keep their size, so their branches are passed over.
        if (glm::any(child->_state.stretch)) child->SpreadResize();
    }
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_state.pivot, pivot) == pivot) return;
    TellParent();
    Redraw();
}

void Node::SetAnchor(Vec2 anchor) {
    if (std::exchange(_state.anchor, anchor) != anchor) Redraw();
}

Box Node::LocalBox() const {
    const Vec2 size = Size();
    return {-size * _state.pivot, size * (1.f - _state.pivot)};
}

}  // namespace cardhall
