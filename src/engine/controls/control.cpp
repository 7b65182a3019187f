/*
 * Gives player-operated images their pressed and disabled looks, and turns a button's gestures
 * into its click. Assembly, activation, gestures and changes of interactability lead to
 * ShowPressed, which sets scale and fade together from the present state. Painting separately
 * swaps in the disabled sprite.
 */
#include "engine/controls/control.h"

namespace cardhall {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kDisabledAlpha = 0.45f;
// Enough to mute the label on a disabled sprite.
constexpr float kDisabledSpriteAlpha = 0.75f;
// Backdrops and whole rows are buttons too, and would lurch if they gave way.
constexpr float kWidestThatGivesWay = 520;

}  // namespace

Control::Control(const Attributes& attributes)
    : Image(attributes),
      _disabledSprite(FindSprite(attributes.String("disabled-sprite"))),
      _interactable(attributes.Flag("interactable", true)) {
    // With neither a colour nor a sprite nothing is painted; a colour alone still gives a plain
    // rectangle.
    if (!attributes.Has("color")) DrawOnlySprites();
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ShowPressed(false);
}

void Control::ShowPressed(bool pressed) {
    const bool givesWay = pressed && _interactable && Width() <= kWidestThatGivesWay;
    const float disabledAlpha = _disabledSprite ? kDisabledSpriteAlpha : kDisabledAlpha;
    SetFeedback(givesWay ? kPressedScale : 1, _interactable ? 1 : disabledAlpha);
}

void Control::Paint(Painter& painter) {
    if (_interactable || !_disabledSprite) return Image::Paint(painter);
    if (!IsInvisible()) PaintSprite(painter, *_disabledSprite);
}

std::unique_ptr<Node> Button::CopyAlone() const {
    return std::unique_ptr<Node>(new Button(*this));
}

bool Button::Wants(Gesture kind) const {
    return kind == Gesture::Down || kind == Gesture::Up || kind == Gesture::Click;
}

void Button::OnGesture(const GestureEvent& event) {
    // Anything but Down, a Click included, ends the pressed look, and does so before the click
    // handlers run.
    ShowPressed(event.kind == Gesture::Down);
    if (event.kind == Gesture::Click && IsInteractable()) OnClick();
}

}  // namespace cardhall
