// The two puzzle tables of the main window, givens and solutions, and the four procedures
// that fill them from the built-in catalogue, fifty puzzles each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace puzzles {

// The board's cells, row by row from the top left: cell index = row * 6 + column.
inline constexpr int kCellCount = 36;
// The puzzles are numbered from 1 to this.
inline constexpr int kPuzzleCount = 100;

using ColourCode = std::int16_t;                 // 1..6, 0 = blank in a givens row
// The cells, then one element that is always 1 and never read.
using PuzzleRow = std::array<std::int16_t, kCellCount + 1>;
inline constexpr int kTableSlots = 301;          // slots 0..300; only 1..100 are ever filled
using PuzzleTable = std::array<std::optional<PuzzleRow>, kTableSlots>;

// Each stores a fresh row into every slot of its range, lowest number first, replacing what
// the slot held, and touches no other slot. Calling one again writes the same rows again.
void monset(PuzzleTable& givens);     // givens of puzzles 1..50
void koset(PuzzleTable& solutions);   // solutions of 1..50
void monset1(PuzzleTable& givens);    // givens of 51..100
void koset1(PuzzleTable& solutions);  // solutions of 51..100

}  // namespace puzzles
