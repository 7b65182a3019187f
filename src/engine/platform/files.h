#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

// The bytes of a regular file, or nothing when it can't be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes a file, readable by its user only, so that a crash leaves either the old or the new one.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cardhall
