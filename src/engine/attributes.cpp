/*
 * Reads typed values out of the text attributes of a layout element. Numbers splits the text with
 * Words and feeds Number, Pair and Sides, while Choice turns a word into its index and feeds Flag,
 * Axes, Spot and Alignment. A value that does not fit goes to Refuse, which throws with the
 * layout, node and attribute in its message.
 */
#include "engine/attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace cardhall {

const std::string* Attributes::Find(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        // The first of two attributes with the same name wins.
        if (key == name) return &value;
    }
    return nullptr;
}

void Attributes::Refuse(std::string_view name) const {
    throw std::runtime_error(fmt::format("layout {}, node {}: cannot read {}=\"{}\"", _layout, String("name"),
                                         name, String(name)));
}

std::string Attributes::String(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
    std::vector<std::string> words;
    const std::string* value = Find(name);
    if (!value) return words;
    // With " a  b", start is 1, end 2 and the next start 4. There end is npos, so substr takes the
    // rest, and the search from npos ends the loop.
    for (size_t start = value->find_first_not_of(' '); start != std::string::npos;) {
        const size_t end = value->find(' ', start);
        words.push_back(value->substr(start, end - start));
        start = value->find_first_not_of(' ', end);
    }
    return words;
}

std::vector<float> Attributes::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(name)) {
        const char* end = word.data() + word.size();
        // The whole word must be used up: "1.5x" stops at the x and "+1" at its first character,
        // so both are refused.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) Refuse(name);
    }
    return numbers;
}

bool Attributes::Flag(std::string_view name, bool fallback) const {
    return Choice(name, {"false", "true"}, fallback) == 1;
}

int Attributes::Int(std::string_view name, int fallback) const {
    // The cast cuts a fraction off toward zero, so "2.7" gives 2.
    return Has(name) ? static_cast<int>(Number(name)) : fallback;
}

float Attributes::Number(std::string_view name, float fallback) const {
    const auto numbers = Numbers(name);
    if (numbers.size() > 1) Refuse(name);
    return numbers.empty() ? fallback : numbers[0];
}

Vec2 Attributes::Pair(std::string_view name, Vec2 fallback) const {
    const auto numbers = Numbers(name);
    if (numbers.size() > 2) Refuse(name);
    // With one number, front and back are the same element, so "5" gives (5, 5).
    return numbers.empty() ? fallback : Vec2(numbers.front(), numbers.back());
}

Margins Attributes::Sides(std::string_view name) const {
    const auto n = Numbers(name);
    switch (n.size()) {
        case 0: return {};
        case 1: return {n[0], n[0], n[0], n[0]};
        case 4: return {n[0], n[1], n[2], n[3]};
        // Refuse does not return, so two or three numbers need no value here.
        default: Refuse(name);
    }
}

Color Attributes::Colour(std::string_view name, Color fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    const auto color = Color::Parse(*value);
    if (!color) Refuse(name);
    return *color;
}

Vec2 Attributes::Spot(std::string_view name, Vec2 fallback) const {
    const std::string* value = Find(name);
    // A digit anywhere means numbers; without one the value must be one of the nine words below.
    if (!value || value->find_first_of("0123456789") != std::string::npos) return Pair(name, fallback);
    const int cell = Choice(name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right",
                                   "top-left", "top", "top-right"});
    // The words run in rows of three from the bottom left, so the index gives column and row:
    // "left" is 3, which makes (0, 1) and then (0, 0.5), and "top-right" is 8, which makes (1, 1).
    return Vec2(cell % 3, cell / 3) * 0.5f;
}

glm::bvec2 Attributes::Axes(std::string_view name) const {
    // The order makes the index a bit mask, 1 for x and 2 for y, so "both" is 3 and sets the two.
    const int bits = Choice(name, {"none", "x", "y", "both"});
    return {(bits & 1) != 0, (bits & 2) != 0};
}

int Attributes::Choice(std::string_view name, std::initializer_list<std::string_view> choices,
                       int fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    // The match is exact, so "Left" is refused where "left" is listed.
    const auto* found = std::ranges::find(choices, *value);
    if (found == choices.end()) Refuse(name);
    return static_cast<int>(found - choices.begin());
}

Vec2 Attributes::Alignment(Vec2 fallback) const {
    // Fractions of 0, 0.5 and 1 become the indices 0, 1 and 2, so an absent attribute keeps its
    // own part of the fallback: (0.5, 1) stands for center and top.
    const glm::ivec2 halves(fallback * 2.f);
    return 0.5f * Vec2(Choice("align", {"left", "center", "right"}, halves.x),
                       Choice("valign", {"bottom", "middle", "top"}, halves.y));
}

}  // namespace cardhall
