/*
 * Turns a press or drag along a track into a number between two limits, and lays out the filled
 * part and the handle to match. Gestures and SetRange go through SetValue, which tells listeners
 * if the stored value differs after SetValueQuietly has rounded and limited it and placed the
 * parts.
 */
#include "engine/controls/slider.h"

#include <algorithm>

namespace cardhall {

Slider::Slider(const Attributes& attributes)
    : Control(attributes),
      _min(attributes.Number("min")),
      _max(attributes.Number("max", 1)),
      _value(attributes.Number("value", _min)),
      _whole(attributes.Flag("whole")),
      _axis(attributes.Flag("vertical") ? 1 : 0) {}

std::unique_ptr<Node> Slider::CopyAlone() const {
    return std::unique_ptr<Node>(new Slider(*this));
}

void Slider::OnAssembled() {
    Control::OnAssembled();
    // The handle reaches past the track, and can be taken hold of there too.
    if (Node* handle = FindChild("Handle")) handle->SetCatchesPointer(true);
    PlaceParts();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueQuietly(value);
    if (_value != before) Changed.Emit(_value);
}

void Slider::SetValueQuietly(float value) {
    // Rounding comes before the limits, so a whole slider can still rest on a fractional one: with
    // a maximum of 2.5, 2.6 rounds to 3 and ends at 2.5.
    _value = std::min(std::max(_min, _whole ? std::round(value) : value), _max);
    PlaceParts();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

bool Slider::Wants(Gesture kind) const {
    return kind == Gesture::Down || kind == Gesture::Drag;
}

void Slider::OnGesture(const GestureEvent& event) {
    const auto local = WorldPlacement().Reverse(event.position);
    if (!IsInteractable() || !local) return;
    const float along = ((*local - LocalBox().min) / Size())[_axis];
    SetValue(Mix(_min, _max, std::clamp(along, 0.f, 1.f)));
}

void Slider::PlaceParts() {
    const float start = LocalBox().min[_axis];
    const float length = _max > _min ? Size()[_axis] * (_value - _min) / (_max - _min) : 0;
    const auto place = [&](Node& part, float at) {
        Vec2 position = part.LocalPosition();
        position[_axis] = at;
        part.SetLocalPosition(position);
    };
    if (Node* fill = FindChild("Fill")) {
        Vec2 size = fill->Size();
        size[_axis] = length;
        fill->SetSize(size);
        // The pivot's share of the length keeps the near edge at the start. On a track from -100
        // to 100, at a quarter of the range, the length is 50: a fill with pivot 0.5 goes to -75,
        // the handle to -50.
        place(*fill, start + length * fill->Pivot()[_axis]);
    }
    if (Node* handle = FindChild("Handle")) place(*handle, start + length);
}

}  // namespace cardhall
