#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

// The folder of built assets, found from the program's own place.
const std::filesystem::path& AssetRoot();

// The file of an asset such as "Sounds/main_click", if it exists. No name leads outside the asset folder.
std::optional<std::filesystem::path> FindAsset(std::string_view path, std::string_view extension = {});

// The bytes of that file.
std::optional<std::string> ReadAsset(std::string_view path, std::string_view extension = {});

}  // namespace cardhall
