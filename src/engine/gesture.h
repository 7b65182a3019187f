#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace cardhall {

enum class Gesture {
    // From the pointer.
    Enter,
    Exit,
    Down,
    Up,
    Click,
    MayDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Wheel,
    // To the selected node.
    Select,
    Deselect,
    WhileSelected,
    Navigate,
    Submit,
    Cancel,
    Type,
    Erase,
};

struct GestureEvent {
    Gesture kind = Gesture::Click;
    // The pointer, in canvas units.
    Vec2 position{};
    // The movement of a drag, the notches of the wheel, or the direction of a key.
    Vec2 delta{};
    // What was typed.
    std::string text;
};

// A node or component, as far as input is concerned. A gesture goes to the node under the pointer or to its
// nearest ancestor that wants it; a node that wants nothing lets the pointer through.
class GestureTarget : public Tracked {
public:
    virtual bool Wants(Gesture) const { return false; }
    virtual void OnGesture(const GestureEvent&) {}
};

}  // namespace cardhall
