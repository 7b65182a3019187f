/*
 * Turns UTF-8 text into a row of letters with glyphs, advances and colours, and breaks that row
 * into lines. The GlyphRun constructor decodes the text, takes colour tags out, and sends
 * stretches of Devanagari and Vedic signs to the font's shaper while other characters get their
 * glyphs one by one, with kerning. Each letter also records whether it continues the cluster
 * before it, which Break relies on so as not to cut a syllable or part an accent from its letter.
 */
#include "engine/typesetting.h"

#include <utf8cpp/utf8.h>

namespace cardhall {
namespace {

// The sign that joins a consonant to the one after it.
constexpr char32_t kVirama = 0x094d;

bool IsDevanagari(char32_t code) {
    return (code >= 0x0900 && code <= 0x097f) || (code >= 0xa8e0 && code <= 0xa8ff);
}

bool IsJoiner(char32_t code) {
    return code == 0x200c || code == 0x200d;
}

// Zero-width characters, direction marks, variation selectors and control codes. Outside a shaped
// run they get no letter.
bool IsInvisible(char32_t code) {
    const bool isJoinerOrSelector = (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f);
    return isJoinerOrSelector || (code < ' ' && code != '\n' && code != '\t');
}

// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
    if (text.starts_with(kClose)) {
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    const size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos;
    if (end == text.npos) return false;
    const auto color = Color::Parse(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        // What comes before the fault is valid, so the unchecked conversion may take it. Each
        // faulty byte becomes one replacement mark and decoding resumes at the next byte: "a\xff"
        // "b" gives three codes.
        const auto fault = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), fault, std::back_inserter(codes));
        if (fault == text.end()) break;
        codes += U'\ufffd';
        text = {fault + 1, text.end()};
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    // Throws on a value that is no code point, such as a lone surrogate; DecodeUtf8 never yields
    // one.
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

bool NeedsShaping(char32_t code) {
    const bool isVedic = code >= 0x1cd0 && code <= 0x1cff;
    return IsDevanagari(code) || isVedic;
}

bool ContinuesCluster(char32_t before, char32_t after) {
    // The two exceptions are letters of their own within the range of signs. In 0x0915 0x094d
    // 0x0937 the second is a sign and the third follows a virama, so all three form one cluster.
    const bool isSign = (after >= 0x0900 && after <= 0x0903) || (after >= 0x0962 && after <= 0x0963) ||
                        (after >= 0x093a && after <= 0x0957 && after != 0x093d && after != 0x0950);
    const bool isAccent = after >= 0x0300 && after <= 0x036f;
    return isSign || isAccent || IsJoiner(after) ||
           ((before == kVirama || before == 0x200d) && IsDevanagari(after));
}

GlyphRun::GlyphRun(std::string_view text, const Font& font, bool markup) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Color> colors;
    _letters.reserve(codes.size());
    char32_t previous = 0;
    bool afterShaped = false;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (markup && TakeTag(rest, colors)) continue;
        // Counted in the decoded text with its tags, so a letter's `from` is not its place in the
        // row.
        const size_t at = codes.size() - rest.size();
        const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional(colors.back());
        if (NeedsShaping(rest.front())) {
            // Joiners choose between the forms of a syllable, so the shaper must see them. Each call to the
            // shaper costs about as much as a few words, so a run goes on over the blanks between words.
            size_t end = at + 1;
            const auto goesOn = [&codes](size_t i) {
                // Only a single blank with such a letter after it is taken in; a second blank or a
                // tag ends the run.
                const bool isBlankInside =
                    codes[i] == ' ' && i + 1 < codes.size() && NeedsShaping(codes[i + 1]);
                return NeedsShaping(codes[i]) || IsJoiner(codes[i]) || isBlankInside;
            };
            while (end < codes.size() && goesOn(end)) ++end;
            AddShaped(codes, at, end, font, color);
            rest.remove_prefix(end - at);
            previous = codes[end - 1];
            afterShaped = _isTall = true;
            continue;
        }

        const char32_t code = rest.front() == '\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        if (IsInvisible(code)) continue;

        // A line break borrows the blank's glyph, so that its letter has one too. Letters point at
        // the font's glyphs, which must therefore outlive the run.
        const Font::Glyph& glyph = font.GlyphOf(code == '\n' ? U' ' : code);
        // A shaper's advances hold all the room that its glyphs want.
        if (!_letters.empty() && !afterShaped)
            _letters.back().advance += Font::Kerning(*_letters.back().glyph, glyph);
        const bool continues = previous != 0 && ContinuesCluster(previous, code);
        _letters.push_back({code, &glyph, glyph.advance, {}, uint32_t(at), 1, continues, color});
        previous = code;
        afterShaped = false;
    }
}

// From the font that has the run's first letter, so that the run is drawn as that font's own rules say.
void GlyphRun::AddShaped(std::u32string_view codes, size_t from, size_t to, const Font& font,
                         const std::optional<Color>& color) {
    const std::vector<Font::Shaped> glyphs =
        font.GlyphOf(codes[from]).font->Shape(codes.substr(from, to - from));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const size_t start = from + glyphs[i].cluster;
        Letter letter{0, glyphs[i].glyph, glyphs[i].advance, glyphs[i].offset};
        letter.color = color;
        letter.continues = true;
        // The first glyph of a cluster stands for its text; the others keep code 0 and continue
        // it. For a run from 10 to 14 with clusters 0, 0 and 3, the first letter covers 10 to 12
        // and the third glyph covers 13. This counts on clusters that never fall along the run.
        if (i == 0 || glyphs[i - 1].cluster != glyphs[i].cluster) {
            size_t next = i + 1;
            while (next < glyphs.size() && glyphs[next].cluster == glyphs[i].cluster) ++next;
            const size_t end = next < glyphs.size() ? from + glyphs[next].cluster : to;
            letter.code = codes[start];
            letter.from = uint32_t(start);
            letter.length = uint32_t(end - start);
            // The shaper's clusters may be smaller than a syllable: a consonant after a virama is one of its
            // own.
            letter.continues = start > 0 && ContinuesCluster(codes[start - 1], codes[start]);
        }
        _letters.push_back(letter);
    }
}

GlyphRun::Line GlyphRun::Measure(size_t begin, size_t end) const {
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i) line.width += _letters[i].advance;
    return line;
}

std::vector<GlyphRun::Line> GlyphRun::Break(float widest) const {
    // A node that was sized to its text must hold it, however the sums round.
    widest += 1e-3f;
    std::vector<Line> lines;
    size_t begin = 0, lastBlank = 0, lastCluster = 0;
    float width = 0;
    for (size_t i = 0; i < _letters.size(); ++i) {
        const char32_t code = _letters[i].code;
        if (code == '\n') {
            lines.push_back(Measure(std::exchange(begin, i + 1), i));
            width = 0;
            continue;
        }
        // A blank may hang over the edge: it marks a place to break but never causes one.
        if (code == ' ') lastBlank = i;
        if (i > 0 && !_letters[i].continues) lastCluster = i;
        width += _letters[i].advance;
        if (width <= widest || code == ' ') continue;

        // A mark left from an earlier line is not past `begin`, so it does not count. With letters
        // and blanks 10 wide and room for 35, "aa bb" overflows at the first b, giving "aa" and
        // "bb" without the blank.
        if (lastBlank > begin) {
            lines.push_back(Measure(std::exchange(begin, lastBlank + 1), lastBlank));
        } else if (lastCluster > begin) {
            lines.push_back(Measure(std::exchange(begin, lastCluster), lastCluster));
        }
        // The letters between the break and this one have moved to the new line, so their width
        // counts again.
        width = Measure(begin, i + 1).width;
    }
    // Added even when nothing is left: empty text gives one empty line, and a line break at the
    // end gives an empty last line.
    lines.push_back(Measure(begin, _letters.size()));
    return lines;
}

}  // namespace cardhall
