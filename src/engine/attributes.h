#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace cardhall {

// The attributes of one layout element. Every getter answers an absent one with the fallback, and throws
// on one that it cannot read.
class Attributes {
public:
    Attributes() = default;
    Attributes(std::string layout, std::vector<std::pair<std::string, std::string>> values)
        : _layout(std::move(layout)), _values(std::move(values)) {}

    // The layout that the element belongs to.
    const std::string& Layout() const { return _layout; }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    std::vector<std::string> Words(std::string_view name) const;
    std::vector<float> Numbers(std::string_view name) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Number(std::string_view name, float fallback = 0) const;
    // One number stands for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {}) const;
    Margins Sides(std::string_view name) const;
    Color Colour(std::string_view name, Color fallback = Color::White) const;
    // "top-left", "center", "0.5 0" and the like, as fractions of a rectangle.
    Vec2 Spot(std::string_view name, Vec2 fallback = Vec2(0.5f)) const;
    // "x", "y" or "both".
    glm::bvec2 Axes(std::string_view name) const;
    // The place of the value among the choices.
    int Choice(std::string_view name, std::initializer_list<std::string_view> choices,
               int fallback = 0) const;
    // `align` and `valign` together, as fractions of a rectangle.
    Vec2 Alignment(Vec2 fallback = Vec2(0.5f)) const;

private:
    const std::string* Find(std::string_view name) const;
    [[noreturn]] void Refuse(std::string_view name) const;

    std::string _layout;
    std::vector<std::pair<std::string, std::string>> _values;
};

}  // namespace cardhall
