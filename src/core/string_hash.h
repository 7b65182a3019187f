#pragma once

#include <cstdint>
#include <string_view>

namespace cardhall::StringHash {

// FNV-1a. Cache files are named by it, so it must be the same in every run and on every machine.
constexpr int32_t get(std::string_view text) {
    uint32_t hash = 2166136261U;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    return static_cast<int32_t>(hash);
}

}  // namespace cardhall::StringHash
