#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace cardhall {

// The few values that the client remembers from run to run. Every change is on disk at once.
// A missing or damaged file counts as empty; with an empty path nothing is read or written.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
};

}  // namespace cardhall
