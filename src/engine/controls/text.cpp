/*
 * Shapes a string into glyphs, breaks them into lines that fit the node, and paints them in up to
 * three coats. Two caches carry the work: _run holds the shaped glyphs, _setting the lines, size
 * and squeeze chosen for the present rectangle. A new text, font, font size or markup flag goes
 * through Reshape, which drops both, while a resize drops only _setting. Run and Fitted fill them
 * again when painting or measuring next needs them.
 */
#include "engine/controls/text.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/services.h"

namespace cardhall {
namespace {

// As fractions of the font size.
constexpr float kCapHeight = 0.71f;
constexpr float kOutlineWidth = 0.07f;
constexpr float kShadowDrop = 0.07f;

constexpr int kLargestRaster = 256;
constexpr float kEndless = 1e9f;

struct Shaping {
    std::function<std::string(std::string_view)> shaper;
};

std::optional<Color> OptionalColor(const Attributes& attributes, std::string_view name) {
    return attributes.Has(name) ? std::optional(attributes.Colour(name)) : std::nullopt;
}

}  // namespace

Text::Text(std::string name) : Graphic(std::move(name)) {}

// With neither "fit" nor "size" given, the node takes the text's size on each axis that it does
// not stretch. A "max-width" above 0 turns wrapping on.
Text::Text(const Attributes& attributes)
    : Graphic(attributes),
      _text(attributes.String("text")),
      _fontSize(attributes.Number("font-size", 24)),
      _minSize(attributes.Number("min-size", 16)),
      _lineSpacing(attributes.Number("line-spacing", 1)),
      _maxWidth(attributes.Number("max-width")),
      _alignment(attributes.Alignment()),
      _fit(attributes.Has("fit") || attributes.Has("size") ? attributes.Axes("fit")
                                                           : glm::not_(attributes.Axes("stretch"))),
      _wrap(attributes.Flag("wrap") || _maxWidth > 0),
      _markup(attributes.Flag("markup")),
      _gradient(OptionalColor(attributes, "gradient")),
      _shadow(OptionalColor(attributes, "shadow")),
      _outline(OptionalColor(attributes, "outline")) {
    FitNode();
}

std::unique_ptr<Node> Text::CopyAlone() const {
    return std::unique_ptr<Node>(new Text(*this));
}

// A run that is already cached keeps its shaping until Reshape drops it.
void Text::SetShaper(std::function<std::string(std::string_view)> shaper) {
    PerRun<Shaping>().shaper = std::move(shaper);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Reshape();
}

void Text::SetFont(const Font& font) {
    if (std::exchange(_font, &font) != &font) Reshape();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size) Reshape();
}

void Text::SetMarkup(bool markup) {
    if (std::exchange(_markup, markup) != markup) Reshape();
}

void Text::SetAlignment(Vec2 alignment) {
    if (std::exchange(_alignment, alignment) != alignment) Redraw();
}

// Both caches must go before FitNode, which measures the text through Run.
void Text::Reshape() {
    _run.reset();
    _setting.reset();
    FitNode();
    Redraw();
}

void Text::OnResized() {
    _setting.reset();
    // The height of a wrapped text follows from its width, so a width set from outside calls for a
    // new height.
    if (_wrap && _fit.y && !_fit.x) FitNode();
}

void Text::FitNode() {
    if (glm::any(_fit)) SetSize(glm::mix(Size(), PreferredSize(), _fit));
}

GlyphRun Text::RunOf(std::string_view text) const {
    const auto& shaper = PerRun<Shaping>().shaper;
    return shaper ? GlyphRun(shaper(text), *_font, _markup) : GlyphRun(text, *_font, _markup);
}

const GlyphRun& Text::Run() const {
    if (!_run) _run = RunOf(_text);
    return *_run;
}

// The first line is as high in every script, so that a label keeps its place when the language changes.
Vec2 Text::Extent(const std::vector<GlyphRun::Line>& lines, float size) const {
    constexpr float kFirstLineHeight = 1.25f;
    const float width = std::ranges::max(lines, {}, &GlyphRun::Line::width).width;
    // Needs at least one line. Three lines at size 20, with a line height of 1.2 and spacing 1,
    // take 20 * (1.25 + 2 * 1.2) = 73 units.
    return size * Vec2(width, kFirstLineHeight + (lines.size() - 1) * Run().LineHeight() * _lineSpacing);
}

Vec2 Text::PreferredSize() const {
    const float room = _fit.x ? _maxWidth : Width();
    // Break takes its room in font sizes: 240 units at size 24 are 10.
    return Extent(Run().Break(_wrap && room > 0 ? room / _fontSize : kEndless), _fontSize);
}

const Text::Setting& Text::Fitted() const {
    if (_setting) return *_setting;
    // The slack keeps rounding errors from shrinking a text whose node was sized to it.
    const Vec2 room = Size() + 0.01f;
    Setting& setting = _setting.emplace(Setting{});
    // Steps down by 1 and ends exactly on the smallest size: from 18.5 with a minimum of 16 it
    // tries 18.5, 17.5, 16.5 and 16. The lines are broken anew each time, as a smaller size fits
    // more on each.
    for (setting.size = _fontSize;; setting.size = std::max(setting.size - 1, _minSize)) {
        setting.lines = Run().Break(_wrap ? room.x / setting.size : kEndless);
        const Vec2 extent = Extent(setting.lines, setting.size);
        setting.squeeze = extent.x > room.x ? room.x / extent.x : 1;
        // A single line is never shrunk for its height, only for its width.
        const bool fits = extent.x <= room.x && (setting.lines.size() == 1 || extent.y <= room.y);
        if (fits || setting.size <= _minSize) return setting;
    }
}

float Text::LineStart(const GlyphRun::Line& line) const {
    const float width = line.width * Fitted().size * Fitted().squeeze;
    return LocalBox().min.x + (Width() - width) * _alignment.x;
}

float Text::OffsetOf(size_t bytes) const {
    // The part before the mark is shaped as a text of its own on every call, and is not cached.
    const float before = RunOf(std::string_view(_text).substr(0, bytes)).Break(kEndless).front().width;
    return LineStart(Fitted().lines.front()) + before * Fitted().size * Fitted().squeeze;
}

// While an animation scales the text its glyphs are stretched; they are drawn anew once it rests.
int Text::RasterSize(float wanted) {
    const int exact = std::clamp(static_cast<int>(std::lround(wanted)), 1, kLargestRaster);
    const bool rests = std::abs(std::exchange(_lastWantedSize, wanted) - wanted) < 1e-3f;
    // Growth past one and a half times the present raster is taken at once: from 20, a wanted 28
    // is still stretched but 31 is drawn anew. The first call starts from 0, so it takes its size
    // directly.
    if (rests || exact > _rasterSize * 3 / 2) _rasterSize = exact;
    if (_rasterSize != exact) Redraw();
    return _rasterSize;
}

void Text::Paint(Painter& painter) {
    if (IsInvisible() || _text.empty()) return;
    const float size = Fitted().size;
    const int raster = RasterSize(size * painter.PixelScale());
    // At least one pixel, so that small text keeps its outline; a raster of 24 gives 1.68, rounded
    // to 2.
    const int spread = _outline ? std::max(1, static_cast<int>(std::lround(raster * kOutlineWidth))) : 0;
    const Color fade = Color::White.WithAlpha(Alpha());

    if (_shadow) {
        const float drop = std::max(1.f, size * kShadowDrop);
        // The shadow is as wide as the outlined glyphs, and is painted first so that the other
        // coats cover it.
        PaintCoat(painter, raster, {{0, -drop}, spread, *_shadow * fade, *_shadow * fade});
    }
    if (_outline) PaintCoat(painter, raster, {{}, spread, *_outline * fade, *_outline * fade});
    PaintCoat(painter, raster, {{}, 0, GetColor(), _gradient ? *_gradient * fade : GetColor(), true});
}

void Text::PaintCoat(Painter& painter, int rasterSize, const Coat& coat) const {
    const auto& [lines, size, squeeze] = Fitted();
    const Vec2 unitsPerPixel = Vec2(squeeze, 1) * (size / rasterSize);
    const float pitch = size * Run().LineHeight() * _lineSpacing;
    const float height = Extent(lines, size).y;
    const float middle = LocalBox().min.y + (Height() - height) * _alignment.y + height / 2;
    // Half the pitch between first and last line goes up from the middle, and half a capital's
    // height down, which centres the capitals: one line of size 100 has its baseline 35.5 below
    // the middle.
    float baseline = middle + (lines.size() - 1) * pitch / 2 - size * kCapHeight / 2;

    for (const GlyphRun::Line& line : lines) {
        Vec2 pen(LineStart(line) + coat.shift.x, painter.SnapToPixelRow(baseline + coat.shift.y));
        const auto colorAt = [&](float y) {
            return Mix(coat.bottom, coat.top, std::clamp((y - pen.y) / (size * kCapHeight), 0.f, 1.f));
        };
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphRun::Letter& letter = Run().Letters()[i];
            const auto& [region, bounds] = painter.atlas().Of(*letter.glyph, rasterSize, coat.spread);
            const Vec2 at = pen + letter.offset * size * Vec2(squeeze, 1);
            const Box box{at + bounds.min * unitsPerPixel, at + bounds.max * unitsPerPixel};
            // The pen moves on before the skip below, since a glyph without a picture still takes
            // up its advance.
            pen.x += letter.advance * size * squeeze;
            if (!region.texture) continue;
            if (coat.takesMarkup && letter.color) {
                const Color color = letter.color->WithAlpha(letter.color->a * Alpha());
                painter.Quad(region.texture, box, region.uv, color, color);
            } else {
                painter.Quad(region.texture, box, region.uv, colorAt(box.max.y), colorAt(box.min.y));
            }
        }
        baseline -= pitch;
    }
}

}  // namespace cardhall
