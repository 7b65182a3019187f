/*
 * Turns PNG or JPEG bytes into a bitmap, and a bitmap into a PNG file, through a library loaded at
 * run time. Decoding first reads the dimensions from the header by hand, so that foreign or
 * oversized input is turned away before the library is even loaded.
 */
#include "engine/platform/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/shared_library.h"

namespace cardhall {
namespace {

// Only pictures fetched from the web go through it, so it is loaded with the first of them.
struct ImageCalls {
    // Must stay the first member, as the initializers below look their functions up in it.
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_LoadPNG_RW) LoadPNG_RW = library.Find("IMG_LoadPNG_RW");
    decltype(&IMG_LoadJPG_RW) LoadJPG_RW = library.Find("IMG_LoadJPG_RW");
    decltype(&IMG_SavePNG) SavePNG = library.Find("IMG_SavePNG");
};

const ImageCalls& Image() {
    static const ImageCalls image;
    return image;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    // The clamp keeps substr from throwing past the end, where the result is 0; the cast keeps
    // bytes above 0x7f from being sign-extended. The bytes 01 2c give 300.
    for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | uint8_t(byte);
    return value;
}

std::optional<glm::uvec2> PngSize(std::string_view bytes) {
    // The length is given because the signature contains zero bytes, which would otherwise end it
    // early.
    if (!bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))) return std::nullopt;
    return glm::uvec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header.
std::optional<glm::uvec2> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    // A segment's length counts its own two bytes but not the marker's: from 2, a length of 16
    // leads to 20. Even a length of 0 moves on by 2, so the walk ends.
    for (size_t at = 2; at + 9 < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            return glm::uvec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        const bool isTableOrNote = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd ||
                                   (marker >= 0xffe0 && marker <= 0xfffe);
        // Past the tables and notes that may precede a frame header, the dimensions are not looked
        // for.
        if (!isTableOrNote) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, int longestSide) {
    const auto png = PngSize(bytes);
    const auto claimed = png ? png : JpegSize(bytes);
    if (!claimed || std::max(claimed->x, claimed->y) > uint32_t(longestSide)) return std::nullopt;
    const ImageCalls& image = Image();
    if (!image.library.Complete()) return std::nullopt;

    // The stream reads straight from the caller's bytes, without a copy, and the loaders leave
    // closing it to us.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(png ? image.LoadPNG_RW(source) : image.LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    // Palette and three-byte pictures are converted too, so that each row below can be copied as
    // Pixels.
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded) return std::nullopt;

    Bitmap bitmap({decoded->w, decoded->h});
    // Row by row, as the pitch may be wider than the pixels of a row.
    for (int y = 0; y < decoded->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<char*>(decoded->pixels) + y * decoded->pitch);
        std::copy_n(row, decoded->w, &bitmap.At(0, y));
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it; freeing the surface
    // leaves them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
                              bitmap.size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const ImageCalls& image = Image();
    if (!image.library.Complete()) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.library.Failure()));
    }
    if (!surface || image.SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace cardhall
