#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/stage.h"
#include "tools/hindi_check/reference.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace cardhall {

class Text;
class Window;

// A rectangle of pixels, rows from the top; `max` is left out.
struct Area {
    glm::ivec2 min{}, max{};

    bool IsEmpty() const { return glm::any(glm::greaterThanEqual(min, max)); }
    bool Holds(glm::ivec2 at) const {
        return glm::all(glm::greaterThanEqual(at, min)) && glm::all(glm::lessThan(at, max));
    }
};
Area Union(const Area& a, const Area& b);

// How much of each pixel of an area is covered, from 0 to 1. All around it is dark.
struct Coverage {
    Area area;
    std::vector<float> values;

    Coverage() = default;
    explicit Coverage(const Area& area);
    float At(glm::ivec2 at) const { return area.Holds(at) ? values[Index(at)] : 0; }
    // Within the area only.
    float& Of(glm::ivec2 at) { return values[Index(at)]; }

private:
    size_t Index(glm::ivec2 at) const {
        return size_t(at.y - area.min.y) * (area.max.x - area.min.x) + (at.x - area.min.x);
    }
};

// What one glyph covers, a byte a pixel, and where its top left corner lies in the picture.
struct Ink {
    glm::ivec2 corner{};
    glm::ivec2 size{};
    std::vector<uint8_t> coverage;
};

// FreeType alone draws a font file's glyphs where HarfBuzz places them: each outline moved to its place to a
// 64th of a pixel and drawn there, unhinted, without the text engine or the renderer.
class FreeTypeReference {
public:
    FreeTypeReference(const std::string& file, int pixelSize);
    ~FreeTypeReference();
    FreeTypeReference(const FreeTypeReference&) = delete;
    FreeTypeReference& operator=(const FreeTypeReference&) = delete;

    // Glyphs placed in font units of `units` to the em, from a pen at `pen`, in pixels from the top left
    // corner of the picture, y down.
    std::vector<Ink> Draw(std::span<const Placed> glyphs, float units, Vec2 pen) const;

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    int _pixelSize;
};

// Whether every ink lies inside a picture of that size, `margin` pixels from its edges at the least.
bool Inside(std::span<const Ink> inks, glm::ivec2 size, int margin);
// The inks laid over one another, as the renderer blends them, each moved by the one of `shifts` of its
// index, or by none where there are fewer.
Coverage Lay(std::span<const Ink> inks, std::span<const glm::ivec2> shifts = {});
// The light of a picture in white over black.
Coverage Light(const Bitmap& painted);
// Each pixel a weighted mean of the 5 by 5 around it: what a word looks like from a little farther off, where
// the placement of its edges between pixels no longer shows, and that of its strokes still does.
Coverage Smooth(const Coverage& picture);

// The largest difference between two pictures, in 255ths, and where it lies.
struct Difference {
    int most = 0;
    glm::ivec2 at{};
};
Difference Compare(const Coverage& a, const Coverage& b);

// Words as the client paints them, in white over black, in a grid of cells of a real window off screen: the
// Hindi font through the text engine, the atlas and the renderer, as every Text of the client.
class ClientPainting {
public:
    static constexpr glm::ivec2 kCell{640, 64};

    explicit ClientPainting(float fontSize);
    ~ClientPainting();
    ClientPainting(const ClientPainting&) = delete;
    ClientPainting& operator=(const ClientPainting&) = delete;

    size_t Cells() const { return _texts.size(); }
    // Each word in a cell of its own, as many as there are cells; the pictures of the cells, in that order.
    std::vector<Bitmap> Paint(std::span<const std::string> words);

private:
    Window& _window;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Stage> _stage;
    std::vector<Ref<Text>> _texts;
};

}  // namespace cardhall
