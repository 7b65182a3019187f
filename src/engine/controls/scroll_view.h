#pragma once

#include "engine/controls/image.h"
#include "engine/signal.h"
#include "engine/task.h"

namespace cardhall {

// A window onto its descendant "Content", which it moves along one axis by drag and wheel, and which glides
// on after a drag. The content hangs from the top or the left, so its anchored position is how far it has
// moved.
class ScrollView : public Image {
public:
    explicit ScrollView(const Attributes& attributes);

    // The content has moved, by the player or by code.
    Signal<> Scrolled;

    Node& Content() const { return *_content; }
    bool IsHorizontal() const { return _axis == 0; }

    // How far the content has moved from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd();
    // The offset as a fraction of the range: 0 at the top or left.
    float Progress() const { return Range() > 0 ? Offset() / Range() : 0; }

    bool Wants(Gesture kind) const override;
    // Also takes the drags that a listener hands on.
    void OnGesture(const GestureEvent& event) override;

protected:
    ScrollView(const ScrollView& original);

    std::unique_ptr<Node> CopyAlone() const override;
    void OnAssembled() override { _content = Require("Content"); }
    void OnActivated(bool active) override;
    void PaintAbove(Painter& painter) override;

private:
    // Moving the content up or to the left makes the offset grow.
    float Direction() const { return IsHorizontal() ? -1 : 1; }
    void MoveTo(float offset);
    void Glide();

    int _axis;
    std::optional<Color> _bar;
    Ref<Node> _content;
    Task _gliding;
    float _speed = 0, _draggedThisFrame = 0, _announcedOffset = 0;
    bool _dragging = false;
};

}  // namespace cardhall
