#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/server_text.h"

// Slow to compile: include it from .cpp files only.
namespace cardhall {

// Reads the member of that name into `value`; an absent or null member leaves it as it is.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& value) {
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    const auto member = members.find(name);
    if (member != members.end() && !member->second.is_null()) member->second.get_to(value);
}

inline void from_json(const nlohmann::json& object, LanguageJson& text) {
    ReadMember(object, "en", text.en);
    ReadMember(object, "ind", text.ind);
}

namespace Util {

// A record with a from_json, or a list of values. Gives nothing for "null" and for what is no T.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Util
}  // namespace cardhall
