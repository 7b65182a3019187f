/*
 * Makes two pictures of the same word and measures how far apart they are. On one side
 * ClientPainting sets words into a grid of Text nodes, captures the window and cuts it into cells,
 * which Light turns into coverage. On the other, FreeTypeReference renders placed glyphs into
 * inks, which Lay blends into one coverage. Smooth blurs either side in the same way, and Compare
 * finds the largest difference. Both sides count pixels from the top left corner of a cell, y
 * down.
 */
#include "tools/hindi_check/painted.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

#include "core/hindi_corrector.h"
#include "engine/controls/text.h"
#include "engine/font.h"
#include "engine/platform/virtual_platform.h"
#include "engine/platform/window.h"

namespace cardhall {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr float kPixel = 64;

constexpr glm::ivec2 kWindow{1280, 720};
// The text's bottom left corner in its cell, so that what stands above and below the line stays inside.
constexpr Vec2 kTextCorner{16, 14};
// How far smoothing spreads a pixel's light.
constexpr int kReach = 2;
// The weights add up to 1, so an evenly lit surface keeps its level away from its edges.
constexpr float kWeights[2 * kReach + 1] = {1 / 9.f, 2 / 9.f, 3 / 9.f, 2 / 9.f, 1 / 9.f};

}  // namespace

FreeTypeReference::FreeTypeReference(const std::string& file, int pixelSize) : _pixelSize(pixelSize) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(_library);
        throw std::runtime_error("cannot read " + file);
    }
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(_face, 0, pixelSize);
}

FreeTypeReference::~FreeTypeReference() {
    // The face belongs to the library and has to go first.
    FT_Done_Face(_face);
    FT_Done_FreeType(_library);
}

// FreeType loads every glyph into the face's one slot, so each bitmap is copied out before the
// next glyph is loaded.
std::vector<Ink> FreeTypeReference::Draw(std::span<const Placed> glyphs, float units, Vec2 pen) const {
    const float pixelsPerUnit = static_cast<float>(_pixelSize) / units;
    std::vector<Ink> inks;
    for (const auto& [glyph, x, y] : glyphs) {
        // The outline goes to the glyph's place to a 64th; the bitmap, to the whole pixel below that.
        const Vec2 place = pen + Vec2(static_cast<float>(x), -static_cast<float>(y)) * pixelsPerUnit;
        // A place of (10.25, 7.75) splits into the whole pixel (10, 7) and the part (16, 48).
        // Floor keeps the part from being negative left of or above the origin too: -0.25 becomes
        // -1 and 48.
        const glm::ivec2 whole = glm::floor(place);
        const glm::ivec2 part = glm::round((place - Vec2(whole)) * kPixel);
        // Hinting would bend the outline to the pixel grid, and an embedded bitmap would leave no
        // outline to move.
        if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw std::runtime_error(fmt::format("cannot load the glyph {}", glyph));
        }
        // FreeType's y axis points up, hence the minus here and at bitmap_top below.
        FT_Outline_Translate(&_face->glyph->outline, part.x, -part.y);
        if (FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            throw std::runtime_error(fmt::format("cannot draw the glyph {}", glyph));
        }
        const FT_Bitmap& bitmap = _face->glyph->bitmap;
        // A blank glyph gets an ink as well, so that inks and glyphs share their indices; the
        // shifts given to Lay count on that.
        Ink& ink = inks.emplace_back();
        ink.corner = whole + glm::ivec2(_face->glyph->bitmap_left, -_face->glyph->bitmap_top);
        ink.size = {bitmap.width, bitmap.rows};
        ink.coverage.resize(size_t(ink.size.x) * ink.size.y);
        for (int row = 0; row < ink.size.y; ++row) {
            // Rows in FreeType's buffer lie pitch bytes apart, which may be more than the width,
            // so they are copied one by one.
            std::copy_n(bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, ink.size.x,
                        ink.coverage.begin() + ptrdiff_t(row) * ink.size.x);
        }
    }
    return inks;
}

// An empty area is passed over, or its corners at (0, 0) would stretch the result to the origin.
Area Union(const Area& a, const Area& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Coverage::Coverage(const Area& area)
    : area(area), values(area.IsEmpty() ? 0 : size_t(area.max.x - area.min.x) * (area.max.y - area.min.y)) {}

bool Inside(std::span<const Ink> inks, glm::ivec2 size, int margin) {
    return std::ranges::all_of(inks, [&](const Ink& ink) {
        return ink.coverage.empty() || (glm::all(glm::greaterThanEqual(ink.corner, glm::ivec2(margin))) &&
                                        glm::all(glm::lessThanEqual(ink.corner + ink.size, size - margin)));
    });
}

Coverage Lay(std::span<const Ink> inks, std::span<const glm::ivec2> shifts) {
    const auto corner = [&](size_t i) {
        return inks[i].corner + (i < shifts.size() ? shifts[i] : glm::ivec2());
    };
    Area area;
    // The area is measured with the shifts applied, so a moved glyph still falls inside what is
    // allocated.
    for (size_t i = 0; i < inks.size(); ++i) {
        if (!inks[i].coverage.empty()) area = Union(area, {corner(i), corner(i) + inks[i].size});
    }
    Coverage laid(area);
    for (size_t i = 0; i < inks.size(); ++i) {
        const Ink& ink = inks[i];
        for (int y = 0; y < ink.size.y; ++y) {
            const uint8_t* covers = &ink.coverage[size_t(y) * ink.size.x];
            float* row = ink.size.x > 0 ? &laid.Of(corner(i) + glm::ivec2(0, y)) : nullptr;
            for (int x = 0; x < ink.size.x; ++x) {
                // One glyph blended over another.
                const float cover = covers[x] / 255.f;
                // Two covers of 0.5 give 0.75, and the sum never exceeds 1.
                row[x] = cover + row[x] * (1 - cover);
            }
        }
    }
    return laid;
}

Coverage Light(const Bitmap& painted) {
    // Starts inside out, so the first lit pixel sets both corners; if none is lit, the area stays
    // empty.
    Area lit{painted.size, {}};
    for (int y = 0; y < painted.size.y; ++y) {
        for (int x = 0; x < painted.size.x; ++x) {
            // White over black has equal channels, so green stands for all three.
            if (painted.At(x, y).g == 0) continue;
            lit.min = glm::min(lit.min, glm::ivec2(x, y));
            lit.max = glm::max(lit.max, glm::ivec2(x + 1, y + 1));
        }
    }
    Coverage light(lit.IsEmpty() ? Area{} : lit);
    for (int y = light.area.min.y; y < light.area.max.y; ++y) {
        for (int x = light.area.min.x; x < light.area.max.x; ++x)
            light.Of({x, y}) = painted.At(x, y).g / 255.f;
    }
    return light;
}

// Across, then down, over a tent of weights 1, 2, 3, 2, 1: each pixel spreads its light over those around it.
Coverage Smooth(const Coverage& picture) {
    if (picture.area.IsEmpty()) return {};
    const glm::ivec2 size = picture.area.max - picture.area.min;
    const int width = size.x + 2 * kReach;
    std::vector<float> across(size_t(width) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float light = picture.values[size_t(y) * size.x + x];
            if (light == 0) continue;
            // Column x of the widened row is the picture's x - 2, so adding 0 to 4 spreads the
            // light from two pixels left to two pixels right.
            for (int i = 0; i <= 2 * kReach; ++i) across[size_t(y) * width + x + i] += kWeights[i] * light;
        }
    }
    // Grown on each side by the reach, so no light is cut off at the edges. A lone pixel of 1 ends
    // as 1/9 at its centre.
    Coverage smoothed({picture.area.min - kReach, picture.area.max + kReach});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < width; ++x) {
            const float light = across[size_t(y) * width + x];
            if (light == 0) continue;
            for (int i = 0; i <= 2 * kReach; ++i)
                smoothed.values[size_t(y + i) * width + x] += kWeights[i] * light;
        }
    }
    return smoothed;
}

Difference Compare(const Coverage& a, const Coverage& b) {
    const Area area = Union(a.area, b.area);
    Difference difference;
    for (int y = area.min.y; y < area.max.y; ++y) {
        for (int x = area.min.x; x < area.max.x; ++x) {
            const int differs = static_cast<int>(std::lround(std::abs(a.At({x, y}) - b.At({x, y})) * 255));
            if (differs > difference.most) difference = {differs, {x, y}};
        }
    }
    return difference;
}

namespace {

// One for the whole run, never closed: closing unloads the renderer's libraries, and what they hold would
// then count as leaked.
Window& OffScreenWindow() {
    static Window& window = *new Window("", kWindow, Window::Kind::OffScreen);
    return window;
}

}  // namespace

ClientPainting::ClientPainting(float fontSize)
    : _window(OffScreenWindow()),
      _platform(
          std::make_unique<VirtualPlatform>(std::filesystem::temp_directory_path() / "cardhall-hindi-check")),
      _stage(std::make_unique<Stage>(*_platform)) {
    const Font* hindi = Font::Find("Fonts/India1");
    if (!hindi) throw std::runtime_error("the font Fonts/India1 is missing");
    // What a Hindi text of the client draws: the corrector, then the text engine.
    Text::SetShaper(HindiCorrector::Correct);
    // Only whole cells are laid out: 2 columns by 11 rows, 22 in all, with 16 pixels left over at
    // the bottom.
    for (int top = 0; top + kCell.y <= kWindow.y; top += kCell.y) {
        for (int left = 0; left + kCell.x <= kWindow.x; left += kCell.x) {
            auto text = std::make_unique<Text>();
            text->SetFont(*hindi);
            text->SetFontSize(fontSize);
            text->SetPivot({0, 0});
            _texts.emplace_back(text.get());
            _stage->Root().Adopt(std::move(text));
            // Positions count from the bottom of the window, so the top row's texts stand at 720 -
            // 0 - 64 + 14 = 670.
            _texts.back()->SetPosition(Vec2(left, kWindow.y - top - kCell.y) + kTextCorner);
        }
    }
}

ClientPainting::~ClientPainting() = default;

std::vector<Bitmap> ClientPainting::Paint(std::span<const std::string> words) {
    // Cells without a word are emptied, or a shorter batch would still show words of the one
    // before.
    for (size_t i = 0; i < _texts.size(); ++i) _texts[i]->SetText(i < words.size() ? words[i] : "");
    _stage->Frame();
    _window.RepaintWhole();
    const Bitmap picture = _window.Capture(*_stage);
    std::vector<Bitmap> cells;
    // Words beyond the number of cells get no picture.
    for (size_t i = 0; i < std::min(words.size(), _texts.size()); ++i) {
        const int columns = kWindow.x / kCell.x;
        // Follows the order in which the constructor filled the grid: index 3 is column 1, row 1,
        // with its corner at (640, 64).
        const glm::ivec2 corner = kCell * glm::ivec2(int(i) % columns, int(i) / columns);
        cells.push_back(picture.Cut(corner, kCell));
    }
    return cells;
}

}  // namespace cardhall
