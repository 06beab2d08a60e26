// The two puzzle tables of the main window, givens and solutions, and the four procedures
// that fill them from the built-in catalogue, fifty puzzles each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace puzzles {

using ColourCode = std::int16_t;                 // 1..6, 0 = blank in a givens row
inline constexpr int kCellCount = 36;
using PuzzleRow = std::array<std::int16_t, 37>;  // cells 0..35 row by row; element 36 is always 1, never read
inline constexpr int kTableSlots = 301;          // slots 0..300; only 1..100 are ever filled
using PuzzleTable = std::array<std::optional<PuzzleRow>, kTableSlots>;

// Each stores a fresh row into every slot of its range, lowest number first, replacing what
// the slot held, and touches no other slot. Calling one again writes the same rows again.
void monset(PuzzleTable& givens);     // givens of puzzles 1..50
void koset(PuzzleTable& solutions);   // solutions of 1..50
void monset1(PuzzleTable& givens);    // givens of 51..100
void koset1(PuzzleTable& solutions);  // solutions of 51..100

} // namespace puzzles
