// Fills the givens and solutions tables from the catalogue; each procedure covers one half
// of the puzzle numbers in one of the two tables.
#include "puzzles/puzzle_tables.h"

#include "puzzles/catalogue.h"

#include <string_view>

namespace puzzles {

namespace {

constexpr int kFirstHalfStart = 1;
constexpr int kFirstHalfEnd = 50;
constexpr int kSecondHalfStart = 51;
constexpr int kSecondHalfEnd = kPuzzleCount;

// Element 36 carries no cell; every row has always held 1 there.
constexpr std::int16_t kRowTail = 1;

using CellString = std::string_view CatalogueEntry::*;

PuzzleRow to_row(std::string_view digits)
{
    PuzzleRow row{};
    for (int cell = 0; cell < kCellCount; ++cell)
        row[cell] = static_cast<std::int16_t>(digits[cell] - '0');
    row[kCellCount] = kRowTail;
    return row;
}

void fill(PuzzleTable& table, int first, int last, CellString which)
{
    for (int number = first; number <= last; ++number)
        table[number] = to_row(kCatalogue[number - 1].*which);
}

}  // namespace

void monset(PuzzleTable& givens)
{
    fill(givens, kFirstHalfStart, kFirstHalfEnd, &CatalogueEntry::givens);
}

void koset(PuzzleTable& solutions)
{
    fill(solutions, kFirstHalfStart, kFirstHalfEnd, &CatalogueEntry::solution);
}

void monset1(PuzzleTable& givens)
{
    fill(givens, kSecondHalfStart, kSecondHalfEnd, &CatalogueEntry::givens);
}

void koset1(PuzzleTable& solutions)
{
    fill(solutions, kSecondHalfStart, kSecondHalfEnd, &CatalogueEntry::solution);
}

}  // namespace puzzles
