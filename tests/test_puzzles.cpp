// Tests of the puzzle collection: the four table procedures, and the stored puzzles checked
// against the rules they obey, so that one wrong digit anywhere in the catalogue fails here.
#include "puzzles/catalogue.h"
#include "puzzles/puzzle_tables.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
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
    // Labels the procedure's data rows in the test output.
    const char* name;
    void (*fill)(PuzzleTable&);
    // First and last are puzzle numbers, both included.
    int first;
    int last;
    // Chooses which catalogue string the written rows are compared with: the givens when true, the
    // solution when false.
    bool writesGivens;
};
// For each of the two tables, one procedure takes slots 1 to 50 and another 51 to 100, so the
// ranges meet without overlapping.
constexpr std::array<ProcedureRange, 4> kProcedures{{
    {"monset", puzzles::monset, 1, 50, true},
    {"koset", puzzles::koset, 1, 50, false},
    {"monset1", puzzles::monset1, 51, 100, true},
    {"koset1", puzzles::koset1, 51, 100, false},
}};

// Cells are numbered row by row, so row r and column r meet at 7r.
constexpr std::array<int, 6> kMainDiagonal{0, 7, 14, 21, 28, 35};
// Row r and column 5 - r meet at 5r + 5: row 1 gives cell 10.
constexpr std::array<int, 6> kAntiDiagonal{5, 10, 15, 20, 25, 30};

// Pairs of numbers that hold the same puzzle; every other two puzzles differ.
constexpr std::array<std::pair<int, int>, 6> kTwins{{{2, 15}, {3, 14}, {6, 32}, {7, 17}, {8, 16}, {20, 30}}};

// A row as the catalogue writes it, with element 36 after a bar, so failures read like the table.
QString digits(const PuzzleRow& row)
{
    QString text;
    for (int cell = 0; cell < kCellCount; ++cell)
        text += QString::number(row[cell]);
    return text + QLatin1Char('|') + QString::number(row[kCellCount]);
}

QString catalogued(std::string_view cells)
{
    // The catalogue string holds the cells alone. The appended bar and 1 stand for element 36,
    // which is expected to be 1 in every stored row.
    return QString::fromLatin1(cells.data(), static_cast<qsizetype>(cells.size())) + QLatin1String("|1");
}

// Counts the fillings of a givens row's blanks, each code once in every board row and column
// and, when asked, on both diagonals. Stops at `limit`; keeps the first filling found.
class Filler {
public:
    // Each given is checked against the codes already marked in its lines. A repeat makes the
    // whole row unfillable, and count then returns 0 without searching.
    Filler(const PuzzleRow& givens, bool withDiagonals) : withDiagonals_(withDiagonals)
    {
        for (int cell = 0; cell < kCellCount; ++cell) {
            cells_[cell] = givens[cell];
            if (givens[cell] == 0)
                continue;
            // Code k is bit k: code 3 gives 8.
            const unsigned bit = 1u << givens[cell];
            if ((used(cell) & bit) != 0)
                consistent_ = false;
            mark(cell, bit);
        }
    }

    // A result equal to the limit means at least that many fillings. The search undoes its
    // placements, so count can be called again on the same object.
    int count(int limit)
    {
        limit_ = limit;
        found_ = 0;
        if (consistent_)
            search();
        return found_;
    }

    // Meaningful once count has returned 1 or more; before that it holds zeros.
    const std::array<int, kCellCount>& first() const { return first_; }

private:
    // Bits 1 to 6. Bit 0 stays out because 0 marks a blank.
    static constexpr unsigned kAllCodes = 0b1111110;

    // Cell 14 is row 2, column 2, so it lies on this diagonal. Without the diagonal rule both
    // tests return false, and the diagonal masks are neither read nor changed.
    bool onMain(int cell) const { return withDiagonals_ && cell / 6 == cell % 6; }
    bool onAnti(int cell) const { return withDiagonals_ && cell / 6 + cell % 6 == 5; }

    // Gathers the codes taken in each line through the cell; what is left of kAllCodes may go
    // there.
    unsigned used(int cell) const
    {
        unsigned mask = rows_[cell / 6] | columns_[cell % 6];
        if (onMain(cell))
            mask |= main_;
        if (onAnti(cell))
            mask |= anti_;
        return mask;
    }

    // Flipping the bit lets one method both place and remove a code. It holds as long as a code is
    // placed just where it is free; placing one twice in a line would clear the bit instead.
    void mark(int cell, unsigned bit)
    {
        rows_[cell / 6] ^= bit;
        columns_[cell % 6] ^= bit;
        if (onMain(cell))
            main_ ^= bit;
        if (onAnti(cell))
            anti_ ^= bit;
    }

    // Depth-first: picks a blank, tries each free code, goes on with the rest of the board, then
    // takes the code back.
    void search()
    {
        // Fill the blank with the fewest candidates first; it keeps the search small.
        int best = -1;
        unsigned bestFree = 0;
        // One more than the six codes, so the first blank met is taken even if all six are free.
        int bestChoices = 7;
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (cells_[cell] != 0)
                continue;
            const unsigned free = kAllCodes & ~used(cell);
            const int choices = std::popcount(free);
            // On a tie the earlier cell stays. A blank with no candidates wins with 0, and the
            // loop below then tries nothing, which ends this branch.
            if (choices < bestChoices) {
                best = cell;
                bestFree = free;
                bestChoices = choices;
            }
        }
        // No blank is left, so the board is a complete filling. Just the first one is copied;
        // later ones are counted.
        if (best < 0) {
            if (found_++ == 0)
                first_ = cells_;
            return;
        }
        // The limit is tested at every level, so once it is reached the whole recursion unwinds
        // without trying more codes.
        for (int code = 1; code <= 6 && found_ < limit_; ++code) {
            const unsigned bit = 1u << code;
            if ((bestFree & bit) == 0)
                continue;
            cells_[best] = code;
            mark(best, bit);
            search();
            // The same call as above clears the bit again. This runs even after the limit is
            // reached, so the board returns to its givens.
            mark(best, bit);
            cells_[best] = 0;
        }
    }

    bool withDiagonals_;
    bool consistent_ = true;
    std::array<int, kCellCount> cells_{};
    // One mask of used codes for each row, and likewise for each column and diagonal below.
    std::array<unsigned, 6> rows_{};
    std::array<unsigned, 6> columns_{};
    unsigned main_ = 0;
    unsigned anti_ = 0;
    int limit_ = 0;
    int found_ = 0;
    std::array<int, kCellCount> first_{};
};

bool holdsEveryCodeOnce(const PuzzleRow& row, const std::array<int, 6>& line)
{
    unsigned seen = 0;
    for (const int cell : line)
        seen |= 1u << row[cell];
    // Six cells can show six codes only without a repeat, so a repeated code leaves a bit missing.
    // A blank would set bit 0 and fail as well.
    return seen == 0b1111110;
}

// Row 2 is cells 12 to 17.
std::array<int, 6> boardRow(int r)
{
    std::array<int, 6> line{};
    for (int c = 0; c < 6; ++c)
        line[c] = r * 6 + c;
    return line;
}

// Column 2 is cells 2, 8, 14, 20, 26 and 32.
std::array<int, 6> boardColumn(int c)
{
    std::array<int, 6> line{};
    for (int r = 0; r < 6; ++r)
        line[r] = r * 6 + c;
    return line;
}

} // namespace

// The tables are filled once, before the first test, and the tests then read them without changing
// them. Those that run the procedures themselves use tables of their own. Most of the rule checks
// have one data row per puzzle, so a failure names the puzzle.
class TestPuzzles : public QObject {
    Q_OBJECT

private:
    // Both tables as the set button leaves them, filled once by the four procedures.
    PuzzleTable givens_{};
    PuzzleTable solutions_{};

    // Reading an empty slot this way would be undefined. initTestCase checks slots 1 to 100 first,
    // and Qt runs no test if that fails.
    const PuzzleRow& givensOf(int number) const { return *givens_[number]; }
    const PuzzleRow& solutionOf(int number) const { return *solutions_[number]; }

    // Shared by the tests that need nothing but a puzzle number. The column name has to match
    // their QFETCH.
    static void addPuzzleNumbers()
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
            QVERIFY(givens_[number].has_value());
            QVERIFY(solutions_[number].has_value());
        }
    }

    // ---- The procedures ----

    void fillingAllFourStoresEveryCatalogueRow()
    {
        for (const auto& entry : kCatalogue) {
            QCOMPARE(digits(givensOf(entry.number)), catalogued(entry.givens));
            QCOMPARE(digits(solutionOf(entry.number)), catalogued(entry.solution));
        }
    }

    void fillingAllFourLeavesOtherSlotsEmpty()
    {
        // Slot 0 and whatever lies beyond 100 must stay empty.
        for (int slot = 0; slot < kTableSlots; ++slot) {
            if (slot >= 1 && slot <= kPuzzleCount)
                continue;
            QVERIFY2(!givens_[slot].has_value(), qPrintable(QString::number(slot)));
            QVERIFY2(!solutions_[slot].has_value(), qPrintable(QString::number(slot)));
        }
    }

    void eachProcedureWritesOnlyItsOwnSlots_data()
    {
        QTest::addColumn<int>("procedure");
        QTest::addColumn<bool>("startsFull");
        // Four procedures with two starting tables each give eight rows.
        for (int index = 0; index < static_cast<int>(kProcedures.size()); ++index) {
            QTest::addRow("%s on empty table", kProcedures[index].name) << index << false;
            QTest::addRow("%s on full table", kProcedures[index].name) << index << true;
        }
    }

    void eachProcedureWritesOnlyItsOwnSlots()
    {
        QFETCH(int, procedure);
        QFETCH(bool, startsFull);
        const ProcedureRange& range = kProcedures[procedure];

        // A row no procedure could write, so a stray or missing store shows.
        PuzzleRow stranger{};
        // 9 is no code, and element 36 becomes 9 too where a stored row has 1.
        stranger.fill(9);
        PuzzleTable table{};
        if (startsFull)
            table.fill(stranger);

        range.fill(table);

        for (int slot = 0; slot < kTableSlots; ++slot) {
            const QString where = QStringLiteral("slot %1").arg(slot);
            if (slot < range.first || slot > range.last) {
                // Outside its range the procedure must leave an empty slot empty and a full one
                // full, with the same row in it.
                QCOMPARE(table[slot].has_value(), startsFull);
                if (startsFull)
                    QVERIFY2(*table[slot] == stranger, qPrintable(where));
                continue;
            }
            QVERIFY2(table[slot].has_value(), qPrintable(where));
            // The catalogue starts at index 0 and the puzzles at 1, so slot 51 is entry 50.
            const auto& entry = kCatalogue[slot - 1];
            QCOMPARE(digits(*table[slot]), catalogued(range.writesGivens ? entry.givens : entry.solution));
        }
    }

    void runningAllFourTwiceMatchesOnce()
    {
        PuzzleTable givens{};
        PuzzleTable solutions{};
        // The second round also runs the first-half procedures after the second-half ones, so
        // neither may clear the other's slots.
        for (int round = 0; round < 2; ++round) {
            puzzles::monset(givens);
            puzzles::koset(solutions);
            puzzles::monset1(givens);
            puzzles::koset1(solutions);
        }
        QVERIFY(givens == givens_);
        QVERIFY(solutions == solutions_);
    }

    void puzzleOneOpensWithItsCataloguedCells()
    {
        const PuzzleRow& givens = givensOf(1);
        const PuzzleRow& solution = solutionOf(1);
        // Written out here instead of read from the catalogue, so an error shared by the catalogue
        // and the tables still shows.
        const std::array<int, 6> topGivens{5, 3, 0, 0, 0, 0};
        const std::array<int, 6> topSolution{5, 3, 4, 2, 1, 6};
        for (int cell = 0; cell < 6; ++cell) {
            QCOMPARE(givens[cell], topGivens[cell]);
            QCOMPARE(solution[cell], topSolution[cell]);
        }
        QCOMPARE(solution[35], 3);
        QCOMPARE(givens[kCellCount], 1);
        QCOMPARE(solution[kCellCount], 1);
    }

    void brokenDiagonalsHoldTheirCataloguedCodes()
    {
        const PuzzleRow& p69 = solutionOf(69);
        // Codes 1 and 4 appear twice, while 2 and 3 are missing.
        const std::array<int, 6> main69{1, 4, 5, 1, 6, 4};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(p69[kMainDiagonal[i]], main69[i]);

        const PuzzleRow& p59 = solutionOf(59);
        // Codes 2 and 5 appear twice, while 1 and 6 are missing.
        const std::array<int, 6> anti59{4, 3, 5, 2, 2, 5};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(p59[kAntiDiagonal[i]], anti59[i]);
    }

    // ---- The rules the stored puzzles obey ----

    void solutionIsLatinSquare_data() { addPuzzleNumbers(); }
    void solutionIsLatinSquare()
    {
        QFETCH(int, number);
        const PuzzleRow& solution = solutionOf(number);
        for (int i = 0; i < 6; ++i) {
            QVERIFY2(holdsEveryCodeOnce(solution, boardRow(i)), qPrintable(QStringLiteral("row %1").arg(i)));
            QVERIFY2(holdsEveryCodeOnce(solution, boardColumn(i)), qPrintable(QStringLiteral("column %1").arg(i)));
        }
    }

    void solutionDiagonalsHoldEveryCode_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("mainComplete");
        QTest::addColumn<bool>("antiComplete");
        // Each of the two exceptions breaks one diagonal alone: 69 the main one, 59 the other.
        for (int number = 1; number <= kPuzzleCount; ++number)
            QTest::addRow("puzzle %d", number) << number << (number != 69) << (number != 59);
    }

    void solutionDiagonalsHoldEveryCode()
    {
        QFETCH(int, number);
        QFETCH(bool, mainComplete);
        QFETCH(bool, antiComplete);
        // Compared with the expected value both ways, so a broken diagonal that became complete
        // would fail as well.
        QCOMPARE(holdsEveryCodeOnce(solutionOf(number), kMainDiagonal), mainComplete);
        QCOMPARE(holdsEveryCodeOnce(solutionOf(number), kAntiDiagonal), antiComplete);
    }

    void givensAgreeWithSolution_data() { addPuzzleNumbers(); }
    void givensAgreeWithSolution()
    {
        QFETCH(int, number);
        const PuzzleRow& givens = givensOf(number);
        const PuzzleRow& solution = solutionOf(number);
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (givens[cell] != 0)
                QVERIFY2(givens[cell] == solution[cell], qPrintable(QStringLiteral("cell %1").arg(cell)));
        }
    }

    void givenCountsFollowTheCollection()
    {
        std::map<int, int> puzzlesByGivenCount;
        for (int number = 1; number <= kPuzzleCount; ++number) {
            const PuzzleRow& givens = givensOf(number);
            // The range ends before element 36, which is not a cell and would add one to every
            // count.
            ++puzzlesByGivenCount[static_cast<int>(
                std::count_if(givens.begin(), givens.begin() + kCellCount, [](int code) { return code != 0; }))];
        }
        // Given count, then number of puzzles; the second numbers add up to 100. Comparing whole
        // maps also rejects any count not listed.
        const std::map<int, int> expected{{8, 18}, {9, 20}, {10, 21}, {11, 21}, {12, 11}, {13, 4}, {14, 3}, {15, 2}};
        QCOMPARE(puzzlesByGivenCount, expected);
    }

    void halfTheGivensLackOneCode()
    {
        std::map<int, int> puzzlesByCodesShown;
        for (int number = 1; number <= kPuzzleCount; ++number) {
            const PuzzleRow& givens = givensOf(number);
            unsigned shown = 0;
            for (int cell = 0; cell < kCellCount; ++cell) {
                if (givens[cell] != 0)
                    shown |= 1u << givens[cell];
            }
            // One bit per code shown, so the number of set bits is the number of different codes
            // among the givens.
            ++puzzlesByCodesShown[std::popcount(shown)];
        }
        const std::map<int, int> expected{{5, 50}, {6, 50}};
        QCOMPARE(puzzlesByCodesShown, expected);
    }

    void twinPuzzlesAreIdentical_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("twin");
        for (const auto& [number, twin] : kTwins)
            QTest::addRow("%d and %d", number, twin) << number << twin;
    }

    void twinPuzzlesAreIdentical()
    {
        QFETCH(int, number);
        QFETCH(int, twin);
        QCOMPARE(digits(givensOf(twin)), digits(givensOf(number)));
        QCOMPARE(digits(solutionOf(twin)), digits(solutionOf(number)));
    }

    void noOtherPuzzlesShareARow()
    {
        // Finds a pair just in the order given, which works because kTwins puts the smaller number
        // first and b starts above a.
        const auto isTwinPair = [](int a, int b) {
            return std::find(kTwins.begin(), kTwins.end(), std::pair{a, b}) != kTwins.end();
        };
        for (int a = 1; a <= kPuzzleCount; ++a) {
            for (int b = a + 1; b <= kPuzzleCount; ++b) {
                if (isTwinPair(a, b))
                    continue;
                const QString which = QStringLiteral("%1 and %2").arg(a).arg(b);
                QVERIFY2(givensOf(a) != givensOf(b), qPrintable(which));
                QVERIFY2(solutionOf(a) != solutionOf(b), qPrintable(which));
            }
        }
        std::set<PuzzleRow> differentSolutions;
        for (int number = 1; number <= kPuzzleCount; ++number)
            differentSolutions.insert(solutionOf(number));
        // The six twin pairs have no number in common, so 100 rows leave 94 different ones.
        QCOMPARE(differentSolutions.size(), std::size_t{94});
    }

    void givensHaveOneFillingUnderDiagonalRule_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("fillings");
        // No filling is expected for 59 and 69, whose stored solutions break a diagonal.
        for (int number = 1; number <= kPuzzleCount; ++number)
            QTest::addRow("puzzle %d", number) << number << (number == 59 || number == 69 ? 0 : 1);
    }

    void givensHaveOneFillingUnderDiagonalRule()
    {
        QFETCH(int, number);
        QFETCH(int, fillings);
        Filler filler(givensOf(number), true);
        // A limit of 2 is enough to tell one filling from several without counting them all.
        QCOMPARE(filler.count(2), fillings);
        if (fillings == 1) {
            for (int cell = 0; cell < kCellCount; ++cell)
                QCOMPARE(filler.first()[cell], solutionOf(number)[cell]);
        }
    }

    void givensHaveSeveralFillingsWithoutDiagonals_data() { addPuzzleNumbers(); }
    void givensHaveSeveralFillingsWithoutDiagonals()
    {
        QFETCH(int, number);
        Filler filler(givensOf(number), false);
        // The search stops at 4, so this asks for at least four fillings. It shows that the
        // diagonals are needed to settle each puzzle.
        QCOMPARE(filler.count(4), 4);
    }
};

// Runs without a GUI application, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestPuzzles)
#include "test_puzzles.moc"
