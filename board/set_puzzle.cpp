// Setting a puzzle: the tables are filled anew and the chosen puzzle is laid on the board.
#include "board/form1.h"

#include "board/rules/number_text.h"
#include "board/rules/play_rules.h"

using namespace rules;

void Form1::set_puzzle()
{
    // A number that names no puzzle is turned away before anything changes, so a bad number
    // can never clear the fouls or restart the clock of an attempt under way.
    const std::optional<std::int16_t> number = rules::read_puzzle_number(Text1->text());
    if (!number || *number < 1 || *number > puzzles::kPuzzleCount) {
        ui::beep();
        return;
    }

    monset();
    koset();
    monset1();
    koset1();

    Timer1->setInterval(1000);
    fouls_ = 0;
    elapsed_seconds_ = 0;
    Text2->setText(QString::number(fouls_));
    Label3->setText(QString::fromUtf8(kOpeningMessage));
    refresh_time_text();

    const int n = *number;
    std::array<std::int16_t, puzzles::kCellCount> given{}, solution{};
    for (int i = 0; i < puzzles::kCellCount; ++i) {
        given[i] = (*GivensTable[n])[i];
        solution[i] = (*SolutionsTable[n])[i];
    }
    // Every marker is hidden before any is coloured, so the answer never flashes into view.
    for (int i = 0; i < puzzles::kCellCount; ++i)
        Picture3[i].setVisible(false);
    // Colours come from the palette boxes themselves, so a cell, its marker and the selected
    // colour hold identical values for one code and compare equal.
    for (int i = 0; i < puzzles::kCellCount; ++i)
        Picture3[i].setBackColor(Picture2[solution[i] - 1].BackColor());
    for (int i = 0; i < puzzles::kCellCount; ++i)
        Picture1[i].setBackColor(given[i] == 0 ? kBlank : Picture2[given[i] - 1].BackColor());
}
