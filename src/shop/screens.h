#pragma once

#include "core/scene_util.h"
#include "protocol/common.h"
#include "ui/dynamic_grid.h"

// What the screens of this folder have in common.
namespace cardhall::shop {

// Makes the button bring back the lobby in place of that panel.
void BindReturn(const Ref<Node>& button, const char* panel);

// For the state of a recharge or a withdrawal.
Color StatusColor(cs_com_order_status status);

// Puts one shown copy of the template under the parent for each entry, in place of all that was there.
template <class Cell, class Entries, class Fill>
void FillList(const Ref<Node>& parent, const Ref<Cell>& model, const Entries& entries, Fill fill) {
    parent->DestroyChildren();
    for (const auto& entry : entries) fill(*Util::AddShownChild(parent, model), entry);
}

// Sets up a recycling grid with rows as wide as it is.
template <class Row, class Fill>
void FillRows(UIDynamicGrid& grid, const Ref<Row>& model, size_t count, Fill fill) {
    model->node().SetWidth(grid.node().Width());
    grid.Init(count, model, std::move(fill));
}

}  // namespace cardhall::shop
