/*
 * Reads the index of sprites once, on first use, and unpacks their pixels from files when asked.
 * FindSprite and SpritesOfSet search the catalogue made from the index. Pixels come through
 * UnpackBands, a band of rows at a time. Unpack puts the bands together into the rimmed part, and
 * ReadPixels makes the full-sized picture from that.
 */
#include "engine/sprite.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/log.h"

namespace cardhall {
namespace {

struct Catalogue {
    // A deque, since adding at its end leaves the earlier sprites where they are, and `byPath`
    // points at them.
    std::deque<Sprite> all;
    std::unordered_map<std::string, const Sprite*> byPath;

    Catalogue() {
        std::istringstream index(ReadAsset("Sprites/index.tsv").value_or(""));
        Sprite sprite;
        // Set and name run up to a tab, so they may hold spaces. The first entry that does not
        // parse ends the reading, and a missing index leaves the catalogue empty.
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

// Each band of rows is a block of its own, after its length, least byte first.
constexpr int kBandRows = 32;

bool ReadBand(std::istream& stream, std::string& packed, Bitmap& band) {
    const int bytes = static_cast<int>(band.pixels.size() * sizeof(Pixel));
    uint8_t length[4] = {};
    if (!stream.read(reinterpret_cast<char*>(length), sizeof length)) return false;
    const size_t size =
        size_t(length[0]) | size_t(length[1]) << 8 | size_t(length[2]) << 16 | size_t(length[3]) << 24;
    // Checked before the buffer grows to a size read from the file. It also keeps the size within
    // an int for the call below.
    if (size > size_t(LZ4_compressBound(bytes))) return false;
    packed.resize(size);
    return stream.read(packed.data(), std::streamsize(size)) &&
           LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(band.pixels.data()), int(packed.size()),
                               bytes) == bytes;
}

}  // namespace

void Sprite::UnpackBands(const std::function<void(int top, const Bitmap& band)>& take) const {
    const glm::ivec2 rimmed = pixelSize + 2;
    std::ifstream stream;
    if (const auto file = FindAsset("Sprites/" + Path(), ".pixels")) stream.open(*file, std::ios::binary);
    // After a failure it is unknown where the next band begins, so the rest stay clear too and the
    // error is logged once. A file that was not found goes the same way, as reading from an
    // unopened stream fails.
    bool failed = false;
    Bitmap band;
    std::string packed;
    for (int top = 0; top < rimmed.y; top += kBandRows) {
        band.size = {rimmed.x, std::min(kBandRows, rimmed.y - top)};
        band.pixels.resize(size_t(band.size.x) * band.size.y);
        if (!failed && !ReadBand(stream, packed, band)) {
            failed = true;
            Log::Error("cannot read the sprite {}", Path());
        }
        // What cannot be read stays clear.
        if (failed) std::ranges::fill(band.pixels, Pixel{});
        // The same bitmap serves the next band, so `take` must use or copy it before returning.
        take(top, band);
    }
}

void Sprite::Unpack(Bitmap& rimmed) const {
    rimmed.size = pixelSize + 2;
    rimmed.pixels.resize(size_t(rimmed.size.x) * rimmed.size.y);
    UnpackBands([&](int top, const Bitmap& band) {
        std::memcpy(&rimmed.At(0, top), band.pixels.data(), band.pixels.size() * sizeof(Pixel));
    });
}

Box Sprite::Inked() const {
    const Vec2 whole(wholePixelSize);
    // The ink corner counts down from the top, the box up from the bottom: a part 60 high, 20
    // below the top of a whole 200 high, spans 0.6 to 0.9.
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
        // Divides the alpha out again: 64 at alpha 128 becomes 127. The result fits a byte as long
        // as no channel exceeds the alpha.
        const auto full = [&](uint8_t channel) { return uint8_t(channel * 255 / pixel.a); };
        if (pixel.a != 0) pixel = {full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
    }
    return bitmap;
}

// Null for an unknown path. The catalogue does not change once built, so a pointer from it can be
// kept.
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
