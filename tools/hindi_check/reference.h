#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/typesetting.h"

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace cardhall {

// Glyph number and where its origin lies, in font units.
using Placed = std::tuple<uint32_t, long, long>;

// A font file read by HarfBuzz alone, apart from the text engine: what a word should look like.
class HarfBuzzReference {
public:
    explicit HarfBuzzReference(const std::string& file);
    ~HarfBuzzReference();
    HarfBuzzReference(const HarfBuzzReference&) = delete;
    HarfBuzzReference& operator=(const HarfBuzzReference&) = delete;

    float Units() const;
    std::vector<Placed> Draw(std::string_view word) const;
    // Whether the font's own tables class the glyph as a mark, a sign set on or beside another glyph.
    bool IsMark(uint32_t glyph) const;

private:
    hb_blob_t* _blob;
    hb_face_t* _face;
    hb_font_t* _font;
    hb_buffer_t* _buffer;
};

// What a run draws from `first` on, in `font`'s units. A glyph from another font is a fault, and gets a
// number that no glyph has.
std::vector<Placed> Placements(const GlyphRun& run, const Font& font, float units, size_t first = 0);

}  // namespace cardhall
