#include "engine/sprite.h"

#include <deque>
#include <sstream>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/platform/image_codec.h"

namespace cardhall {
namespace {

struct Catalogue {
    std::deque<Sprite> all;
    std::unordered_map<std::string, const Sprite*> byPath;

    Catalogue() {
        std::istringstream index(ReadAsset("Sprites/index.tsv").value_or(""));
        Sprite sprite;
        while (std::getline(index >> std::ws, sprite.set, '\t') && std::getline(index, sprite.name, '\t') &&
               index >> sprite.size.x >> sprite.size.y >> sprite.pixelSize.x >> sprite.pixelSize.y >>
                   sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom) {
            byPath[sprite.Path()] = &all.emplace_back(sprite);
        }
    }
};

const Catalogue& Sprites() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

Bitmap Sprite::ReadPixels() const {
    auto pixels = DecodeImage(ReadAsset("Sprites/" + Path(), ".png").value_or(""));
    if (pixels && pixels->size == pixelSize) return std::move(*pixels);
    Log::Error("cannot read the sprite {}", Path());
    return Bitmap(pixelSize);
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
