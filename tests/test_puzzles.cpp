// Tests of the puzzle collection: the four table procedures, and the stored puzzles checked
// against the rules they obey, so that one wrong digit anywhere in the catalogue fails here.
#include "puzzles/catalogue.h"
#include "puzzles/puzzle_tables.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <utility>

using puzzles::kCatalogue;
using puzzles::kCellCount;
using puzzles::kPuzzleCount;
using puzzles::kTableSlots;
using puzzles::PuzzleRow;
using puzzles::PuzzleTable;

namespace {

// Each table procedure with the slots it owns and the table it writes.
struct ProcedureRange {
    // Labels the data rows, so a failure names the procedure.
    const char* name;
    void (*fill)(PuzzleTable&);
    // Both ends belong to the range, and they are puzzle numbers, which serve directly as table
    // slots.
    int first;
    int last;
    // Chooses which catalogue text the written rows are compared with, the givens or the solution.
    bool writes_givens;
};
// Two procedures share each range without clashing, because one is meant for the givens table and
// the other for the solutions table.
constexpr std::array<ProcedureRange, 4> kProcedures{{
    {"monset", puzzles::monset, 1, 50, true},
    {"koset", puzzles::koset, 1, 50, false},
    {"monset1", puzzles::monset1, 51, 100, true},
    {"koset1", puzzles::koset1, 51, 100, false},
}};

// Cells are numbered row by row, six to a row. The main diagonal therefore advances by 7 and the
// other one by 5.
constexpr std::array<int, 6> kMainDiagonal{0, 7, 14, 21, 28, 35};
constexpr std::array<int, 6> kAntiDiagonal{5, 10, 15, 20, 25, 30};

// Pairs of numbers that hold the same puzzle; every other two puzzles differ.
constexpr std::array<std::pair<int, int>, 6> kTwins{{{2, 15}, {3, 14}, {6, 32}, {7, 17}, {8, 16}, {20, 30}}};

// The design's catalogue held as one hash a row: FNV-1a (32 bits, offset basis 0x811c9dc5,
// prime 0x01000193) of the solution's and of the givens' 36 digits as the design's table
// writes them, worked out once from that table's text. To work them out again, hash the two
// digit strings of every table line "| n | solution | givens |", in Python for instance:
//     def fnv1a(digits):
//         h = 0x811c9dc5
//         for b in digits.encode(): h = ((h ^ b) * 0x01000193) & 0xffffffff
//         return h
// Each step of FNV-1a is one-to-one, so one changed digit always changes its row's hash; so
// does, all but surely, any other change to a row.
struct DesignRow {
    int number;
    std::uint32_t solution;
    std::uint32_t givens;
};
// Twin puzzles repeat both hashes, as numbers 2 and 15 do, so equal rows here are no copying slip.
constexpr std::array<DesignRow, kPuzzleCount> kDesignRows{{
    {  1, 0x8faa734b, 0xdc3ee4cd},
    {  2, 0xe107b54b, 0x5024f305},
    {  3, 0x3c52c6eb, 0xe5f7d321},
    {  4, 0xb906f9e7, 0x4f4252c7},
    {  5, 0x13450927, 0xec7f299b},
    {  6, 0x15af6c77, 0x64db86e5},
    {  7, 0x01edbf9b, 0xd4cf99ed},
    {  8, 0x142031c3, 0x2dd95365},
    {  9, 0x99ff016f, 0xa99f27c6},
    { 10, 0x0da21a17, 0x80507b86},
    { 11, 0x38b1f55b, 0x6cbf63ae},
    { 12, 0x32087e33, 0x2c769802},
    { 13, 0x9fb966c7, 0x16da6b7c},
    { 14, 0x3c52c6eb, 0xe5f7d321},
    { 15, 0xe107b54b, 0x5024f305},
    { 16, 0x142031c3, 0x2dd95365},
    { 17, 0x01edbf9b, 0xd4cf99ed},
    { 18, 0x24f1caef, 0x01ff14ae},
    { 19, 0x80d04183, 0x8772fb37},
    { 20, 0xa9659e97, 0x2ddab71c},
    { 21, 0x169cda7f, 0x09bab59a},
    { 22, 0x80e5d6f7, 0x45138a0e},
    { 23, 0xd8fef033, 0x3b25f190},
    { 24, 0x311399f3, 0x07601e52},
    { 25, 0xdf1038a7, 0x484d2dce},
    { 26, 0x1437c243, 0xc71cfc05},
    { 27, 0xcffac07f, 0x18ddc05b},
    { 28, 0xe24643cf, 0x23065711},
    { 29, 0xc5968c67, 0x27f85c34},
    { 30, 0xa9659e97, 0x2ddab71c},
    { 31, 0xce42868f, 0xadc9b1da},
    { 32, 0x15af6c77, 0x64db86e5},
    { 33, 0x449b2377, 0x1d9f5246},
    { 34, 0xba442ca3, 0xb22297d3},
    { 35, 0xa2f6e72f, 0x52461950},
    { 36, 0xd02205ab, 0x73e8d7f8},
    { 37, 0xe3a823c7, 0x287541e4},
    { 38, 0x84d80c57, 0xbfcdcf69},
    { 39, 0xfcaac4f7, 0x4348edfa},
    { 40, 0x97917437, 0x8e02d730},
    { 41, 0x61442c7f, 0xca8cd5c9},
    { 42, 0x8acd95db, 0xf8aec495},
    { 43, 0xac0ceecf, 0x5f56ca24},
    { 44, 0x01b5f3a7, 0xad704361},
    { 45, 0x5a175ca3, 0x8b24cf79},
    { 46, 0x6f7b019f, 0x1b699d81},
    { 47, 0xc38d22af, 0xcbad0201},
    { 48, 0xbaee6d3b, 0xd36bd223},
    { 49, 0x2d8f2e2b, 0xc323e3c9},
    { 50, 0x460a307b, 0xfd37abe4},
    { 51, 0x745ed157, 0xadd5c164},
    { 52, 0xb0b8a6fb, 0xae1a4da2},
    { 53, 0x9375c153, 0x3d631923},
    { 54, 0x3121d3a3, 0x02801639},
    { 55, 0x79141d5b, 0xd1b7735b},
    { 56, 0xd23f18cf, 0xc0e4a81a},
    { 57, 0xf8ac5f27, 0x7c470bdb},
    { 58, 0x99f6cee3, 0x971bda9e},
    { 59, 0x63e3b3cf, 0x615e47e9},
    { 60, 0xd0a071c3, 0x6c1a1a67},
    { 61, 0x645ac73b, 0xb1c066f2},
    { 62, 0xfdd0659b, 0xe0ba3b6a},
    { 63, 0xe2e103d7, 0x930ea438},
    { 64, 0x80ddd8ef, 0xea4a252b},
    { 65, 0x55199537, 0x3c9e6630},
    { 66, 0x40cb4447, 0x4320af20},
    { 67, 0x98d5c293, 0xf5d1c757},
    { 68, 0xfa6691fb, 0xf697af5b},
    { 69, 0x70c4543f, 0x5fb14539},
    { 70, 0x50a3a2e3, 0xafe1e4ed},
    { 71, 0x3cb2048b, 0xb549a5b5},
    { 72, 0xf4ff39df, 0x29551f9f},
    { 73, 0x078c294b, 0x0c990aa6},
    { 74, 0x8720c29f, 0x94d53547},
    { 75, 0xdff2e663, 0xbf45247a},
    { 76, 0x8c6b1147, 0x438c9cdf},
    { 77, 0x776434df, 0xc2cfbced},
    { 78, 0xb38ef483, 0x80ad5379},
    { 79, 0xc6b8a373, 0x3ea33930},
    { 80, 0x8cd86c47, 0x6d977056},
    { 81, 0x362750e7, 0x785727ca},
    { 82, 0x88abc5af, 0xc519d0dc},
    { 83, 0x4cbd264b, 0xce6d4628},
    { 84, 0x5ba2053b, 0x2b68c6a7},
    { 85, 0x3eb8891f, 0xdcbd069d},
    { 86, 0x9ecec877, 0x15e75c4c},
    { 87, 0x00dc9193, 0x549eb011},
    { 88, 0x0bd7fa0b, 0x4e2571f6},
    { 89, 0x590d9b9b, 0x355df8d6},
    { 90, 0x62195d4f, 0xafee6bae},
    { 91, 0x3573c387, 0x4413dbdb},
    { 92, 0x58142e37, 0xdee07af9},
    { 93, 0x78587c2b, 0x5ceb7b16},
    { 94, 0xa2dae1bf, 0xd610ed7f},
    { 95, 0xbbbcc4fb, 0x3e00c716},
    { 96, 0xbb6742bf, 0x12f1373a},
    { 97, 0x3fc89b4f, 0x3fa5efdb},
    { 98, 0x272a35d3, 0xc598c979},
    { 99, 0x7c7d604b, 0x7e5a9c80},
    {100, 0x4ea26b2f, 0x535222c1},
}};

// A row left out of the list would leave a zeroed entry at the end of the array, and a repeated or
// misplaced one would break the count. Either way the build stops at the assertion below.
constexpr bool numbered_one_to_hundred()
{
    for (int i = 0; i < kPuzzleCount; ++i) {
        if (kDesignRows[i].number != i + 1)
            return false;
    }
    return true;
}
static_assert(numbered_one_to_hundred());

std::uint32_t fnv1a(const QByteArray& digits)
{
    // Unsigned 32-bit arithmetic wraps round, which gives the masking that the Python version does
    // by hand.
    std::uint32_t hash = 0x811c9dc5u;
    // Each byte is mixed in before the multiplication. The cast to unsigned char keeps a byte with
    // its high bit set from being widened as a negative number.
    for (const char byte : digits)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x01000193u;
    return hash;
}

// The 36 cells of a table row as digits, as the design's table writes them.
QByteArray cell_digits(const PuzzleRow& row)
{
    QByteArray text;
    // Stops before element 36, which is not a cell and is not covered by the hashes. Each code is
    // a single digit, so the text has one character a cell.
    for (int cell = 0; cell < kCellCount; ++cell)
        text += static_cast<char>('0' + row[cell]);
    return text;
}

// A row as the catalogue writes it, with element 36 after a bar, so failures read like the table.
QString digits(const PuzzleRow& row)
{
    QString text;
    // Numbers are written in full, so a value outside 0 to 9 shows up as itself in a failure
    // message instead of as an odd character.
    for (int cell = 0; cell < kCellCount; ++cell)
        text += QString::number(row[cell]);
    return text + QLatin1Char('|') + QString::number(row[kCellCount]);
}

QString catalogued(std::string_view cells)
{
    // The view need not end in a null character, so its length is passed along. The ending stands
    // for element 36, which is 1 in every stored row.
    return QString::fromLatin1(cells.data(), static_cast<qsizetype>(cells.size())) + QLatin1String("|1");
}

// Counts the fillings of a givens row's blanks, each code once in every board row and column
// and, when asked, on both diagonals. Stops at `limit`; keeps the first filling found.
class Filler {
public:
    // Copies the givens into the working board and records each code in the masks of its row,
    // column and diagonals. Givens that already clash are noted, not rejected, and count then
    // returns 0.
    Filler(const PuzzleRow& givens, bool with_diagonals) : with_diagonals_(with_diagonals)
    {
        for (int cell = 0; cell < kCellCount; ++cell) {
            cells_[cell] = givens[cell];
            if (givens[cell] == 0)
                continue;
            // Code n is held as bit n, so code 3 is binary 1000.
            const unsigned bit = 1u << givens[cell];
            // The clash has to be tested before marking: mark flips bits, so marking a code a
            // second time would clear it instead.
            if ((used(cell) & bit) != 0)
                consistent_ = false;
            mark(cell, bit);
        }
    }

    // Returns the number of fillings, but no more than the limit. With a limit of 2, a result of 1
    // means exactly one filling and 2 means at least two. The count starts afresh on each call.
    int count(int limit)
    {
        limit_ = limit;
        found_ = 0;
        if (consistent_)
            search();
        return found_;
    }

    // Holds a filling only after count has returned at least 1. Before that it is all zeros.
    const std::array<int, kCellCount>& first() const { return first_; }

private:
    // Bits 1 to 6 are set. Bit 0 stays clear because 0 marks a blank, not a code.
    static constexpr unsigned kAllCodes = 0b1111110;

    // Without the diagonal rule both tests are false for every cell, so the diagonal masks stay
    // empty and restrict nothing. Cell 14, for example, has row 2 and column 2 and lies on the
    // main diagonal.
    bool on_main(int cell) const { return with_diagonals_ && cell / 6 == cell % 6; }
    // Row and column add up to 5 on this diagonal: cell 10 has row 1 and column 4.
    bool on_anti(int cell) const { return with_diagonals_ && cell / 6 + cell % 6 == 5; }

    unsigned used(int cell) const
    {
        // The union of the masks that touch the cell is the set of codes it may not take.
        unsigned mask = rows_[cell / 6] | columns_[cell % 6];
        if (on_main(cell))
            mask |= main_;
        if (on_anti(cell))
            mask |= anti_;
        return mask;
    }

    // Flips the code's bit in each mask of the cell, so the same call both places a code and takes
    // it back. This works only if the code was absent before it was placed, which search ensures
    // by choosing from the free codes.
    void mark(int cell, unsigned bit)
    {
        rows_[cell / 6] ^= bit;
        columns_[cell % 6] ^= bit;
        if (on_main(cell))
            main_ ^= bit;
        if (on_anti(cell))
            anti_ ^= bit;
    }

    // Picks one blank, tries each free code there and calls itself for the rest of the board.
    // Every trial is undone on return, so the board and masks end up as they were on entry.
    void search()
    {
        // Fill the blank with the fewest candidates first; it keeps the search small.
        int best = -1;
        unsigned best_free = 0;
        // One more than the six possible choices, so the first blank found is always taken.
        int best_choices = 7;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (cells_[cell] != 0)
                continue;
            // A cell with no free code gives 0 choices and wins the comparison. The loop below
            // then finds nothing to try, and this dead end is left at once.
            const unsigned free = kAllCodes & ~used(cell);
            const int choices = std::popcount(free);
            if (choices < best_choices) {
                best = cell;
                best_free = free;
                best_choices = choices;
            }
        }
        // No blank was found, so the board is a complete filling.
        if (best < 0) {
            // The old count is compared, so the board is copied for the first filling alone.
            if (found_++ == 0)
                first_ = cells_;
            return;
        }
        // The limit is tested before each code at every level, so once it is reached the whole
        // recursion unwinds without trying more.
        for (int code = 1; code <= 6 && found_ < limit_; ++code) {
            const unsigned bit = 1u << code;
            if ((best_free & bit) == 0)
                continue;
            cells_[best] = code;
            mark(best, bit);
            search();
            // The second flip takes the code back out of the masks. It must match the first one in
            // cell and bit, or later candidates would be wrong.
            mark(best, bit);
            cells_[best] = 0;
        }
    }

    bool with_diagonals_;
    // Turns false when two givens in one line share a code. The masks are then unreliable, and
    // count does not search.
    bool consistent_ = true;
    std::array<int, kCellCount> cells_{};
    // One mask of used codes for each board row, with the columns and the two diagonals kept the
    // same way.
    std::array<unsigned, 6> rows_{};
    std::array<unsigned, 6> columns_{};
    unsigned main_ = 0;
    unsigned anti_ = 0;
    int limit_ = 0;
    int found_ = 0;
    std::array<int, kCellCount> first_{};
};

bool holds_every_code_once(const PuzzleRow& row, const std::array<int, 6>& line)
{
    unsigned seen = 0;
    for (const int cell : line)
        seen |= 1u << row[cell];
    // Six cells can set all six bits only if no code repeats. The diagonal 1, 4, 5, 1, 6, 4 gives
    // binary 1110010, without bits 2 and 3, and fails. A blank would set bit 0 and fail too.
    return seen == 0b1111110;
}

std::array<int, 6> board_row(int r)
{
    std::array<int, 6> line{};
    // Row 1 gives cells 6 to 11.
    for (int c = 0; c < 6; ++c)
        line[c] = r * 6 + c;
    return line;
}

std::array<int, 6> board_column(int c)
{
    std::array<int, 6> line{};
    // Column 2 gives cells 2, 8, 14, 20, 26 and 32.
    for (int r = 0; r < 6; ++r)
        line[r] = r * 6 + c;
    return line;
}

}  // namespace

// The tests share two tables that initTestCase fills once and the tests then only read. A test
// that needs to run the procedures under other conditions builds its own local tables, so the
// order of the tests does not matter.
class PuzzlesTest : public QObject {
    Q_OBJECT

private:
    // Both tables as the set button leaves them, filled once by the four procedures.
    PuzzleTable givens_{};
    PuzzleTable solutions_{};

    // Reads the optional without a check. That holds for numbers 1 to 100 because initTestCase
    // verifies those slots, and Qt Test runs no further tests if it fails.
    const PuzzleRow& givens_of(int number) const { return *givens_[number]; }
    const PuzzleRow& solution_of(int number) const { return *solutions_[number]; }

    // Gives a test one data row for each puzzle, so a failure names the puzzle and the others are
    // still checked.
    static void add_puzzle_numbers()
    {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= kPuzzleCount; ++number)
            QTest::addRow("puzzle %d", number) << number;
    }

private slots:
    void initTestCase()
    {
        puzzles::monset(givens_);
        puzzles::koset(solutions_);
        puzzles::monset1(givens_);
        puzzles::koset1(solutions_);
        for (int number = 1; number <= kPuzzleCount; ++number) {
            // The accessors above depend on this check, since they dereference the slots directly.
            QVERIFY(givens_[number].has_value());
            QVERIFY(solutions_[number].has_value());
        }
    }

    // ---- The procedures ----

    void filling_all_four_stores_every_catalogue_row()
    {
        for (const auto& entry : kCatalogue) {
            // Both sides are compared as text, so a failure prints the two rows in full.
            QCOMPARE(digits(givens_of(entry.number)), catalogued(entry.givens));
            QCOMPARE(digits(solution_of(entry.number)), catalogued(entry.solution));
        }
    }

    // The catalogue cannot vouch for itself, so the rows are checked here against hashes kept
    // apart from it. A digit changed in the catalogue passes the comparison with the catalogue but
    // fails this one.
    void every_table_row_is_the_designs()
    {
        // Puzzle by puzzle, so the first row that differs is the one named.
        for (const DesignRow& design : kDesignRows) {
            const int number = design.number;
            const QByteArray solution = cell_digits(solution_of(number));
            const QByteArray givens = cell_digits(givens_of(number));
            QVERIFY2(fnv1a(solution) == design.solution,
                     qPrintable(QStringLiteral("puzzle %1: the solution %2 is not the design's")
                                    .arg(number).arg(QString::fromLatin1(solution))));
            QVERIFY2(fnv1a(givens) == design.givens,
                     qPrintable(QStringLiteral("puzzle %1: the givens %2 are not the design's")
                                    .arg(number).arg(QString::fromLatin1(givens))));
            // Element 36 lies outside the hashed digits, so it needs its own check in both tables.
            QCOMPARE(solution_of(number)[kCellCount], 1);
            QCOMPARE(givens_of(number)[kCellCount], 1);
        }
    }

    void filling_all_four_leaves_other_slots_empty()
    {
        for (int slot = 0; slot < kTableSlots; ++slot) {
            // Skips the puzzle slots. Slot 0 and any slot above 100 must still be empty.
            if (slot >= 1 && slot <= kPuzzleCount)
                continue;
            QVERIFY2(!givens_[slot].has_value(), qPrintable(QString::number(slot)));
            QVERIFY2(!solutions_[slot].has_value(), qPrintable(QString::number(slot)));
        }
    }

    void each_procedure_writes_only_its_own_slots_data()
    {
        QTest::addColumn<int>("procedure");
        // On an empty table a stray store shows as a row that appeared, on a full one as a row
        // that was replaced.
        QTest::addColumn<bool>("starts_full");
        for (int index = 0; index < static_cast<int>(kProcedures.size()); ++index) {
            QTest::addRow("%s on empty table", kProcedures[index].name) << index << false;
            QTest::addRow("%s on full table", kProcedures[index].name) << index << true;
        }
    }

    void each_procedure_writes_only_its_own_slots()
    {
        QFETCH(int, procedure);
        QFETCH(bool, starts_full);
        const ProcedureRange& range = kProcedures[procedure];

        // A row no procedure could write, so a stray or missing store shows.
        PuzzleRow stranger{};
        // No cell code is 9 and element 36 is 1 in the stored rows, so this row cannot be mistaken
        // for a puzzle.
        stranger.fill(9);
        PuzzleTable table{};
        if (starts_full)
            table.fill(stranger);

        range.fill(table);

        for (int slot = 0; slot < kTableSlots; ++slot) {
            const QString where = QStringLiteral("slot %1").arg(slot);
            if (slot < range.first || slot > range.last) {
                // A slot outside the range must be as it was before the call: filled if the table
                // started full, empty if not.
                QCOMPARE(table[slot].has_value(), starts_full);
                if (starts_full)
                    QVERIFY2(*table[slot] == stranger, qPrintable(where));
                continue;
            }
            QVERIFY2(table[slot].has_value(), qPrintable(where));
            // Slots count from 1 and the catalogue array from 0, so slot 51 is compared with entry
            // 50.
            const auto& entry = kCatalogue[slot - 1];
            QCOMPARE(digits(*table[slot]), catalogued(range.writes_givens ? entry.givens : entry.solution));
        }
    }

    void running_all_four_twice_matches_once()
    {
        PuzzleTable givens{};
        PuzzleTable solutions{};
        // The second round writes over filled slots. The result must equal the shared tables,
        // which were filled once.
        for (int round = 0; round < 2; ++round) {
            puzzles::monset(givens);
            puzzles::koset(solutions);
            puzzles::monset1(givens);
            puzzles::koset1(solutions);
        }
        QVERIFY(givens == givens_);
        QVERIFY(solutions == solutions_);
    }

    void puzzle_one_opens_with_its_catalogued_cells()
    {
        const PuzzleRow& givens = givens_of(1);
        const PuzzleRow& solution = solution_of(1);
        // Zeros are the blanks: the top row gives 5 and 3, and the solution supplies the other
        // four codes.
        const std::array<int, 6> top_givens{5, 3, 0, 0, 0, 0};
        const std::array<int, 6> top_solution{5, 3, 4, 2, 1, 6};
        for (int cell = 0; cell < 6; ++cell) {
            QCOMPARE(givens[cell], top_givens[cell]);
            QCOMPARE(solution[cell], top_solution[cell]);
        }
        // Cell 35 is the last cell of the board, and element 36 just after it is not a cell.
        // Checking both catches a row shifted by one.
        QCOMPARE(solution[35], 3);
        QCOMPARE(givens[kCellCount], 1);
        QCOMPARE(solution[kCellCount], 1);
    }

    void broken_diagonals_hold_their_catalogued_codes()
    {
        const PuzzleRow& p69 = solution_of(69);
        // The code 1 and the code 4 appear twice here, while 2 and 3 are missing.
        const std::array<int, 6> main69{1, 4, 5, 1, 6, 4};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(p69[kMainDiagonal[i]], main69[i]);

        const PuzzleRow& p59 = solution_of(59);
        // On this diagonal 2 and 5 appear twice, while 1 and 6 are missing.
        const std::array<int, 6> anti59{4, 3, 5, 2, 2, 5};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(p59[kAntiDiagonal[i]], anti59[i]);
    }

    // ---- The rules the stored puzzles obey ----

    void solution_is_latin_square_data() { add_puzzle_numbers(); }
    void solution_is_latin_square()
    {
        QFETCH(int, number);
        const PuzzleRow& solution = solution_of(number);
        for (int i = 0; i < 6; ++i) {
            QVERIFY2(holds_every_code_once(solution, board_row(i)), qPrintable(QStringLiteral("row %1").arg(i)));
            QVERIFY2(holds_every_code_once(solution, board_column(i)), qPrintable(QStringLiteral("column %1").arg(i)));
        }
    }

    void solution_diagonals_hold_every_code_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("main_complete");
        QTest::addColumn<bool>("anti_complete");
        // Each exception breaks one diagonal only: 69 the main one, 59 the other. Their remaining
        // diagonals must still be complete.
        for (int number = 1; number <= kPuzzleCount; ++number)
            QTest::addRow("puzzle %d", number) << number << (number != 69) << (number != 59);
    }

    void solution_diagonals_hold_every_code()
    {
        QFETCH(int, number);
        QFETCH(bool, main_complete);
        QFETCH(bool, anti_complete);
        // The result is compared with the expected value instead of just being required true, so
        // mending a broken diagonal in the tables would fail as well.
        QCOMPARE(holds_every_code_once(solution_of(number), kMainDiagonal), main_complete);
        QCOMPARE(holds_every_code_once(solution_of(number), kAntiDiagonal), anti_complete);
    }

    void givens_agree_with_solution_data() { add_puzzle_numbers(); }
    void givens_agree_with_solution()
    {
        QFETCH(int, number);
        const PuzzleRow& givens = givens_of(number);
        const PuzzleRow& solution = solution_of(number);
        for (int cell = 0; cell < kCellCount; ++cell) {
            // Blanks are passed over, since 0 says nothing about the solution.
            if (givens[cell] != 0)
                QVERIFY2(givens[cell] == solution[cell], qPrintable(QStringLiteral("cell %1").arg(cell)));
        }
    }

    void given_counts_follow_the_collection()
    {
        std::map<int, int> puzzles_by_given_count;
        for (int number = 1; number <= kPuzzleCount; ++number) {
            const PuzzleRow& givens = givens_of(number);
            // The count ends before element 36. That element is 1 in each row and would add one to
            // every total.
            ++puzzles_by_given_count[static_cast<int>(
                std::count_if(givens.begin(), givens.begin() + kCellCount, [](int code) { return code != 0; }))];
        }
        // The first number is the count of givens and the second the puzzles that have it. The
        // second numbers add up to 100.
        const std::map<int, int> expected{{8, 18}, {9, 20}, {10, 21}, {11, 21}, {12, 11}, {13, 4}, {14, 3}, {15, 2}};
        QCOMPARE(puzzles_by_given_count, expected);
    }

    void half_the_givens_lack_one_code()
    {
        std::map<int, int> puzzles_by_codes_shown;
        for (int number = 1; number <= kPuzzleCount; ++number) {
            const PuzzleRow& givens = givens_of(number);
            unsigned shown = 0;
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (givens[cell] != 0)
                    shown |= 1u << givens[cell];
            }
            // The number of set bits is the number of different codes among the givens, however
            // often each one appears.
            ++puzzles_by_codes_shown[std::popcount(shown)];
        }
        const std::map<int, int> expected{{5, 50}, {6, 50}};
        QCOMPARE(puzzles_by_codes_shown, expected);
    }

    void twin_puzzles_are_identical_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("twin");
        // The smaller number comes first in each pair, and the test without twins relies on that
        // order.
        for (const auto& [number, twin] : kTwins)
            QTest::addRow("%d and %d", number, twin) << number << twin;
    }

    void twin_puzzles_are_identical()
    {
        QFETCH(int, number);
        QFETCH(int, twin);
        QCOMPARE(digits(givens_of(twin)), digits(givens_of(number)));
        QCOMPARE(digits(solution_of(twin)), digits(solution_of(number)));
    }

    void no_other_puzzles_share_a_row()
    {
        const auto is_twin_pair = [](int a, int b) {
            // Looking up one order is enough, because the loops below always have a smaller than
            // b.
            return std::find(kTwins.begin(), kTwins.end(), std::pair{a, b}) != kTwins.end();
        };
        for (int a = 1; a <= kPuzzleCount; ++a) {
            for (int b = a + 1; b <= kPuzzleCount; ++b) {
                if (is_twin_pair(a, b))
                    continue;
                const QString which = QStringLiteral("%1 and %2").arg(a).arg(b);
                // Givens and solutions are checked apart, so two puzzles may not share even one of
                // the two rows.
                QVERIFY2(givens_of(a) != givens_of(b), qPrintable(which));
                QVERIFY2(solution_of(a) != solution_of(b), qPrintable(which));
            }
        }
        std::set<PuzzleRow> different_solutions;
        for (int number = 1; number <= kPuzzleCount; ++number)
            different_solutions.insert(solution_of(number));
        // The set keeps one copy of equal rows. Six twin pairs among 100 puzzles leave 94
        // different solutions.
        QCOMPARE(different_solutions.size(), std::size_t{94});
    }

    void givens_have_one_filling_under_diagonal_rule_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("fillings");
        // For 59 and 69 no filling satisfies both diagonals at all, so the expected count is 0 and
        // not merely a different filling.
        for (int number = 1; number <= kPuzzleCount; ++number)
            QTest::addRow("puzzle %d", number) << number << (number == 59 || number == 69 ? 0 : 1);
    }

    void givens_have_one_filling_under_diagonal_rule()
    {
        QFETCH(int, number);
        QFETCH(int, fillings);
        Filler filler(givens_of(number), true);
        // A limit of 2 is enough to tell a single filling from several, and it ends the search
        // early.
        QCOMPARE(filler.count(2), fillings);
        // A single filling is not enough by itself: it must also be the stored solution. With no
        // filling there is nothing to compare.
        if (fillings == 1) {
            for (int cell = 0; cell < kCellCount; ++cell)
                QCOMPARE(filler.first()[cell], solution_of(number)[cell]);
        }
    }

    void givens_have_several_fillings_without_diagonals_data() { add_puzzle_numbers(); }
    void givens_have_several_fillings_without_diagonals()
    {
        QFETCH(int, number);
        Filler filler(givens_of(number), false);
        // The search stops at four, so this says at least four fillings, not exactly four. The
        // diagonal rule is what makes most of these puzzles have a single answer.
        QCOMPARE(filler.count(4), 4);
    }
};

// These tests open no window, so the main function made here needs no display. As the test class
// is declared in this source file, its moc file is included below.
QTEST_GUILESS_MAIN(PuzzlesTest)
#include "test_puzzles.moc"
