#pragma once

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/attributes.h"
#include "engine/gesture.h"

namespace cardhall {

class Component;
class Painter;

// A named rectangle in the scene: it holds children, drawn in order above it, and components. The controls
// are kinds of node. Positions are canvas units with y up; angles are degrees, applied in the order z, x, y.
class Node : public GestureTarget {
public:
    explicit Node(std::string name = {});
    explicit Node(const Attributes& attributes);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down to here, joined by '/'.
    std::string Path() const;
    // What the layout says of this node.
    const Attributes& Settings() const { return *_settings; }

    // The tree.

    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Null outside the range.
    Node* Child(int index) const;
    // A snapshot, so the caller may move or destroy children while walking it.
    std::vector<Ref<Node>> Children() const;
    Node* FindChild(std::string_view name) const;
    // Each name of the path is the nearest descendant of that name, active or not.
    Node* Find(std::string_view path) const;
    // The node at the path, or its component, as a T. Throws if there is none, naming layout and node.
    template <class T = Node>
    T& Require(std::string_view path) const;
    // Whether this is that node or lies inside it.
    bool IsWithin(const Node& ancestor) const;

    // Makes the node the last child. Its components are created now if it becomes active.
    Ref<Node> Adopt(std::unique_ptr<Node> child);
    template <class T = Node, class... Args>
    T& AddChild(Args&&... args);
    // A copy of this node and all inside it, as they stand, with its layout's components bound afresh.
    std::unique_ptr<Node> Copy() const;

    enum class Keep { Local, World };
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    // An index past the end means last.
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(INT32_MAX); }

    // Runs the destruction handlers and detaches the node at once; its memory goes when the frame ends.
    void Destroy();
    void DestroyAtFrameEnd();
    void DestroyChildren();

    // Activation.

    bool IsActive() const { return _state.active; }
    // Active, as are all its ancestors.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args);
    // This node as a T, or its first component that is one; null otherwise.
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd();
    // As Get, searching this node and then all inside it.
    template <class T>
    T* GetInside() const;

    // Placement.

    // The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const { return _state.offset; }
    void SetAnchoredPosition(Vec2 position);
    // The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _state.offset; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    // The pivot on the canvas, whose origin is bottom left.
    Vec2 Position() const { return WorldPlacement().origin; }
    void SetPosition(Vec2 position);

    Vec2 LocalScale() const { return _state.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    Vec2 WorldScale() const;

    // Angles read back between 0 and 360.
    Vec3 LocalRotation() const;
    void SetLocalRotation(Vec3 degrees);
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    Vec2 Pivot() const { return _state.pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchor(Vec2 anchor);

    // The rectangle around the pivot, in the node's own units.
    Box LocalBox() const;
    Box WorldBox() const { return WorldPlacement().Apply(LocalBox()); }
    Placement LocalPlacement() const { return {_state.basis, LocalPosition()}; }
    Placement WorldPlacement() const;

    // Appearance.

    // Fades the node with everything inside it.
    float GroupAlpha() const { return _state.alpha; }
    void SetGroupAlpha(float alpha);
    bool Clips() const { return _state.clips; }
    // Takes pointer hits though nothing here wants them, and keeps them from its ancestors.
    void SetBlocks(bool blocks) { _state.blocks = blocks; }
    // Takes pointer hits on behalf of its ancestors.
    void SetCatchesPointer(bool catches) { _state.catches = catches; }

    // Rows, columns and grids settle before the frame is drawn; this settles those inside the node now.
    void ArrangeNow();

protected:
    Node(const Node& original);

    // Tells the stage that the picture is out of date.
    void Redraw() const;
    void SetClips(bool clips) { _state.clips = clips; }
    // How a control shows that it is pressed or disabled, without touching what its owner has set.
    void SetFeedback(float scale, float alpha);
    void ArrangeLater();
    bool IsFloating() const { return _state.floating; }

    virtual std::unique_ptr<Node> CopyAlone() const;
    // The children exist now, after building or copying.
    virtual void OnAssembled() {}
    virtual void OnActivated(bool) {}
    virtual void OnResized() {}
    // A child came, went, or changed its size, order or activation.
    virtual void OnChildrenChanged() {}
    virtual void Arrange() {}
    virtual void Paint(Painter&) {}
    virtual void PaintAbove(Painter&) {}

private:
    friend class Blueprint;
    friend class Component;
    friend class InputRouter;
    friend class LayoutGroup;
    friend class Painter;
    friend class Stage;

    // All that a copy takes over.
    struct State {
        Vec2 anchor{0.5f}, pivot{0.5f}, offset{}, scale{1};
        // On a stretched axis, what is added to the parent's size.
        Vec2 size{};
        glm::bvec2 stretch{false};
        glm::quat rotation{1, 0, 0, 0};
        glm::mat3 basis{1};
        float alpha = 1;
        bool active = true, clips = false, blocks = false, catches = false, floating = false;
    };

    // Names the node whose component is being constructed, so that its fields can bind.
    struct Attaching {
        explicit Attaching(Node& node) : outer(current) { current = &node; }
        ~Attaching() { current = outer; }
        Node* outer;
        static inline Node* current = nullptr;
    };

    void Assemble();
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void Insert(std::unique_ptr<Node> child);
    void RefreshActivation();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    void CollectInside(std::vector<Ref<Node>>& nodes);
    void SpreadResize();
    void TellParent();
    void UpdateBasis();
    void SetWorldTurn(const glm::quat& turn);
    Vec2 AnchorPoint() const;
    Vec2 StretchedSize() const;
    glm::quat WorldTurn() const;
    [[noreturn]] void ThrowMissing(std::string_view path, bool wrongKind) const;

    static inline const Attributes kNoSettings;

    std::string _name;
    const Attributes* _settings = &kNoSettings;
    State _state;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    float _feedbackScale = 1, _feedbackAlpha = 1;
    bool _isRoot = false, _activeInScene = false, _dying = false, _awaitsArranging = false;
};

template <class T>
T& Node::Require(std::string_view path) const {
    const Node* node = Find(path);
    T* found = node ? node->Get<T>() : nullptr;
    if (!found) ThrowMissing(path, node != nullptr);
    return *found;
}

template <class T, class... Args>
T& Node::AddChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *child;
    Adopt(std::move(child));
    return added;
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    std::unique_ptr<T> component;
    {
        const Attaching scope(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* Node::Get() const {
    if constexpr (std::derived_from<T, Node>) {
        return dynamic_cast<T*>(const_cast<Node*>(this));
    } else {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
}

template <class T>
T& Node::GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T>
T* Node::GetInside() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : _children) {
        if (T* found = child->GetInside<T>()) return found;
    }
    return nullptr;
}

}  // namespace cardhall
