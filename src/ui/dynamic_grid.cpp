/*
 * Turns a scroll position into a range of entry indexes and keeps cells for that range. Both ways
 * to start a fill lay the content out through SetUp, set the scroll position and call UpdateRange,
 * which scrolling then calls again. There, cells that left the range go hidden into mPool before
 * AddCell looks for one, so the template is cloned only when the pool is empty.
 */
#include "ui/dynamic_grid.h"

#include <algorithm>
#include <cmath>

#include "core/scene_util.h"

namespace cardhall {
namespace {

// A line counts as scrolled out when less than this much of it is left.
constexpr float kSliver = 0.01f;

}  // namespace

void UIDynamicGrid::Restart(size_t count) {
    SetUp(count);
    rect->ScrollToStart();
    if (Settings().Has("content-offset"))
        rect->Content().SetAnchoredPosition(Settings().Pair("content-offset"));
    if (_options.isUp) rect->ScrollToEnd();
    UpdateRange();
}

// The offset is read first, since SetUp empties and resizes the content. Without a template from
// the other Init there is nothing to fill with, so the call does nothing.
void UIDynamicGrid::Init(size_t count) {
    if (!item) return;
    const float offset = rect->Offset();
    SetUp(count);
    rect->SetOffset(offset);
    UpdateRange();
}

void UIDynamicGrid::SetUp(size_t count) {
    Clear();
    total = static_cast<int>(count);
    _cellSize = glm::max(Settings().Pair("cell", item->Size()), Vec2(1));

    const int along = Along(), across = 1 - along;
    // Rounded to the nearest whole cell: a view 290 wide with cells of 100 gets 3 to a line. At
    // least 1, as it is a divisor below.
    _perLine = std::max(1, static_cast<int>(std::nearbyint(rect->Size()[across] / _cellSize[across])));
    const int lines = (total + _perLine - 1) / _perLine;

    Vec2 size = isContrlContentSize ? rect->Size() : rect->Content().Size();
    size[along] = _cellSize[along] * static_cast<float>(lines);
    rect->Content().SetSize(size);

    rect->Scrolled.Connect(this, [this] {
        if (_options.needRePos) UpdateRange();
    });
}

void UIDynamicGrid::Clear() {
    total = 0;
    // Forgetting the line makes the next UpdateRange fill cells even if the view has not moved.
    _firstLine.reset();
    mDict.clear();
    mPool.clear();
    for (const Ref<Node>& child : rect->Content().Children()) {
        if (child != item) child->Destroy();
    }
}

void UIDynamicGrid::UpdateRange() {
    const float pitch = _cellSize[Along()];
    const int firstLine = static_cast<int>(std::max(0.f, rect->Offset()) / pitch + kSliver);
    if (std::exchange(_firstLine, firstLine) == firstLine) return;

    // A view of 250 with a pitch of 100 gives 3 + 1 lines, as it can touch a fourth when it starts
    // partway through one.
    const int linesAlive = static_cast<int>(std::ceil(rect->Size()[Along()] / pitch)) + 1;
    const int first = firstLine * _perLine, end = first + linesAlive * _perLine;
    Recycle(first, end);
    for (int index = first; index < std::min(end, total); ++index) {
        if (!mDict.contains(index)) AddCell(index);
    }
    for (const auto& [index, cell] : mDict) {
        if (cell) cell->BringToFront();
    }
}

void UIDynamicGrid::Recycle(int first, int end) {
    // Walks a copy, since the loop erases from mDict.
    for (const auto& [index, cell] : std::map(mDict)) {
        if (index >= first && index < end) continue;
        mDict.erase(index);
        if (!cell) continue;
        cell->SetName("CachedObject");
        cell->Hide();
        mPool.push_back(cell);
        if (_options.destroyCall) _options.destroyCall(index);
    }
}

void UIDynamicGrid::AddCell(int index) {
    const Ref<Node> cell = mPool.empty() ? Util::AddChild(rect->Content(), item) : mPool.front();
    if (!mPool.empty()) mPool.pop_front();

    mDict[index] = cell;
    cell->SetName(std::to_string(index));
    if (_options.needRePos) {
        cell->SetAnchor({0, 1});
        cell->SetAnchoredPosition(PlaceOf(index, *cell));
    }
    cell->Show();
    callback(index, *cell);
}

Vec2 UIDynamicGrid::PlaceOf(int index, const Node& cell) const {
    const int along = Along(), across = 1 - along;
    const Vec2 rightAndDown(1, -1);

    // From the top left corner: the middle of the first cell, with the line centred across the content.
    Vec2 middle = _cellSize / 2.f;
    middle[across] += (rect->Content().Size()[across] - _cellSize[across] * static_cast<float>(_perLine)) / 2;
    const Vec2 first = middle * rightAndDown + cell.Size() * (cell.Pivot() - 0.5f);

    glm::ivec2 steps;
    // Entry 7 with 3 to a line, in a vertical view: 2 lines down and 1 cell to the right.
    steps[along] = index / _perLine;
    steps[across] = index % _perLine;
    return Settings().Pair("cell-offset", first) + Vec2(steps) * _cellSize * rightAndDown;
}

}  // namespace cardhall
