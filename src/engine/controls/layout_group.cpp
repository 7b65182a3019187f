/*
 * Computes positions for a group's active, non-floating children from their scaled sizes. Arrange
 * gathers them and hands them to the line or grid routine, which first adds up the space needed,
 * then has MakeRoom fit and align that space, and only then places the members. Changes merely
 * request a later arrangement.
 */
#include "engine/controls/layout_group.h"

#include <algorithm>

namespace cardhall {
namespace {

Vec2 Extent(const Node& node) {
    // The absolute value lets a mirrored member, with a negative scale, keep its room.
    return node.Size() * glm::abs(node.LocalScale());
}

void PlaceCorner(Node& node, Vec2 bottomLeft) {
    // A position refers to the pivot: a node 100 wide with pivot 0.5 and its left edge at 20 goes
    // to 70.
    node.SetLocalPosition(bottomLeft + Extent(node) * node.Pivot());
}

}  // namespace

LayoutGroup::LayoutGroup(const Attributes& attributes, Kind kind)
    : Node(attributes),
      _kind(kind),
      _spacing(attributes.Pair("spacing")),
      _alignment(attributes.Alignment(kind == Kind::Grid ? Vec2(0, 1) : Vec2(0.5f))),
      _cell(attributes.Pair("cell", Vec2(100))),
      _padding(attributes.Sides("padding")),
      _fit(attributes.Axes("fit")),
      _columns(attributes.Int("columns")) {}

std::unique_ptr<Node> LayoutGroup::CopyAlone() const {
    return std::unique_ptr<Node>(new LayoutGroup(*this));
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    if (std::exchange(_spacing, spacing) != spacing) ArrangeLater();
}

void LayoutGroup::Arrange() {
    std::vector<Node*> members;
    for (const auto& child : _children) {
        if (child->IsActive() && !child->IsFloating()) members.push_back(child.get());
    }
    if (_kind == Kind::Grid) return ArrangeGrid(members);
    ArrangeLine(members, _kind == Kind::Row ? 0 : 1);
}

// Fits the group if it should, and gives the aligned rectangle that the members take.
Box LayoutGroup::MakeRoom(Vec2 needed) {
    // The size must be settled before the inside is read from it. Members that need more than
    // there is overflow according to the alignment, on both sides alike at 0.5.
    SetSize(glm::mix(Size(), needed + _padding.Total(), _fit));
    const Box inside = _padding.Shrink(LocalBox());
    const Vec2 corner = inside.min + (inside.Size() - needed) * _alignment;
    return {corner, corner + needed};
}

void LayoutGroup::ArrangeLine(const std::vector<Node*>& members, int axis) {
    const int across = 1 - axis;
    Vec2 needed(0);
    for (const Node* member : members) {
        // Spacing goes only between members: three of 50 with spacing 10 need 170.
        needed[axis] += Extent(*member)[axis] + (member == members.front() ? 0 : _spacing[axis]);
        needed[across] = std::max(needed[across], Extent(*member)[across]);
    }

    const Box room = MakeRoom(needed);
    float along = 0;
    for (Node* member : members) {
        const Vec2 extent = Extent(*member);
        Vec2 corner = room.min + (needed - extent) * _alignment;
        // Replaces the aligned value along the line; the alignment stays in force across it.
        // Columns run downwards from the top, since y grows upwards.
        corner[axis] = axis == 0 ? room.min.x + along : room.max.y - along - extent.y;
        PlaceCorner(*member, corner);
        along += extent[axis] + _spacing[axis];
    }
}

void LayoutGroup::ArrangeGrid(const std::vector<Node*>& members) {
    const Vec2 pitch = _cell + _spacing;
    const int count = static_cast<int>(members.size());
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and spacing 10 fits three. The small extra absorbs rounding.
    const int fitting = static_cast<int>((Width() - _padding.Total().x + _spacing.x + 0.01f) / pitch.x);
    const int columns = std::max(1, _columns > 0 ? _columns : fitting);
    // Rounds the rows up: 7 members in 3 columns take 3.
    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);

    // Without members the subtraction would give a negative size, hence the floor of 0.
    const Box room = MakeRoom(glm::max(Vec2(0), cells * pitch - _spacing));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const Vec2 cellCorner(room.min.x + pitch.x * column, room.max.y - _cell.y - pitch.y * row);
        PlaceCorner(*members[i], cellCorner + (_cell - Extent(*members[i])) * 0.5f);
    }
}

}  // namespace cardhall
