#pragma once

#include <vector>

#include "engine/geometry.h"

namespace cardhall {

// Keeps the part of a convex polygon that lies within a box. `between(from, to, t)` gives the corner a
// fraction `t` of the way along an edge; a corner made by a cut lies on the box's edge exactly. `spare` is
// room to work in.
template <typename Corner, typename Between>
void CutToBox(std::vector<Corner>& polygon, std::vector<Corner>& spare, const Box& box, Between between) {
    // Keeps the part past `limit` on that axis if `side` is 1, short of it if -1.
    const auto cutAt = [&between](const std::vector<Corner>& whole, int axis, float limit, float side,
                                  std::vector<Corner>& kept) {
        kept.clear();
        for (size_t i = 0; i < whole.size(); ++i) {
            const Corner& from = whole[i];
            const Corner& to = whole[(i + 1) % whole.size()];
            const float fromDepth = (from.position[axis] - limit) * side,
                        toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            Corner cut = between(from, to, fromDepth / (fromDepth - toDepth));
            cut.position[axis] = limit;
            kept.push_back(cut);
        }
    };
    for (int axis = 0; axis < 2; ++axis) {
        cutAt(polygon, axis, box.min[axis], 1, spare);
        cutAt(spare, axis, box.max[axis], -1, polygon);
    }
}

}  // namespace cardhall
