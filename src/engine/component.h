#pragma once

#include "engine/node.h"

namespace cardhall {

// What Bind returns: it becomes a Ref to the node, control or component that the field asks for, or a list
// of Refs to the node's children.
class Binding {
public:
    Binding(const Node& root, std::string_view path) : _root(root), _path(path) {}

    template <class T>
    operator Ref<T>() const {
        return &_root.Require<T>(_path);
    }

    template <class T>
    operator std::vector<Ref<T>>() const {
        std::vector<Ref<T>> children;
        for (const Ref<Node>& child : _root.Require(_path).Children())
            children.push_back(&child->Require<T>(""));
        return children;
    }

private:
    const Node& _root;
    std::string_view _path;
};

// Behaviour attached to a node, by Node::Add or by a layout's `script` attribute. Fields bind where they are
// declared:
//
//     Ref<Text> CurrentLabel = Bind("CurrentLabel");
//     std::vector<Ref<Seat>> Seats = Bind("Seats");      // the children of "Seats"
//     float Speed = Settings().Number("speed", 1);
//
// An exception in any callback is logged, and the frame goes on.
class Component : public GestureTarget {
public:
    Component();
    Component(const Component&) = delete;

    Node& node() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Ends this component alone; its node stays.
    void Remove();

protected:
    // The nearest descendant of that name (or path); with no name, the node itself.
    Binding Bind(std::string_view path = {}) const { return {_node, path}; }
    const Attributes& Settings() const { return _node.Settings(); }

    // When the node first becomes active; what lies inside the node is created first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first frame or tick.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    // At the end of the frame, after its routines.
    virtual void OnFrameEnd() {}
    // Fifty times a second of game time.
    virtual void OnTick() {}
    virtual void OnDisable() {}
    // Only if it was created. Everything inside the node is still alive.
    virtual void OnDestroy() {}
    // The application goes to the background (true) or comes back (false).
    virtual void OnPause(bool) {}

private:
    friend class Node;
    friend class Stage;
    friend class InputRouter;

    bool ShouldRun() const { return _enabled && !_ended && _node.IsActiveInScene() && !_node._dying; }
    void Refresh();
    void End();

    Node& _node;
    bool _enabled = true, _created = false, _running = false, _started = false, _ended = false;
};

}  // namespace cardhall
