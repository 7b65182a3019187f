#pragma once

#include <span>

#include "engine/controls/graphic.h"
#include "engine/sprite.h"

namespace cardhall {

struct Region;

// A sprite, tinted by the colour. One that was never given a sprite is a plain rectangle.
class Image : public Graphic {
public:
    enum class Mode { Sliced, Simple, Tiled, Fit };
    enum class FillMode { Clockwise, Counterclockwise, Horizontal, Vertical };

    explicit Image(std::string name = {}) : Graphic(std::move(name)) {}
    explicit Image(const Attributes& attributes);

    const Sprite* GetSprite() const { return _sprite; }
    // With none, nothing is drawn.
    void SetSprite(const Sprite* sprite);
    // By "set/name". A missing sprite is logged as an error.
    void SetSprite(std::string_view path);
    // Takes the sprite's own size.
    void SetNativeSize();

    // How much of it is drawn, from 0 to 1.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);
    void SetAdditive(bool additive);

protected:
    Image(const Image&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void Paint(Painter& painter) override;

    // For controls, whose rectangle is no picture by itself.
    void DrawOnlySprites() { _plain = false; }
    void PaintSprite(Painter& painter, const Sprite& sprite) const;
    // The rectangle that a picture of that size takes.
    Box PictureBox(Vec2 pictureSize) const;
    // The part of the sprite's picture that it stores, in fractions; all of a texture or a plain rectangle.
    Box Inked() const;
    void PaintPiece(Painter& painter, const Region& region, const Box& box, const Box& part) const;
    void PaintFan(Painter& painter, const Region& region, const Box& box, std::span<const Vec2> spots) const;

private:
    void PaintSliced(Painter& painter, const Region& region, const Sprite& sprite) const;
    void PaintTiled(Painter& painter, const Region& region, Vec2 tile) const;
    void PaintSector(Painter& painter, const Region& region, const Box& box) const;

    const Sprite* _sprite = nullptr;
    Mode _mode = Mode::Sliced;
    FillMode _fillMode = FillMode::Clockwise;
    float _fill = 1;
    bool _plain = true, _additive = false;
};

// An image that can also show a downloaded or painted texture, and can be cut to a circle.
class Picture : public Image {
public:
    explicit Picture(std::string name = {}) : Image(std::move(name)) { DrawOnlySprites(); }
    explicit Picture(const Attributes& attributes);

    // Whichever of texture and sprite was set last is shown.
    void SetTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture() const { return GetSprite() ? nullptr : _texture; }

protected:
    Picture(const Picture&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void Paint(Painter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
    bool _round = false;
};

}  // namespace cardhall
