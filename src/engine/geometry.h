#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace cardhall {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    // From "#rrggbb", "#rrggbbaa" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;

    static const Color White, Clear, Black, Red, Green, Yellow, Grey;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Clear{1, 1, 1, 0};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};

// The value a fraction `t` of the way from one to the other; exactly `to` at 1.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

// An upright rectangle; `min` is its bottom left corner.
struct Box {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The point at these fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& other) const { return !Intersection(other).IsEmpty(); }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Shrink(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

// Carries a node's flat rectangle through turns about all three axes onto the flat canvas.
struct Placement {
    glm::mat3 basis{1};
    Vec2 origin{};

    Vec2 Apply(Vec2 p) const { return origin + Vec2(basis[0]) * p.x + Vec2(basis[1]) * p.y; }
    // The upright box around the carried one.
    Box Apply(const Box& box) const;
    // None while the rectangle is seen edge-on or has no extent.
    std::optional<Vec2> Reverse(Vec2 p) const;
    Placement operator*(const Placement& inner) const { return {basis * inner.basis, Apply(inner.origin)}; }
};

}  // namespace cardhall
