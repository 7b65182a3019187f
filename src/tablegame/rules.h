#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace cardhall::table {

// Every card table has five seats, at the positions 1 to 5.
constexpr int kSeats = 5;

// Which of a screen's seats shows the player at `pos`, when the first one shows `firstPos`: the own
// position, or 1 for a watcher. None for a position that the table doesn't have.
std::optional<int> SeatIndex(int pos, int firstPos);

// Once round the table in the order of play, or against it, ending at `pos` itself. From 0 the first
// goes 1 to 5.
std::array<int, kSeats> PositionsAfter(int pos);
std::array<int, kSeats> PositionsBefore(int pos);

// Gold stops at 0.
void Deduct(uint64_t& gold, uint64_t amount);

// The product in single precision, cut to a whole number, which is how the server counts a payout. A factor
// that is negative or no number gives 0, and a product too large gives the most that there is.
uint64_t Times(uint64_t amount, float factor);

// The share of hands won, rounded down: "66%".
std::string CalcRate(uint32_t win, uint32_t total);

// The text in lines of about `perLine` characters. A line ends at its last blank if it has one, and never
// inside a syllable.
std::string BreakLines(std::string_view text, int perLine);

}  // namespace cardhall::table
