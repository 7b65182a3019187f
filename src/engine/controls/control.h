#pragma once

#include "engine/controls/image.h"
#include "engine/signal.h"

namespace cardhall {

// An image that the player can operate. While it is not interactable it still takes pointer hits, does
// nothing with them, and shows its disabled sprite or fades.
class Control : public Image {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

protected:
    explicit Control(std::string name) : Image(std::move(name)) { DrawOnlySprites(); }
    explicit Control(const Attributes& attributes);
    Control(const Control&) = default;

    void OnAssembled() override { ShowPressed(false); }
    void OnActivated(bool) override { ShowPressed(false); }
    void Paint(Painter& painter) override;
    void ShowPressed(bool pressed);

private:
    const Sprite* _disabledSprite = nullptr;
    bool _interactable = true;
};

// A control that gives way under a press and announces the click.
class Button : public Control {
public:
    explicit Button(std::string name = {}) : Control(std::move(name)) {}
    explicit Button(const Attributes& attributes) : Control(attributes) {}

    Signal<> Clicked;

    bool Wants(Gesture kind) const override;
    void OnGesture(const GestureEvent& event) override;

protected:
    Button(const Button&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    virtual void OnClick() { Clicked.Emit(); }
};

}  // namespace cardhall
