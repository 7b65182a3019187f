/*
 * Keeps the tree of nodes: ownership, order, activation and destruction. A parent owns its
 * children and components; Insert and Detach move that ownership, and Adopt and SetParent then
 * bring the activation up to date. Activation and destruction first walk the subtree to set flags
 * and collect Refs, and call the components afterwards. Once _dying is set, a node refuses moves
 * and activation changes, and whatever is added to it is destroyed too.
 */
#include "engine/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/component.h"
#include "engine/layout.h"
#include "engine/stage.h"

namespace cardhall {

Node::Node(std::string name) : _name(std::move(name)) {}

// Keeps a pointer to the attributes, which must outlive the node and its copies.
Node::Node(const Attributes& attributes) : _name(attributes.String("name")), _settings(&attributes) {
    _state.anchor = attributes.Spot("anchor");
    _state.pivot = attributes.Spot("pivot");
    _state.offset = attributes.Pair("at");
    _state.size = attributes.Pair("size");
    _state.scale = attributes.Pair("scale", Vec2(1));
    _state.stretch = attributes.Axes("stretch");
    _state.alpha = attributes.Number("alpha", 1);
    _state.active = attributes.Flag("active", true);
    _state.clips = attributes.Flag("clip");
    _state.blocks = attributes.Flag("blocks");
    _state.floating = attributes.Flag("floating");

    // A stretched axis hangs from the same spot of the parent as its own pivot.
    const Margins inset = attributes.Sides("inset");
    const Vec2 before(inset.left, inset.bottom);
    for (int axis = 0; axis < 2; ++axis) {
        if (!_state.stretch[axis]) continue;
        _state.anchor[axis] = _state.pivot[axis];
        // With insets of 10 left and 30 right and a pivot of 0.5, the size is -40 and the offset
        // 10 - 40 * 0.5 = -10. In a parent 200 wide that spans 10 to 170.
        _state.size[axis] = -inset.Total()[axis];
        _state.offset[axis] += before[axis] + _state.size[axis] * _state.pivot[axis];
    }

    auto angles = attributes.Numbers("rotate");
    // Missing angles are filled with zeros in front, so a single number, say 45, becomes (0, 0,
    // 45), a turn about z.
    angles.insert(angles.begin(), 3 - std::min<size_t>(angles.size(), 3), 0);
    SetLocalRotation({angles[0], angles[1], angles[2]});
}

// Takes no parent, children or components: the copy starts detached and inactive in the scene.
Node::Node(const Node& original)
    : GestureTarget(original),
      _name(original._name),
      _settings(original._settings),
      _state(original._state) {}

// Defined here because the header only declares Component, and deleting the components needs the
// full type.
Node::~Node() = default;

std::string Node::Path() const {
    const std::string above = _parent && !_parent->_isRoot ? _parent->Path() : "";
    // The root and nameless nodes leave no trace: "Menu", a nameless node and "Ok" give "Menu/Ok".
    return above.empty() || _name.empty() ? above + _name : above + '/' + _name;
}

Node* Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Node* Node::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);

    // Searches breadth first, so a shallower match wins. The rest of the path is then sought
    // inside that first match alone, even if another node of the same name would contain it.
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (const Node* found = queue[next]->FindChild(path.substr(0, slash))) return found->Find(rest);
        for (const auto& child : queue[next]->_children) queue.push_back(child.get());
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view path, bool wrongKind) const {
    throw std::logic_error(fmt::format("layout {}: node \"{}\" in \"{}\" is {}", _settings->Layout(), path,
                                       _name, wrongKind ? "of another kind" : "missing"));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
    Node& added = *child;
    Insert(std::move(child));
    // Destroy has already collected its nodes by now and would miss this one.
    if (_dying) {
        added.Destroy();
    } else {
        added.RefreshActivation();
    }
    return added;
}

void Node::Insert(std::unique_ptr<Node> child) {
    Node& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    // A stretched size depends on the parent, so it changes with the new one.
    if (glm::any(added._state.stretch)) added.SpreadResize();
    added.TellParent();
}

// Needs a parent, which SetParent and Destroy check beforehand. _activeInScene keeps its old value
// until the caller updates it.
std::unique_ptr<Node> Node::Detach() {
    Redraw();
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    std::exchange(_parent, nullptr)->OnChildrenChanged();
    return self;
}

std::unique_ptr<Node> Node::CopyAlone() const {
    // The copy constructor is protected, so make_unique could not reach it.
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::Copy() const {
    std::unique_ptr<Node> copy = CopyAlone();
    for (const auto& child : _children) copy->Insert(child->Copy());
    // Components are not copied; those named in the layout are created anew, once the children are
    // in place.
    copy->Assemble();
    return copy;
}

void Node::Assemble() {
    OnAssembled();
    for (const std::string& script : _settings->Words("script")) Scripts::Attach(script, *this);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    if (_dying) {
        added.MarkDestroyed();
    } else {
        added.Refresh();
    }
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    if (_dying || parent.Get() == _parent) return;
    if (parent->_dying) return Destroy();
    // Refuses a node without a parent, the root included, and a move into the node's own subtree,
    // which would form a loop.
    if (!_parent || parent->IsWithin(*this)) throw std::logic_error("node " + _name + " cannot move there");

    // Read before the move, as these values follow from the old parent.
    const Vec2 position = Position(), local = LocalPosition(), scale = WorldScale(), size = Size();
    const glm::quat turn = WorldTurn();
    parent->Insert(Detach());
    if (keep == Keep::World) {
        const Vec2 outer = parent->WorldScale();
        // A parent scaled to zero on either axis cannot be divided out, so the local scale stays.
        // Otherwise a world scale of 2 under a parent of 0.5 becomes 4.
        if (outer.x != 0 && outer.y != 0) SetScale(scale / outer);
        SetWorldTurn(turn);
        SetSize(size);
        SetPosition(position);
    } else {
        SetLocalPosition(local);
    }
    RefreshActivation();
    // RefreshActivation redraws only nodes whose state changed, so a move between two active
    // parents needs this.
    Redraw();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    if (from < to) {
        // The others keep their order: moving the first of A B C D to index 2 gives B C A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    TellParent();
    Redraw();
}

void Node::CollectInside(std::vector<Ref<Node>>& nodes) {
    nodes.emplace_back(this);
    for (const auto& child : _children) child->CollectInside(nodes);
}

void Node::Destroy() {
    if (_dying) return;
    std::vector<Ref<Node>> nodes;
    CollectInside(nodes);
    std::vector<Ref<Component>> components;
    for (const Ref<Node>& node : nodes) {
        // Set on the whole subtree before any handler runs, so a nested Destroy returns at once.
        node->_dying = true;
        for (const auto& component : node->_components) components.emplace_back(component.get());
    }

    // Detached first, so that no handler finds the node again; marked last, so that they can still use it.
    if (_parent) Stage::Current().FreeAtFrameEnd(Detach());
    for (const Ref<Component>& component : components) component->End();
    for (const Ref<Component>& component : components) component->MarkDestroyed();
    for (const Ref<Node>& node : nodes) {
        node->_activeInScene = false;
        node->MarkDestroyed();
    }
}

void Node::DestroyAtFrameEnd() {
    Stage::Current().DestroyAtFrameEnd(*this);
}

// Destroy detaches the child, so the front is a new one each time. Handlers may add or remove
// siblings meanwhile, which would upset an iterator.
void Node::DestroyChildren() {
    while (!_dying && !_children.empty()) _children.front()->Destroy();
}

void Node::SetActive(bool active) {
    if (_state.active == active || _dying) return;
    // Must precede RefreshActivation: once hidden, the node no longer counts as active and Redraw
    // would do nothing.
    Redraw();
    _state.active = active;
    TellParent();
    RefreshActivation();
}

void Node::RefreshActivation() {
    std::vector<Ref<Component>> affected;
    // The flags of the whole subtree are settled before any component reacts. A component may
    // destroy others, hence the test of each Ref.
    UpdateActiveFlags(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool active = _state.active && (_isRoot || (_parent && _parent->_activeInScene));
    // The children's flags build on this one, so if it stays the same nothing below needs a visit.
    if (active == _activeInScene) return;
    _activeInScene = active;
    Redraw();
    OnActivated(active);
    for (const auto& child : _children) child->UpdateActiveFlags(affected);
    // Added after the children's, so components deeper in the tree are refreshed first.
    for (const auto& component : _components) affected.emplace_back(component.get());
}

void Node::SetGroupAlpha(float alpha) {
    if (std::exchange(_state.alpha, alpha) != alpha) Redraw();
}

void Node::SetFeedback(float scale, float alpha) {
    if (_feedbackScale != scale || _feedbackAlpha != alpha) Redraw();
    _feedbackScale = scale;
    _feedbackAlpha = alpha;
}

void Node::Redraw() const {
    if (_activeInScene) Stage::Current().Redraw();
}

void Node::TellParent() {
    if (_parent) _parent->OnChildrenChanged();
}

void Node::ArrangeLater() {
    // The flag puts the node in the stage's queue once, however many changes arrive before it is
    // arranged.
    if (!std::exchange(_awaitsArranging, true)) Stage::Current().ArrangeLater(*this);
}

void Node::ArrangeNow() {
    // Children settle first, since their sizes can affect how this node arranges them.
    for (const auto& child : _children) child->ArrangeNow();
    if (!_awaitsArranging) return;
    Arrange();
    // Cleared last, so that changes made by Arrange itself do not queue the node again.
    _awaitsArranging = false;
}

}  // namespace cardhall
