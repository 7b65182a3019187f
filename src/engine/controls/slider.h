#pragma once

#include "engine/controls/control.h"

namespace cardhall {

// A value chosen along a track. Its child "Fill" is stretched from the start to the value, and its child
// "Handle" stands at the value.
class Slider : public Control {
public:
    explicit Slider(const Attributes& attributes);

    // Only when the value really changes.
    Signal<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueQuietly(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    bool Wants(Gesture kind) const override;
    void OnGesture(const GestureEvent& event) override;

protected:
    Slider(const Slider&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void OnAssembled() override;
    void OnResized() override { PlaceParts(); }

private:
    void PlaceParts();

    float _min, _max, _value;
    bool _whole;
    int _axis;
};

}  // namespace cardhall
