#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

class Blueprint;

// The built-in assets by kind and name. A missing one gives nothing.
namespace ResourceManager {

const Blueprint* LoadPrefab(std::string_view name);
// The bytes of a table file.
std::optional<std::string> LoadAsset(std::string_view name);
// The file of a sound clip.
std::optional<std::filesystem::path> LoadAudio(std::string_view name);

}  // namespace ResourceManager
}  // namespace cardhall
