#include "engine/sprite.h"

#include <lz4.h>

#include <deque>
#include <sstream>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/log.h"

namespace cardhall {
namespace {

struct Catalogue {
    std::deque<Sprite> all;
    std::unordered_map<std::string, const Sprite*> byPath;

    Catalogue() {
        std::istringstream index(ReadAsset("Sprites/index.tsv").value_or(""));
        Sprite sprite;
        while (std::getline(index >> std::ws, sprite.set, '\t') && std::getline(index, sprite.name, '\t') &&
               index >> sprite.size.x >> sprite.size.y >> sprite.wholePixelSize.x >>
                   sprite.wholePixelSize.y >> sprite.border.left >> sprite.border.top >>
                   sprite.border.right >> sprite.border.bottom >> sprite.inkCorner.x >> sprite.inkCorner.y >>
                   sprite.pixelSize.x >> sprite.pixelSize.y >> sprite.opaque) {
            byPath[sprite.Path()] = &all.emplace_back(sprite);
        }
    }
};

const Catalogue& Sprites() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

void Sprite::Unpack(Bitmap& rimmed) const {
    rimmed.size = pixelSize + 2;
    rimmed.pixels.resize(size_t(rimmed.size.x) * rimmed.size.y);
    const std::string packed = ReadAsset("Sprites/" + Path(), ".pixels").value_or("");
    const int bytes = static_cast<int>(rimmed.pixels.size() * sizeof(Pixel));
    if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(rimmed.pixels.data()), int(packed.size()),
                            bytes) != bytes) {
        Log::Error("cannot read the sprite {}", Path());
        rimmed = Bitmap(rimmed.size);
    }
}

Box Sprite::Inked() const {
    const Vec2 whole(wholePixelSize);
    const float top = 1 - float(inkCorner.y) / whole.y;
    return {{float(inkCorner.x) / whole.x, top - float(pixelSize.y) / whole.y},
            {float(inkCorner.x + pixelSize.x) / whole.x, top}};
}

Bitmap Sprite::ReadPixels() const {
    Bitmap rimmed;
    Unpack(rimmed);
    // The part lies in the whole as the rimmed part lies one pixel further in.
    Bitmap bitmap = rimmed.Cut(1 - inkCorner, wholePixelSize);
    for (Pixel& pixel : bitmap.pixels) {
        const auto full = [&](uint8_t channel) { return uint8_t(channel * 255 / pixel.a); };
        if (pixel.a != 0) pixel = {full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
    }
    return bitmap;
}

const Sprite* FindSprite(std::string_view path) {
    const auto found = Sprites().byPath.find(std::string(path));
    return found == Sprites().byPath.end() ? nullptr : found->second;
}

std::vector<const Sprite*> SpritesOfSet(std::string_view set) {
    std::vector<const Sprite*> sprites;
    for (const Sprite& sprite : Sprites().all) {
        if (sprite.set == set) sprites.push_back(&sprite);
    }
    return sprites;
}

}  // namespace cardhall
