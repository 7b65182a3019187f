#pragma once

#include "engine/node.h"

namespace cardhall {

// A node that draws something in a colour.
class Graphic : public Node {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        if (std::exchange(_color, color) != color) Redraw();
    }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    // Switches its own drawing off and on; its children and components are not touched.
    bool IsDrawn() const { return _drawn; }
    void SetDrawn(bool drawn) {
        if (std::exchange(_drawn, drawn) != drawn) Redraw();
    }

protected:
    explicit Graphic(std::string name) : Node(std::move(name)) {}
    explicit Graphic(const Attributes& attributes) : Node(attributes), _color(attributes.Colour("color")) {}
    Graphic(const Graphic&) = default;

    bool IsInvisible() const { return !_drawn || _color.a <= 0; }

private:
    Color _color;
    bool _drawn = true;
};

}  // namespace cardhall
