/*
 * Brings HarfBuzz's shaping and the text engine's runs into one form, glyph numbers with places in
 * whole font units, so that the two lists can be compared directly. Draw shapes a word, and
 * Placements converts a finished GlyphRun.
 */
#include "tools/hindi_check/reference.h"

#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>

namespace cardhall {

HarfBuzzReference::HarfBuzzReference(const std::string& file)
    : _blob(hb_blob_create_from_file_or_fail(file.c_str())),
      _face(hb_face_create(_blob, 0)),
      _font(hb_font_create(_face)),
      _buffer(hb_buffer_create()) {
    if (!_blob) throw std::runtime_error("cannot read " + file);
}

HarfBuzzReference::~HarfBuzzReference() {
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_font);
    hb_face_destroy(_face);
    hb_blob_destroy(_blob);
}

float HarfBuzzReference::Units() const {
    return static_cast<float>(hb_face_get_upem(_face));
}

// The buffer is shared by all calls and cleared first, so one object must not shape on two threads
// at once.
std::vector<Placed> HarfBuzzReference::Draw(std::string_view word) const {
    hb_buffer_clear_contents(_buffer);
    hb_buffer_add_utf8(_buffer, word.data(), static_cast<int>(word.size()), 0, static_cast<int>(word.size()));
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_font, _buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
    std::vector<Placed> placed;
    long pen = 0;
    // After shaping, codepoint holds a glyph number. Offsets move only their own glyph: after an
    // advance of 600, an offset of -50 gives 550.
    for (unsigned i = 0; i < count; pen += places[i++].x_advance) {
        placed.emplace_back(infos[i].codepoint, pen + places[i].x_offset, places[i].y_offset);
    }
    return placed;
}

bool HarfBuzzReference::IsMark(uint32_t glyph) const {
    return hb_ot_layout_get_glyph_class(_face, glyph) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
}

std::vector<Placed> Placements(const GlyphRun& run, const Font& font, float units, size_t first) {
    std::vector<Placed> placed;
    float pen = 0;
    for (size_t i = first; i < run.Letters().size(); ++i) {
        const GlyphRun::Letter& letter = run.Letters()[i];
        // A glyph from a fallback font gets a number that no glyph of this font has, so its index
        // cannot match by chance.
        const uint32_t number = letter.glyph->font == &font ? letter.glyph->index : UINT32_MAX;
        // The pen stays unrounded, so rounding errors do not add up along the word.
        placed.emplace_back(number, std::lround((pen + letter.offset.x) * units),
                            std::lround(letter.offset.y * units));
        pen += letter.advance;
    }
    return placed;
}

}  // namespace cardhall
