#include "engine/typesetting.h"

#include <utf8cpp/utf8.h>

namespace cardhall {
namespace {

constexpr char32_t kVirama = 0x094d;

bool IsDevanagari(char32_t code) {
    return (code >= 0x0900 && code <= 0x097f) || (code >= 0xe000 && code <= 0xf8ff);
}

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
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

bool ContinuesCluster(char32_t before, char32_t after) {
    const bool isSign = (after >= 0x0900 && after <= 0x0903) || (after >= 0x0962 && after <= 0x0963) ||
                        (after >= 0x093a && after <= 0x0957 && after != 0x093d && after != 0x0950);
    const bool isAccent = after >= 0x0300 && after <= 0x036f;
    const bool isJoiner = after == 0x200c || after == 0x200d;
    return isSign || isAccent || isJoiner || ((before == kVirama || before == 0x200d) && IsDevanagari(after));
}

GlyphRun::GlyphRun(std::string_view text, const Font& font, bool markup) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Color> colors;
    _letters.reserve(codes.size());
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (markup && TakeTag(rest, colors)) continue;
        const char32_t code = rest.front() == '\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        if (IsInvisible(code)) continue;

        const Font::Glyph& glyph = font.GlyphOf(code == '\n' ? U' ' : code);
        if (!_letters.empty()) _letters.back().advance += Font::Kerning(*_letters.back().glyph, glyph);
        _letters.push_back({code, &glyph, glyph.advance});
        if (!colors.empty()) _letters.back().color = colors.back();
        _isTall = _isTall || IsDevanagari(code);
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
        if (code == ' ') lastBlank = i;
        if (i > 0 && !ContinuesCluster(_letters[i - 1].code, code)) lastCluster = i;
        width += _letters[i].advance;
        if (width <= widest || code == ' ') continue;

        if (lastBlank > begin) {
            lines.push_back(Measure(std::exchange(begin, lastBlank + 1), lastBlank));
        } else if (lastCluster > begin) {
            lines.push_back(Measure(std::exchange(begin, lastCluster), lastCluster));
        }
        width = Measure(begin, i + 1).width;
    }
    lines.push_back(Measure(begin, _letters.size()));
    return lines;
}

}  // namespace cardhall
