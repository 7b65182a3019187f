/*
 * Finds where two pictures in a row differ, and gathers the pieces to paint there again. Compare
 * pairs the pieces of both by fingerprint, and Damage turns those that found no partner, or
 * changed places, into areas that do not overlap. Texture writes must be reported through Written
 * before Compare, which uses them up. Steady comes after Compare and needs the same picture, since
 * it reads the older list kept in `_previous` and the marks in `_rewritten`, which go by the index
 * of a piece.
 */
#include "engine/render/repaint.h"

#include <algorithm>
#include <cmath>

namespace cardhall {
namespace {

// Past these the picture is painted whole, which costs less than clearing and cutting so much of it.
constexpr size_t kMostAreas = 48;
constexpr float kLargestShare = 0.6f;
// Two areas become one where that would add little that neither covers: fewer areas, fewer pieces cut twice.
constexpr float kSpareArea = 48 * 48;

float Area(const Box& box) {
    const Vec2 size = box.Size();
    return size.x * size.y;
}

// The parts of a box that lie outside another, as boxes that do not overlap: a band across above and below,
// and between them one on either side.
void Subtract(const Box& box, const Box& other, std::vector<Box>& out) {
    if (!box.Overlaps(other)) {
        out.push_back(box);
        return;
    }
    const float low = std::max(box.min.y, other.min.y), high = std::min(box.max.y, other.max.y);
    // For a box from 0 to 10 both ways and another from 4 to 6, the bands are 10 by 4 and the
    // sides 4 by 2, in all 96 of 100. Where the other reaches past an edge, the part there comes
    // out empty and is dropped.
    const Box parts[] = {{box.min, {box.max.x, low}},
                         {{box.min.x, high}, box.max},
                         {{box.min.x, low}, {other.min.x, high}},
                         {{other.max.x, low}, {box.max.x, high}}};
    for (const Box& part : parts) {
        if (!part.IsEmpty()) out.push_back(part);
    }
}

// Of the pieces paired with one of the last picture, the most that keep their order among themselves.
std::vector<bool> KeptInOrder(const std::vector<int>& pairedWith) {
    // `ends[n]` is the piece with the lowest partner that ends a run of n + 1 in order, and
    // `previous` leads back along the run. For partners 2, 0, 1 the ends become pieces 1 and 2, so
    // those are kept and piece 0 counts as moved.
    std::vector<size_t> ends;
    std::vector<int> previous(pairedWith.size(), -1);
    for (size_t i = 0; i < pairedWith.size(); ++i) {
        if (pairedWith[i] < 0) continue;
        const auto place =
            std::ranges::lower_bound(ends, pairedWith[i], {}, [&](size_t end) { return pairedWith[end]; });
        previous[i] = place == ends.begin() ? -1 : int(*(place - 1));
        if (place == ends.end()) {
            ends.push_back(i);
        } else {
            *place = i;
        }
    }
    std::vector<bool> kept(pairedWith.size());
    for (int i = ends.empty() ? -1 : int(ends.back()); i >= 0; i = previous[i]) kept[i] = true;
    return kept;
}

}  // namespace

void Repaint::Written(const Texture& texture, glm::ivec2 corner, glm::ivec2 size) {
    // The address is only compared, never followed, and is dropped at the next Compare.
    _written.emplace_back(&texture, Box{Vec2(corner), Vec2(corner + size)});
}

void Repaint::Compare(const DrawList& picture, glm::ivec2 canvas) {
    const auto pieces = picture.Pieces();
    _areas.clear();
    _rewritten.assign(pieces.size(), false);
    _whole = _forgotten > 0;
    _forgotten = std::max(_forgotten - 1, 0);
    if (!_whole) {
        for (size_t i = 0; i < pieces.size() && !_written.empty(); ++i) {
            _rewritten[i] = Overwritten(picture, pieces[i]);
        }
        // Alike pieces pair in their order: the first of a kind with the first.
        std::vector<std::pair<uint64_t, int>> before, now;
        for (size_t i = 0; i < _last.size(); ++i) before.emplace_back(_last[i].fingerprint, int(i));
        for (size_t i = 0; i < pieces.size(); ++i) now.emplace_back(pieces[i].fingerprint, int(i));
        std::ranges::sort(before);
        std::ranges::sort(now);
        std::vector<int> pairedWith(pieces.size(), -1);
        for (size_t i = 0, j = 0; i < before.size() && j < now.size();) {
            if (before[i].first != now[j].first) {
                before[i].first < now[j].first ? ++i : ++j;
                continue;
            }
            // A rewritten piece uses up its partner without being paired, so the partner's old
            // place is painted again as well.
            if (!_rewritten[now[j].second]) pairedWith[now[j].second] = before[i].second;
            ++i, ++j;
        }

        const std::vector<bool> kept = KeptInOrder(pairedWith);
        std::vector<bool> stayed(_last.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (kept[i]) {
                stayed[pairedWith[i]] = true;
            } else {
                // A piece that moved is damaged here at its new place and below at its old one,
                // where what lay beneath must show again.
                Damage(pieces[i].bounds, canvas);
            }
        }
        for (size_t i = 0; i < _last.size(); ++i) {
            if (!stayed[i]) Damage(_last[i].bounds, canvas);
        }
        float covered = 0;
        // The areas do not overlap, so no pixel is counted twice.
        for (const Box& area : _areas) covered += Area(area);
        if (covered > kLargestShare * float(canvas.x) * float(canvas.y)) _whole = true;
    }
    if (_whole) _areas.clear();

    _written.clear();
    // Done for a picture painted whole too, so that the next one has something to be compared
    // with.
    _previous = std::exchange(_last, {});
    for (const DrawList::Piece& piece : pieces) _last.push_back({piece.fingerprint, piece.bounds});
}

size_t Repaint::Steady(const DrawList& picture, const Box& area) const {
    if (_whole) return 0;
    const auto pieces = picture.Pieces();
    size_t steady = 0;
    // Walks both pictures in step, past pieces that miss the area, up to the first difference: A,
    // B, C before and A, B, D now give 2.
    auto last = _previous.begin();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].bounds.Overlaps(area)) continue;
        while (last != _previous.end() && !last->bounds.Overlaps(area)) ++last;
        if (last == _previous.end() || last->fingerprint != pieces[i].fingerprint || _rewritten[i]) break;
        ++steady, ++last;
    }
    return steady;
}

void Repaint::Damage(const Box& bounds, glm::ivec2 canvas) {
    if (_whole) return;
    // Rounded outwards, as from 2.3 and 5.1 to 2 and 6, so that pixels covered in part are painted
    // too.
    Box area = Box{glm::floor(bounds.min), glm::ceil(bounds.max)}.Intersection({{0, 0}, Vec2(canvas)});
    if (area.IsEmpty()) return;
    for (size_t i = 0; i < _areas.size();) {
        const Box joined = _areas[i].Union(area);
        const Box common = _areas[i].Intersection(area);
        const float covered = Area(_areas[i]) + Area(area) - (common.IsEmpty() ? 0 : Area(common));
        // Two areas of 100 by 100 with a gap of 20 between them join, as 22000 is within 20000 +
        // 2304. With a gap of 30 they stay apart.
        if (Area(joined) <= covered + kSpareArea) {
            area = joined;
            _areas.erase(_areas.begin() + std::ptrdiff_t(i));
            // The grown area may now be worth joining to one passed over before. Each join takes
            // an area away, so this comes to an end.
            i = 0;
        } else {
            ++i;
        }
    }
    if (std::ranges::none_of(_areas, [&](const Box& other) { return other.Overlaps(area); })) {
        _areas.push_back(area);
    } else {
        // Where joining would paint much that neither covers, as two lights apart and a ring that touches
        // both, what the area adds goes in as pieces of its own.
        std::vector<Box> pieces{area};
        for (const Box& other : _areas) {
            std::vector<Box> outside;
            for (const Box& piece : pieces) Subtract(piece, other, outside);
            pieces = std::move(outside);
        }
        _areas.insert(_areas.end(), pieces.begin(), pieces.end());
    }
    if (_areas.size() > kMostAreas) _whole = true;
}

// Smoothing reads a pixel beyond those that the corners reach.
bool Repaint::Overwritten(const DrawList& picture, const DrawList::Piece& piece) const {
    if (_written.empty()) return false;
    const Texture* texture = picture.TextureOf(piece).get();
    const auto corners = picture.Corners(piece);
    // Starts from a corner and not from an empty box at zero, which would draw in the texture's
    // origin. A piece must therefore have at least one corner.
    Box uv{corners[0].uv, corners[0].uv};
    for (const Vertex& corner : corners) uv = uv.Union({corner.uv, corner.uv});
    const Vec2 size(texture->Size());
    const Box texels{uv.min * size - 1.f, uv.max * size + 1.f};
    return std::ranges::any_of(_written, [&](const auto& written) {
        return written.first == texture && written.second.Overlaps(texels);
    });
}

void Repaint::Gather(const DrawList& picture, const Region& solid, const Part& part, DrawList& out) {
    const auto& [area, held, skip, take] = part;
    if (skip == 0) {
        const Vec2 uv = solid.uv.Center();
        const Pixel black{0, 0, 0, 255};
        const Vertex clear[] = {{area.min, uv, black},
                                {{area.max.x, area.min.y}, uv, black},
                                {area.max, uv, black},
                                {{area.min.x, area.max.y}, uv, black}};
        out.Add(solid.texture, clear);
    }
    size_t seen = 0;
    for (const DrawList::Piece& piece : picture.Pieces()) {
        if (piece.bounds.Overlaps(held)) {
            if (seen++ < skip) continue;
            // With a skip of 2 and a take of 3, the third to fifth pieces that touch `held` get
            // past here and the sixth ends the loop. Pieces that touch `held` but miss the area
            // count as well. As the area lies within `held`, no piece to be painted goes
            // uncounted.
            if (seen - skip > take) break;
        }
        if (!piece.bounds.Overlaps(area)) continue;
        out.Add(picture.TextureOf(piece), picture.Corners(piece));
    }
}

}  // namespace cardhall
