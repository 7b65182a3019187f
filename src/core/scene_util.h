#pragma once

#include "engine/component.h"
#include "engine/timeline.h"

namespace cardhall::Util {

// Puts a new node last under the parent: at the parent's pivot, unturned and unscaled.
Node& AddChild(const Ref<Node>& parent, std::unique_ptr<Node> child);
// An empty node, placed likewise.
Ref<Node> AddChild(const Ref<Node>& parent);

// A copy of a template, placed likewise and active only if the template is. The template may be a
// node, a control or a component, and the copy is of the same kind.
template <class T>
Ref<T> AddChild(const Ref<Node>& parent, const Ref<T>& model) {
    return &AddChild(parent, Ref<Node>(model)->Copy()).template Require<T>("");
}

// The same, and then shown.
template <class T>
Ref<T> AddShownChild(const Ref<Node>& parent, const Ref<T>& model) {
    Ref<T> copy = AddChild(parent, model);
    Ref<Node>(copy)->Show();
    return copy;
}

// A fresh node from the layout of that name, which must exist.
std::unique_ptr<Node> BuildLayout(std::string_view name);

// That layout as a shown child: AddLayout<Card>(hand, "Card").
template <class T = Node>
Ref<T> AddLayout(const Ref<Node>& parent, std::string_view name) {
    Node& child = AddChild(parent, BuildLayout(name));
    child.Show();
    return &child.Require<T>("");
}

// Destroys the children at once, or else when the frame ends.
void ClearChilds(const Ref<Node>& parent, bool immedia = true);

void KillTween(Task& sequence);
// One swell and back; the caller loops or plays it.
Timeline NewIconSequence(const Ref<Node>& icon);

// Widens a node laid out for the narrowest canvas, and moves it out, as far as the canvas is wider.
void SetAdaptive(const Ref<Node>& rectangle);
void SetAdaptiveWidth(const Ref<Node>& rectangle);

}  // namespace cardhall::Util
