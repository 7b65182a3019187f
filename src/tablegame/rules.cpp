/*
 * Works out seats, gold and line breaks for the card tables. The functions share no state, and
 * only Deduct changes its argument in place. Positions count from 1, seat indexes from 0.
 */
#include "tablegame/rules.h"

#include <algorithm>

#include "engine/typesetting.h"

namespace cardhall::table {

std::optional<int> SeatIndex(int pos, int firstPos) {
    if (pos < 1 || pos > kSeats) return std::nullopt;
    // With firstPos 4 the seats show 4, 5, 1, 2, 3, so position 2 gets 5 + 2 - 4 = 3.
    const int index = pos >= firstPos ? pos - firstPos : kSeats + pos - firstPos;
    return index >= 0 && index < kSeats ? std::optional(index) : std::nullopt;
}

std::array<int, kSeats> PositionsAfter(int pos) {
    std::array<int, kSeats> positions{};
    for (int& next : positions) next = pos = pos >= kSeats ? 1 : pos + 1;
    return positions;
}

std::array<int, kSeats> PositionsBefore(int pos) {
    std::array<int, kSeats> positions{};
    for (int& next : positions) next = pos = pos <= 1 ? kSeats : pos - 1;
    return positions;
}

void Deduct(uint64_t& gold, uint64_t amount) {
    // Unsigned gold would wrap round below zero, so at most the balance is taken.
    gold -= std::min(gold, amount);
}

uint64_t Times(uint64_t amount, float factor) {
    const float product = static_cast<float>(amount) * factor;
    // Casting 2^64 or more to uint64_t is undefined. NaN fails both tests and ends as 0.
    if (product >= 0x1p64f) return UINT64_MAX;
    return product > 0 ? static_cast<uint64_t>(product) : 0;
}

std::string CalcRate(uint32_t win, uint32_t total) {
    const float share = total == 0 ? 0 : static_cast<float>(win) / static_cast<float>(total);
    return std::to_string(static_cast<int64_t>(share * 100)) + '%';
}

std::string BreakLines(std::string_view text, int perLine) {
    std::u32string lines;
    size_t lineStart = 0;
    for (const char32_t letter : DecodeUtf8(text)) {
        const bool isFull = static_cast<int>(lines.size() - lineStart) >= std::max(perLine, 1);
        const bool breaks = isFull && !ContinuesCluster(lines.back(), letter);
        lines += letter == U'\n' ? U' ' : letter;
        if (!breaks) continue;

        // The new letter is already in, so it may be the blank itself. At 5 a line, "ab cdefg"
        // breaks at the blank and "abcdefg" before the f.
        size_t end = lines.rfind(U' ');
        if (end != lines.npos && end > lineStart) {
            lines[end] = U'\n';
        } else {
            end = lines.size() - 1;
            lines.insert(end, 1, U'\n');
        }
        lineStart = end + 1;
    }
    return EncodeUtf8(lines);
}

}  // namespace cardhall::table
