/*
 * Turns pointer positions and keys into gestures and sends them to nodes. Pointer calls find the
 * topmost node by HitTest, then climb with Receiver to one that wants the gesture; key calls go
 * straight to the selected node. PointerDown sets the pressed and dragged nodes, PointerMove may
 * turn the press into a drag, and EndPress clears both. Handlers run inside Send and may change
 * the tree, so nodes are looked up before sending and kept as Refs.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {

using enum Gesture;

bool InputRouter::Wants(const Node& node, Gesture kind) {
    return node.Wants(kind) || std::ranges::any_of(node._components, [&](const auto& component) {
               return component->_running && component->Wants(kind);
           });
}

// Relies on the order of the Gesture values: the loop covers Enter to Select, so a node that wants
// just Navigate or Type is not hit.
bool InputRouter::TakesHits(const Node& node) {
    for (int kind = int(Enter); kind <= int(Gesture::Select); ++kind) {
        if (Wants(node, Gesture(kind))) return true;
    }
    return node._state.blocks || node._state.catches;
}

// A node that blocks keeps gestures from its ancestors, as a dialog's body does from the backdrop around it.
Node* InputRouter::Receiver(Node* from, std::initializer_list<Gesture> kinds) {
    for (Node* node = from; node; node = node->Parent()) {
        if (std::ranges::any_of(kinds, [&](Gesture kind) { return Wants(*node, kind); })) return node;
        // Tested after the wants, so a blocking node can still receive the gesture itself.
        if (node->_state.blocks) break;
    }
    return nullptr;
}

Node* InputRouter::HitInside(Node& node, const Placement& outer, Vec2 position) {
    if (!node.IsActive()) return nullptr;
    const Placement placement = outer * node.LocalPlacement();
    const auto isUnderPointer = [&] {
        const auto local = placement.Reverse(position);
        return local && node.LocalBox().Contains(*local);
    };
    if (node.Clips() && !isUnderPointer()) return nullptr;
    // Later children are drawn above earlier ones, so they are tried first, and the node itself
    // after them all. Unless the node clips, a child outside its box can still be hit.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (Node* hit = HitInside(*node.Child(i), placement, position)) return hit;
    }
    return TakesHits(node) && isUnderPointer() ? &node : nullptr;
}

Node* InputRouter::HitTest(Vec2 position) const {
    Stage::Current().Arrange();
    return HitInside(_root, {}, position);
}

void InputRouter::Send(Ref<Node> node, Gesture kind, Vec2 delta, std::string text) const {
    if (!node) return;
    const GestureEvent event{kind, _position, delta, std::move(text)};
    // Collected before the first handler runs, because a handler may add components or destroy the
    // node. Each target is tested again just before its turn.
    std::vector<Ref<GestureTarget>> targets{node};
    for (const auto& component : node->_components) {
        if (component->_running) targets.emplace_back(component.get());
    }
    for (const Ref<GestureTarget>& target : targets) {
        if (target && target->Wants(kind))
            Log::Guarded("an input handler", [&] { target->OnGesture(event); });
    }
}

void InputRouter::Hover(Node* hit) {
    std::vector<Ref<Node>> under;
    for (Node* node = hit; node; node = node->Parent()) under.emplace_back(node);
    // Nodes in both chains hear nothing: moving from child B to child C of the same parent sends
    // Exit to B and Enter to C.
    const auto before = std::exchange(_hovered, under);
    for (const Ref<Node>& node : before) {
        if (std::ranges::find(under, node) == under.end()) Send(node, Exit);
    }
    for (const Ref<Node>& node : under) {
        if (std::ranges::find(before, node) == before.end()) Send(node, Enter);
    }
}

void InputRouter::PointerDown(Vec2 position) {
    Release();
    // Comes before _held is set, so the jump to the new position updates hovering but cannot count
    // as a drag.
    PointerMove(position);
    _held = true;
    _pressedAt = position;

    // Tested afresh, since the Enter and Exit handlers may have changed the scene.
    Node* hit = HitTest(position);
    _pressed = Receiver(hit, {Down, Up, Click});
    _dragged = Receiver(hit, {BeginDrag, Drag, EndDrag});
    Select(Receiver(hit, {Gesture::Select, Deselect, WhileSelected, Navigate, Submit, Cancel}));
    Send(_pressed, Down);
    Send(_dragged, MayDrag);
}

void InputRouter::PointerMove(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    Hover(HitTest(position));
    if (!_held || !_dragged || delta == Vec2(0)) return;

    if (!_dragging) {
        // With a press at (100, 100), moving to (105, 105) is about 7.1 units and still a press;
        // (106, 106) is about 8.5 and starts the drag.
        if (glm::distance(position, _pressedAt) < kDragThreshold) return;
        _dragging = true;
        // An Up without a Click: once an ancestor takes over the drag, the pressed node is
        // forgotten.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), Up);
        Send(_dragged, BeginDrag, delta);
    }
    // Tested again because the BeginDrag handler may have released, hidden or destroyed the node.
    if (_dragged && _dragged->IsActiveInScene()) Send(_dragged, Drag, delta);
}

void InputRouter::PointerUp(Vec2 position) {
    PointerMove(position);
    EndPress(HitTest(position));
}

void InputRouter::Release() {
    EndPress(nullptr);
}

void InputRouter::EndPress(Node* releasedOn) {
    // Clearing _held first keeps a handler that calls Release from ending the same press twice.
    if (!std::exchange(_held, false)) return;
    const Ref<Node> pressed = std::exchange(_pressed, nullptr);
    const Ref<Node> dragged = std::exchange(_dragged, nullptr);
    const bool stayedOnIt = pressed && Receiver(releasedOn, {Down, Up, Click}) == pressed.Get();
    const Ref<Node> dropTarget = Receiver(releasedOn, {Drop});

    Send(pressed, Up);
    if (std::exchange(_dragging, false)) {
        Send(dropTarget, Drop);
        Send(dragged, EndDrag);
    } else if (stayedOnIt) {
        Send(pressed, Click);
    }
}

void InputRouter::Wheel(Vec2 notches) {
    Send(Receiver(HitTest(_position), {Gesture::Wheel}), Gesture::Wheel, notches);
}

void InputRouter::Press(Key key) {
    switch (key) {
        case Key::Left: return Send(_selected, Navigate, {-1, 0});
        case Key::Right: return Send(_selected, Navigate, {1, 0});
        case Key::Up: return Send(_selected, Navigate, {0, 1});
        case Key::Down: return Send(_selected, Navigate, {0, -1});
        case Key::Enter: return Send(_selected, Submit);
        case Key::Escape: return Send(_selected, Cancel);
        case Key::Backspace: return Send(_selected, Erase, {-1, 0});
        case Key::Delete: return Send(_selected, Erase, {1, 0});
    }
}

void InputRouter::Type(std::string text) {
    Send(_selected, Gesture::Type, {}, std::move(text));
}

void InputRouter::Frame() {
    // A hidden node loses the selection here and still hears Deselect.
    if (_selected && !_selected->IsActiveInScene()) Select(nullptr);
    Send(_selected, WhileSelected);
}

void InputRouter::Select(const Ref<Node>& node) {
    if (node == _selected) return;
    // _selected already holds the new node when Deselect is handled.
    Send(std::exchange(_selected, node), Deselect);
    Send(node, Gesture::Select);
}

}  // namespace cardhall
