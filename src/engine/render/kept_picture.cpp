#include "engine/render/kept_picture.h"

#include <algorithm>

namespace cardhall {
namespace {

// Taking the picture under the changing pieces back costs about half of one layer drawn over an area. It is
// kept where it holds at least this many, in this many areas at most.
constexpr float kLayersWorthKeeping = 2;
constexpr size_t kMostAreasUnder = 32;
constexpr float kMarginUnder = 24;

float Area(const Box& box) {
    const Vec2 size = box.Size();
    return size.x * size.y;
}

// How many times the first `count` pieces that touch the box cover an area within it.
float Layers(const DrawList& picture, const Box& box, size_t count, const Box& area) {
    float covered = 0;
    size_t seen = 0;
    for (const DrawList::Piece& piece : picture.Pieces()) {
        if (seen == count) break;
        if (!piece.bounds.Overlaps(box)) continue;
        ++seen;
        if (const Box common = piece.bounds.Intersection(area); !common.IsEmpty()) covered += Area(common);
    }
    return Area(area) > 0 ? covered / Area(area) : 0;
}

// An area with a margin that stops short of the other areas. Boxes held that would overlap are joined, and
// what a joined box holds stops at the first piece that changes anywhere in it: beside a light, what lies
// under a second light would be painted again in every frame.
Box MarginAround(const Box& area, const std::vector<Box>& areas, const Box& canvas) {
    Box box = Box{area.min - kMarginUnder, area.max + kMarginUnder}.Intersection(canvas);
    for (const Box& other : areas) {
        if (!box.Overlaps(other) || other.Overlaps(area)) continue;
        if (other.min.x >= area.max.x) {
            box.max.x = other.min.x;
        } else if (other.max.x <= area.min.x) {
            box.min.x = other.max.x;
        } else if (other.min.y >= area.max.y) {
            box.max.y = other.min.y;
        } else {
            box.min.y = other.max.y;
        }
    }
    return box;
}

}  // namespace

bool KeptPicture::Compare(const DrawList& picture, glm::ivec2 canvas) {
    _canvas = canvas;
    _repaint.Compare(picture, canvas);
    return _repaint.Whole() || !_repaint.Areas().empty();
}

void KeptPicture::Paint(const DrawList& picture, const Region& solid, Surface& surface) {
    if (_repaint.Whole()) {
        _held.clear();
        surface.Clear();
        surface.Draw(picture, Surface::Layer::Picture, std::nullopt);
    } else if (!_repaint.Areas().empty()) {
        PaintAgain(picture, solid, surface);
    }
    if (_held.empty()) surface.LetGoOfHeld();
}

// Whether the first pieces that touch a held box are still those that were held there.
bool KeptPicture::StillHolds(const DrawList& picture, const Held& held) const {
    const auto pieces = picture.Pieces();
    size_t seen = 0;
    for (size_t i = 0; i < pieces.size() && seen < held.pieces.size(); ++i) {
        if (!pieces[i].bounds.Overlaps(held.box)) continue;
        if (pieces[i].fingerprint != held.pieces[seen++] || _repaint.Rewritten(i)) return false;
    }
    return seen == held.pieces.size();
}

// Where an area lies within a box whose picture under the changing pieces is held, that goes back into it,
// and the area is painted from those pieces up. Elsewhere the area is painted whole, and what lies under them
// is held as well where it comes to enough.
void KeptPicture::PaintAgain(const DrawList& picture, const Region& solid, Surface& surface) {
    std::erase_if(_held, [&](const Held& held) { return !StillHolds(picture, held); });
    const auto holding = [this](const Box& area) {
        return std::ranges::find_if(_held, [&](const Held& held) {
            return held.box.Contains(area.min) && held.box.Contains(area.max);
        });
    };
    const Box canvas{{0, 0}, Vec2(_canvas)};
    for (const Box& area : _repaint.Areas()) {
        if (holding(area) != _held.end() || _held.size() >= kMostAreasUnder) continue;
        // With a margin, for what moves a little to stay within.
        Box box = MarginAround(area, _repaint.Areas(), canvas);
        const auto overlapping = [&](const Held& other) { return other.box.Overlaps(box); };
        for (auto other = std::ranges::find_if(_held, overlapping); other != _held.end();
             other = std::ranges::find_if(_held, overlapping)) {
            box = box.Union(other->box);
            _held.erase(other);
        }
        const size_t steady = _repaint.Steady(picture, box);
        if (Layers(picture, box, steady, area) >= kLayersWorthKeeping)
            Hold(picture, solid, box, steady, surface);
    }

    std::vector<Repaint::Part> parts;
    for (const Box& area : _repaint.Areas()) {
        const auto held = holding(area);
        parts.push_back(held == _held.end() ? Repaint::Part{area}
                                            : Repaint::Part{area, held->box, held->pieces.size()});
        if (held != _held.end()) surface.CopyBack(area);
    }
    for (const Repaint::Part& part : parts) PaintPart(picture, solid, part, Surface::Layer::Picture, surface);
}

void KeptPicture::PaintPart(const DrawList& picture, const Region& solid, const Repaint::Part& part,
                            Surface::Layer into, Surface& surface) {
    _part.Clear();
    Repaint::Gather(picture, solid, part, _part);
    // An area that an opaque picture fills, as a backdrop does, needs no clearing beneath it.
    if (DrawList uncovered; _part.LeaveOutCovered(uncovered)) _part = std::move(uncovered);
    surface.Draw(_part, into, part.area);
    _part.Clear();
}

// Paints the first pieces that touch the box into the held picture, where they go back from as they are.
bool KeptPicture::Hold(const DrawList& picture, const Region& solid, const Box& box, size_t pieces,
                       Surface& surface) {
    if (!surface.MakeHeld()) return false;
    PaintPart(picture, solid, {box, box, 0, pieces}, Surface::Layer::Held, surface);
    Held& held = _held.emplace_back(Held{box});
    for (const DrawList::Piece& piece : picture.Pieces()) {
        if (held.pieces.size() == pieces) break;
        if (piece.bounds.Overlaps(box)) held.pieces.push_back(piece.fingerprint);
    }
    return true;
}

}  // namespace cardhall
