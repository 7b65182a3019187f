#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace cardhall {

struct Sprite;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// Pixels row by row, the top row first.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    // A rectangle of it. Whatever lies outside repeats the nearest edge.
    Bitmap Cut(glm::ivec2 corner, glm::ivec2 cutSize) const;
};

// Pixels that can be drawn and written over. What is written waits here until the window takes it.
class Texture {
public:
    struct Patch {
        glm::ivec2 corner;
        Bitmap pixels;
        // In place of pixels: unpacked, with its rim, only when the window takes the patch.
        const Sprite* sprite = nullptr;
    };

    explicit Texture(glm::ivec2 size) : _size(size) {}
    explicit Texture(Bitmap pixels) : _size(pixels.size) { Write({0, 0}, std::move(pixels)); }

    glm::ivec2 Size() const { return _size; }
    // Replaces a rectangle, given by its top left corner.
    void Write(glm::ivec2 corner, Bitmap pixels);
    void Write(glm::ivec2 corner, const Sprite& sprite);
    // Every pixel written is opaque, and they cover it all.
    bool IsOpaque() const { return _opaque; }
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    glm::ivec2 _size;
    std::vector<Patch> _patches;
    bool _opaque = false;
};

}  // namespace cardhall
