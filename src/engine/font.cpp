#include "engine/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <fcntl.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>

#include "engine/assets.h"

namespace cardhall {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kPixel = 64;

struct Library {
    FT_Library freeType = nullptr;
    // Shaping runs one text at a time, so one buffer serves them all.
    hb_buffer_t* buffer = hb_buffer_create();
    // Smallest file first: the order of fallback, which leaves the large fonts unopened until they are
    // needed.
    std::deque<Font> fonts;

    Library() {
        if (FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("cannot start FreeType");
        std::vector<std::pair<uintmax_t, std::string>> files;
        std::error_code ignored;
        for (const auto& file : std::filesystem::directory_iterator(AssetRoot() / "Fonts", ignored)) {
            if (file.path().extension() == ".ttf") files.emplace_back(file.file_size(), file.path().stem());
        }
        std::ranges::sort(files);
        for (const auto& file : files) fonts.emplace_back("Fonts/" + file.second, fonts.size());
    }

    ~Library() {
        fonts.clear();
        hb_buffer_destroy(buffer);
        FT_Done_FreeType(freeType);
    }
};

Library& Fonts() {
    static Library library;
    return library;
}

// FreeType reads a font file through this a piece at a time, where by itself it would map the whole file: of
// a large font of which a few glyphs are drawn, nearly all of the file came into the process's memory.
unsigned long ReadPiece(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    // A count of 0 asks only whether the offset can be reached, and takes 0 for yes.
    if (count == 0) return offset > stream->size ? 1 : 0;
    const int descriptor = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read =
            pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (read <= 0) break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

void ClosePieces(FT_Stream stream) {
    close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

FT_Error OpenFace(const std::filesystem::path& file, FT_Face* face) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) close(descriptor);
        return FT_Err_Cannot_Open_Resource;
    }
    // FreeType closes the stream with the face, or at once if the face cannot be opened.
    auto* stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = descriptor;
    stream->read = ReadPiece;
    stream->close = ClosePieces;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    return FT_Open_Face(Fonts().freeType, &arguments, 0, face);
}

}  // namespace

Font::Font(std::string path, uint32_t number) : _path(std::move(path)), _number(number) {}

Font::~Font() {
    if (_shaper) hb_font_destroy(_shaper);
    if (_face) FT_Done_Face(_face);
}

const Font* Font::Find(std::string_view path) {
    const auto found = std::ranges::find(Fonts().fonts, path, &Font::_path);
    return found == Fonts().fonts.end() ? nullptr : &*found;
}

const Font& Font::Default() {
    static const Font* font = Find("Fonts/English");
    if (!font) throw std::runtime_error("the font Fonts/English is missing");
    return *font;
}

FT_Face Font::Face() const {
    if (!_face && OpenFace(AssetRoot() / (_path + ".ttf"), &_face) != 0) {
        throw std::runtime_error("cannot read the font " + _path);
    }
    return _face;
}

// Its own reading of the file, in font units: the FreeType face changes size with every glyph drawn.
hb_font_t* Font::Shaper() const {
    if (_shaper) return _shaper;
    const std::string file = AssetRoot() / (_path + ".ttf");
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw std::runtime_error("cannot read the font " + _path);
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return _shaper;
}

Font::Glyph Font::OwnGlyph(char32_t code) const {
    return Numbered(FT_Get_Char_Index(Face(), code));
}

Font::Glyph Font::Numbered(uint32_t index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(Face(), index, FT_LOAD_NO_SCALE, &advance);
    return {_number << 16 | index, this, index, static_cast<float>(advance) / Face()->units_per_EM};
}

const Font::Glyph& Font::GlyphOf(char32_t code) const {
    if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;

    // Digits and punctuation look the same in every language.
    Glyph glyph = Default().OwnGlyph(code);
    if (glyph.index == 0 && this != &Default()) glyph = OwnGlyph(code);
    for (const Font& other : Fonts().fonts) {
        if (glyph.index == 0 && &other != &Default()) glyph = other.OwnGlyph(code);
    }
    return _glyphs[code] = glyph.index != 0 ? glyph : Default().OwnGlyph(0);
}

const Font::Glyph& Font::GlyphAt(uint32_t index) const {
    const auto [known, isNew] = _numbered.try_emplace(index);
    if (isNew) known->second = Numbered(index);
    return known->second;
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = Fonts().buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float unit = 1.f / static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
    std::vector<Shaped> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {&GlyphAt(infos[i].codepoint), places[i].x_advance * unit,
                     Vec2(places[i].x_offset, places[i].y_offset) * unit, infos[i].cluster};
    }
    return glyphs;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    if (left.font != right.font) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(left.font->Face(), left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / left.font->Face()->units_per_EM;
}

Font::Picture Font::Draw(const Glyph& glyph, int pixelSize, int spread) {
    const FT_Face face = glyph.font->Face();
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (spread > 0) {
        FT_Outline_Embolden(&slot->outline, 2 * spread * kPixel);
        FT_Outline_Translate(&slot->outline, -spread * kPixel, -spread * kPixel);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    // A clear rim lets the edges fade out when the glyph lies between pixels.
    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    Picture picture{Bitmap(size + 2, {255, 255, 255, 0}), {slot->bitmap_left - 1, slot->bitmap_top + 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            picture.pixels.At(x + 1, y + 1).a = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        }
    }
    return picture;
}

}  // namespace cardhall
