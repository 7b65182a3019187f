#pragma once

#include "engine/node.h"

namespace cardhall {

enum class Key { Left, Right, Up, Down, Enter, Escape, Backspace, Delete };

// Turns the pointer (mouse or finger) and the keys into gestures on nodes. Positions are canvas units.
class InputRouter {
public:
    // A press that moves this far becomes a drag, if anything under it wants one.
    static constexpr float kDragThreshold = 8;

    explicit InputRouter(Node& root) : _root(root) {}

    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // Lets go of a press without a click.
    void Release();
    void Wheel(Vec2 notches);
    void Press(Key key);
    void Type(std::string text);
    void Frame();

    bool IsPointerHeld() const { return _held; }
    Vec2 PointerPosition() const { return _position; }
    // The topmost node at that point that takes pointer hits.
    Node* HitTest(Vec2 position) const;

    Node* Selected() const { return _selected.Get(); }
    void Select(const Ref<Node>& node);
    bool ExpectsTyping() const { return _selected && Wants(*_selected, Gesture::Type); }

private:
    static bool Wants(const Node& node, Gesture kind);
    static bool TakesHits(const Node& node);
    static Node* Receiver(Node* from, std::initializer_list<Gesture> kinds);
    static Node* HitInside(Node& node, const Placement& outer, Vec2 position);

    void Send(Ref<Node> node, Gesture kind, Vec2 delta = {}, std::string text = {}) const;
    void Hover(Node* hit);
    void EndPress(Node* releasedOn);

    Node& _root;
    Vec2 _position{}, _pressedAt{};
    bool _held = false, _dragging = false;
    Ref<Node> _pressed, _dragged, _selected;
    std::vector<Ref<Node>> _hovered;
};

}  // namespace cardhall
