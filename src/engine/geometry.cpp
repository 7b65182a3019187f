/*
 * Reads colours from layout text, and carries boxes and points between a node's rectangle and the
 * canvas.
 */
#include "engine/geometry.h"

#include <charconv>

namespace cardhall {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {{"white", White},   {"black", Black},
                                                                    {"red", Red},       {"green", Green},
                                                                    {"yellow", Yellow}, {"grey", Grey}};
    for (const auto& [name, color] : kNamed) {
        if (text == name) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so ending early means a malformed
    // colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#ff000080" splits into 0xff0000 and an opacity of 128 / 255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 0xff) / 255.f);
}

Box Placement::Apply(const Box& box) const {
    const Vec2 center = Apply(box.Center());
    const Vec2 half = box.Size() * 0.5f;
    // Each axis adds its reach whatever its sign: a 100 by 20 box turned a quarter reaches 10
    // sideways and 50 up.
    const Vec2 reach = glm::abs(Vec2(basis[0]) * half.x) + glm::abs(Vec2(basis[1]) * half.y);
    return {center - reach, center + reach};
}

std::optional<Vec2> Placement::Reverse(Vec2 p) const {
    const glm::mat2 flat(basis);
    if (std::abs(glm::determinant(flat)) < 1e-7f) return std::nullopt;
    return glm::inverse(flat) * (p - origin);
}

}  // namespace cardhall
