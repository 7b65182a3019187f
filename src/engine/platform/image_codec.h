#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace cardhall {

// Reads a PNG or JPEG. None if it is neither, is damaged, or claims more pixels on a side than allowed;
// the claim is checked before anything is decoded.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int longestSide = 4096);

// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace cardhall
