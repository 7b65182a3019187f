/*
 * Keeps integers and strings in a map filled once from a JSON file, answers reads from it alone,
 * and rewrites the whole file when a value changes.
 */
#include "engine/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/platform/files.h"

namespace cardhall {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    // With exceptions off, bad text parses to a discarded value, which is no object.
    const json stored = json::parse(ReadWholeFile(_file).value_or(""), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items()) {
        // Other kinds, such as 1.5 or true, are skipped, so the next save drops them.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = _values.find(key);
    // Null also when the key holds the other type: GetInt on a stored "7" gives the fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    const auto found = _values.find(key);
    // The variant compares types too, so 1 and "1" differ.
    if (found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    if (!_file.empty()) Save();
}

void Preferences::Save() const {
    json stored = json::object();
    for (const auto& [key, value] : _values) {
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    // Invalid UTF-8 in a string is replaced here, where the default handler would throw.
    const std::string text = stored.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (!ReplaceFile(_file, text)) Log::Warning("can't save the preferences in {}", _file.string());
}

}  // namespace cardhall
