#pragma once

#include "engine/component.h"

namespace cardhall {

// An amount in large digit pictures, with Indian grouping.
class DigitRow : public Component {
public:
    void InitMoneys(uint64_t amount);

private:
    Ref<Node> Grid = Bind("Grid");
    // A digit with a separator after it, and one without.
    Ref<Node> Item = Bind("Item");
    Ref<Node> Item1 = Bind("Item1");
};

}  // namespace cardhall
