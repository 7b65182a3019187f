#pragma once

#include <functional>

#include "engine/controls/graphic.h"
#include "engine/typesetting.h"

namespace cardhall {

// Text in a rectangle. It shrinks to fit, or sizes the node to itself. Colour markup is off unless it is
// asked for, so what other players wrote is shown as it stands.
class Text : public Graphic {
public:
    explicit Text(std::string name = {});
    explicit Text(const Attributes& attributes);

    // Every text of the run passes through this on its way to the screen, and only there. It must leave a
    // text that it has shaped before as it is.
    static void SetShaper(std::function<std::string(std::string_view)> shaper);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const Font& GetFont() const { return *_font; }
    void SetFont(const Font& font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetMarkup(bool markup);
    // In fractions of the rectangle, from its bottom left.
    void SetAlignment(Vec2 alignment);

    // The room that the text takes at its full size, wrapped if it wraps.
    Vec2 PreferredSize() const;
    // Where a mark after that many bytes of a one-line text stands, in the node's units.
    float OffsetOf(size_t bytes) const;

protected:
    Text(const Text&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void OnResized() override;
    void Paint(Painter& painter) override;

private:
    // The lines as they fit the rectangle.
    struct Setting {
        std::vector<GlyphRun::Line> lines;
        float size = 0;
        // Below 1 when even the smallest size is too wide.
        float squeeze = 1;
    };

    // One drawing of all the glyphs: shadow, outline or face.
    struct Coat {
        Vec2 shift{};
        int spread = 0;
        Color top, bottom;
        bool takesMarkup = false;
    };

    GlyphRun RunOf(std::string_view text) const;
    const GlyphRun& Run() const;
    const Setting& Fitted() const;
    Vec2 Extent(const std::vector<GlyphRun::Line>& lines, float size) const;
    float LineStart(const GlyphRun::Line& line) const;
    void Reshape();
    void FitNode();
    int RasterSize(float wanted);
    void PaintCoat(Painter& painter, int rasterSize, const Coat& coat) const;

    std::string _text;
    const Font* _font = &Font::Default();
    float _fontSize = 24, _minSize = 16, _lineSpacing = 1, _maxWidth = 0;
    Vec2 _alignment{0.5f};
    glm::bvec2 _fit{true};
    bool _wrap = false, _markup = false;
    std::optional<Color> _gradient, _shadow, _outline;

    mutable std::optional<GlyphRun> _run;
    mutable std::optional<Setting> _setting;
    int _rasterSize = 0;
    float _lastWantedSize = 0;
};

}  // namespace cardhall
