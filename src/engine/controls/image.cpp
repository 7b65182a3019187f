/*
 * Draws sprites, textures and plain rectangles into a node's local box. PaintSprite picks by fill
 * and mode whether a picture goes out as a sector, tiles, slices or one piece, and these end in
 * PaintPiece for rectangles or PaintFan for polygons. Both take positions as fractions of the full
 * picture and convert them to the inked part, which is what the atlas region covers, so their
 * callers can ignore the trimming. The setters of sprite, fill and blending record state and ask
 * for a redraw only if the picture may change.
 */
#include "engine/controls/image.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/log.h"
#include "engine/render/painter.h"

namespace cardhall {
namespace {

constexpr Box kWhole{{0, 0}, {1, 1}};
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Where a ray from the middle leaves the rectangle, `turns` clockwise from the top.
Vec2 SpotOnEdge(float turns) {
    // Dividing by the longer component pushes the ray out to the square's edge. An eighth of a
    // turn gives equal components and so the corner (1, 1); a quarter gives (1, 0.5), the middle
    // of the right side.
    const Vec2 ray(std::sin(turns * kTurn), std::cos(turns * kTurn));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

Image::Image(const Attributes& attributes)
    : Graphic(attributes),
      _mode(Mode(attributes.Choice("mode", {"sliced", "simple", "tiled", "fit"}))),
      _fillMode(FillMode(
          attributes.Choice("fill-mode", {"clockwise", "counterclockwise", "horizontal", "vertical"}))),
      _fill(attributes.Number("fill", 1)),
      _additive(attributes.Flag("additive")) {
    if (!attributes.Has("sprite")) return;
    SetSprite(attributes.String("sprite"));
    // An explicit size wins, and a missing sprite has none to offer. Otherwise the sprite decides
    // the axes that are not stretched: with stretch on x alone, a 40 by 20 sprite leaves the width
    // as it is and makes the height 20.
    if (attributes.Has("size") || !_sprite) return;
    const glm::bvec2 stretched = attributes.Axes("stretch");
    SetSize(glm::mix(_sprite->size, Size(), stretched));
}

std::unique_ptr<Node> Image::CopyAlone() const {
    return std::unique_ptr<Node>(new Image(*this));
}

void Image::SetSprite(const Sprite* sprite) {
    // Setting no sprite on a plain image changes the picture too, because its rectangle
    // disappears; comparing the sprites alone would miss that.
    if (_sprite != sprite || _plain) Redraw();
    _sprite = sprite;
    _plain = false;
}

void Image::SetSprite(std::string_view path) {
    SetSprite(FindSprite(path));
    if (!_sprite) Log::Error("{} asks for the missing sprite {}", Path(), path);
}

void Image::SetNativeSize() {
    if (_sprite) SetSize(_sprite->size);
}

void Image::SetFillAmount(float amount) {
    // Written so that a NaN fails the comparison and becomes 0.
    amount = amount > 0 ? std::min(amount, 1.f) : 0;
    if (std::exchange(_fill, amount) != amount) Redraw();
}

void Image::SetAdditive(bool additive) {
    if (std::exchange(_additive, additive) != additive) Redraw();
}

void Image::Paint(Painter& painter) {
    if (IsInvisible()) return;
    if (_sprite) {
        PaintSprite(painter, *_sprite);
    } else if (_plain) {
        PaintPiece(painter, painter.atlas().Solid(), LocalBox(), kWhole);
    }
}

void Image::PaintSprite(Painter& painter, const Sprite& sprite) const {
    const Region& region = painter.atlas().Of(sprite);
    // A partial turn takes precedence over the mode, so a sliced or tiled image is then drawn as
    // one stretched picture. The comparison relies on the two turning modes coming first in
    // FillMode. Horizontal and vertical fills are cut later, in PaintPiece.
    if (_fill < 1 && _fillMode <= FillMode::Counterclockwise) {
        PaintSector(painter, region, PictureBox(sprite.size));
    } else if (_mode == Mode::Tiled) {
        PaintTiled(painter, region, sprite.size);
    } else if (_mode == Mode::Sliced && sprite.border.Total() != Vec2(0)) {
        PaintSliced(painter, region, sprite);
    } else {
        PaintPiece(painter, region, PictureBox(sprite.size), kWhole);
    }
}

Box Image::PictureBox(Vec2 pictureSize) const {
    const Box box = LocalBox();
    if (_mode != Mode::Fit) return box;
    // The tighter axis sets the scale. A 100 by 50 picture in a 200 by 200 box has room for 2 and
    // 4 times its size, so it is drawn at 200 by 100 in the middle.
    const Vec2 room = box.Size() / pictureSize;
    const Vec2 half = pictureSize * std::min(room.x, room.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Box Image::Inked() const {
    return GetSprite() ? GetSprite()->Inked() : kWhole;
}

// Shows `part` of the picture, in fractions, in `box`, as far as the node's rectangle and its fill reach. Of
// a sprite only the inked part is drawn, since the rest is clear. A part may be a single line of the picture,
// stretched, as the middle of a slice whose borders meet.
void Image::PaintPiece(Painter& painter, const Region& region, const Box& box, const Box& part) const {
    // The fill limits the node's whole rectangle, not the single piece, so tiles and slices are
    // cut at one common line.
    Box limit = LocalBox();
    if (_fillMode == FillMode::Horizontal) limit.max = limit.At({_fill, 1});
    if (_fillMode == FillMode::Vertical) limit.max = limit.At({1, _fill});
    const Box inked = Inked();
    Box inkedBox = box;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = std::max(part.min[axis], inked.min[axis]),
                    to = std::min(part.max[axis], inked.max[axis]);
        // Strictly less, so that a part with no length still passes and is stretched over its box;
        // the next check keeps its length from being divided by.
        if (to < from) return;
        const float length = part.max[axis] - part.min[axis];
        if (length <= 0) continue;
        // If the whole picture goes into a box 100 wide from 0 and is inked from 0.25 to 0.75, the
        // quad runs from 25 to 75.
        inkedBox.min[axis] = box.min[axis] + box.Size()[axis] * (from - part.min[axis]) / length;
        inkedBox.max[axis] = box.min[axis] + box.Size()[axis] * (to - part.min[axis]) / length;
    }
    const Box shown = inkedBox.Intersection(limit);
    if (shown.IsEmpty()) return;

    // Goes from a point to its fraction of the box, then of the picture, then of the inked part,
    // and last to the atlas. It must use the untrimmed box, which is what `part` corresponds to.
    const auto uvAt = [&](Vec2 point) {
        return region.uv.At((part.At((point - box.min) / box.Size()) - inked.min) / inked.Size());
    };
    painter.Quad(region.texture, shown, {uvAt(shown.min), uvAt(shown.max)}, GetColor(), GetColor(),
                 _additive ? Painter::Blend::Add : Painter::Blend::Cover);
}

// A polygon of the picture, its corners given in fractions, cut to the inked part.
void Image::PaintFan(Painter& painter, const Region& region, const Box& box,
                     std::span<const Vec2> spots) const {
    const Box inked = Inked();
    // Cuts the polygon against the four sides of the inked part in turn, each pass taking the
    // corners that the last one left.
    std::vector<Vec2> kept(spots.begin(), spots.end()), cut;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {1.f, -1.f}) {
            const float limit = side > 0 ? inked.min[axis] : inked.max[axis];
            cut.clear();
            for (size_t i = 0; i < kept.size(); ++i) {
                const Vec2 from = kept[i], to = kept[(i + 1) % kept.size()];
                // Depth is positive inside the side being cut. A cut is made only where one depth
                // is negative and the other is not, so the division below cannot be by zero:
                // depths 0.1 and -0.3 cut a quarter of the way along.
                const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
                if (fromDepth >= 0) cut.push_back(from);
                if ((fromDepth >= 0) != (toDepth >= 0))
                    cut.push_back(Mix(from, to, fromDepth / (fromDepth - toDepth)));
            }
            std::swap(kept, cut);
        }
    }
    std::vector<Painter::Corner> corners;
    corners.reserve(kept.size());
    for (Vec2 spot : kept) {
        corners.push_back({box.At(spot), region.uv.At((spot - inked.min) / inked.Size()), GetColor()});
    }
    painter.Polygon(region.texture, corners, _additive ? Painter::Blend::Add : Painter::Blend::Cover);
}

void Image::PaintSliced(Painter& painter, const Region& region, const Sprite& sprite) const {
    const Box box = LocalBox();
    const Vec2 before(sprite.border.left, sprite.border.bottom),
        after(sprite.border.right, sprite.border.top);
    // Borders shrink alike on both axes, so that round corners stay round. An axis without borders is
    // scaled as a whole, and the other axis's borders go with it.
    float shrink = 1;
    // Borders of 30 and 30 in a box 40 high give a shrink of 2/3, so they take 20 each and the
    // middle row has no height.
    for (int axis = 0; axis < 2; ++axis) {
        const float fixed = before[axis] + after[axis];
        shrink = std::min(shrink, box.Size()[axis] / (fixed > 0 ? fixed : sprite.size[axis]));
    }
    const Vec2 edges[] = {box.min, box.min + before * shrink, box.max - after * shrink, box.max};
    // The cuts ignore the shrink: the same border of the picture is shown, only smaller.
    const Vec2 cuts[] = {Vec2(0), before / sprite.size, 1.f - after / sprite.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            PaintPiece(painter, region, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                       {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

void Image::PaintTiled(Painter& painter, const Region& region, Vec2 tile) const {
    const Box box = LocalBox();
    // Tiles start at the bottom left and may overhang; PaintPiece trims them to the node. A width
    // of 250 with tiles of 100 takes three columns, the last half shown.
    const glm::ivec2 count(glm::ceil(box.Size() / tile));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            PaintPiece(painter, region, {box.min + tile * Vec2(x, y), box.min + tile * Vec2(x + 1, y + 1)},
                       kWhole);
        }
    }
}

// An eighth of a turn at a time, since each such wedge is a triangle.
void Image::PaintSector(Painter& painter, const Region& region, const Box& box) const {
    const float way = _fillMode == FillMode::Clockwise ? 1 : -1;
    // The corners of the square lie at odd eighths, so they fall between wedges and never inside
    // one. A fill of 0.3 draws two full wedges and a third from 0.25 to 0.3; a fill of 0 draws
    // none.
    for (int eighth = 0; eighth / 8.f < _fill; ++eighth) {
        const Vec2 wedge[] = {Vec2(0.5f), SpotOnEdge(way * eighth / 8),
                              SpotOnEdge(way * std::min(_fill, (eighth + 1) / 8.f))};
        PaintFan(painter, region, box, wedge);
    }
}

Picture::Picture(const Attributes& attributes) : Image(attributes), _round(attributes.Flag("round")) {
    DrawOnlySprites();
}

std::unique_ptr<Node> Picture::CopyAlone() const {
    return std::unique_ptr<Node>(new Picture(*this));
}

void Picture::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    // Dropping the sprite is what makes Paint and GetTexture turn to the texture. It may not
    // redraw if there was no sprite, hence the explicit Redraw.
    SetSprite(nullptr);
    Redraw();
}

void Picture::Paint(Painter& painter) {
    if (GetSprite() && !_round) return Image::Paint(painter);
    if (IsInvisible() || (!GetSprite() && !_texture)) return;

    const Region region = GetSprite() ? painter.atlas().Of(*GetSprite()) : Region{_texture};
    const Box box = PictureBox(GetSprite() ? GetSprite()->size : Vec2(_texture->Size()));
    // A texture goes out as one piece: horizontal and vertical fills still cut it, but tiling,
    // slicing and turning fills do not apply.
    if (!_round) return PaintPiece(painter, region, box, kWhole);

    // Forty corners in fractions of the box, worked out once and shared by the round pictures. A
    // box that is not square gives an ellipse, and the fill amount has no effect here.
    static const auto circle = [] {
        std::array<Vec2, 40> spots;
        for (size_t i = 0; i < spots.size(); ++i) {
            const float angle = kTurn * i / spots.size();
            spots[i] = 0.5f + 0.5f * Vec2(std::cos(angle), std::sin(angle));
        }
        return spots;
    }();
    PaintFan(painter, region, box, circle);
}

}  // namespace cardhall
