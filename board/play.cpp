// The play: setting a puzzle, the clock, choosing a colour and judging each click on a cell.
#include "board/form1.h"

#include "board/rules/number_text.h"
#include "board/play_rules.h"
#include "board/rules/time_text.h"

using namespace rules;

namespace {

// The lowest and highest puzzle numbers: the slots of the tables that hold a row.
constexpr int kFirstPuzzle = 1;
constexpr int kLastPuzzle = 100;

}  // namespace

// ---- Setting a puzzle -----------------------------------------------------------------------

void Form1::set_puzzle()
{
    // A number that names no puzzle is turned away before anything changes, so a bad number
    // can never clear the fouls or restart the clock of an attempt under way.
    const std::optional<std::int16_t> number = number_text::read_puzzle_number(Text1->text());
    if (!number || *number < kFirstPuzzle || *number > kLastPuzzle) {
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
    std::array<std::int16_t, 36> given{}, solution{};
    for (int i = 0; i < kCells; ++i) {
        given[i] = (*GivensTable[n])[i];
        solution[i] = (*SolutionsTable[n])[i];
    }
    // Every marker is hidden before any is coloured, so the answer never flashes into view.
    for (int i = 0; i < kCells; ++i)
        Picture3[i].setVisible(false);
    // Colours come from the palette boxes themselves, so a cell, its marker and the selected
    // colour hold identical values for one code and compare equal.
    for (int i = 0; i < kCells; ++i)
        Picture3[i].setBackColor(Picture2[solution[i] - 1].BackColor());
    for (int i = 0; i < kCells; ++i)
        Picture1[i].setBackColor(given[i] == 0 ? kBlank : Picture2[given[i] - 1].BackColor());
}

// ---- The clock ------------------------------------------------------------------------------

void Form1::tick()
{
    // The count stops at the top of its 16 bits; the clock runs on, showing that time.
    if (elapsed_seconds_ < INT16_MAX)
        ++elapsed_seconds_;
    refresh_time_text();
}

void Form1::refresh_time_text()
{
    time_text_ = make_time_text(elapsed_seconds_);
    Text3->setText(time_text_);
}

// ---- Choosing a colour ----------------------------------------------------------------------

void Form1::palette_press(int index, int, int, float, float)
{
    selected_slot_ = std::int16_t(index);
}

void Form1::palette_click(int)
{
    // The press of this same click named the box in the selected slot.
    Picture2[kSelectedColourWindow].setBackColor(Picture2[selected_slot_].BackColor());
}

// ---- Judging a click on a cell --------------------------------------------------------------

void Form1::cell_click(int index)
{
    // Before the first set there is no puzzle to judge against: the click only beeps.
    if (elapsed_seconds_ < 0) {
        ui::beep();
        return;
    }

    Text2->setText(QString::number(fouls_));
    refresh_time_text();

    if (fouls_ < kFoulLimit) {
        ui::PictureBox& cell = Picture1[index];
        const ui::ColourValue selected = Picture2[kSelectedColourWindow].BackColor();
        if (Picture3[index].BackColor() == selected && cell.BackColor() == kBlank) {
            cell.setBackColor(selected);
        } else {
            ui::beep();
            ++fouls_;
            Text2->setText(QString::number(fouls_));
        }
        if (fouls_ >= kFoulLimit) {
            Label3->setText(QString::fromUtf8(kTenFoulMessage));
            Timer1->setInterval(0);
            Text3->setText(QString());
        }
    }

    blanks_left_ = 0;
    for (int i = 0; i < kCells; ++i)
        if (Picture1[i].BackColor() == kBlank)
            ++blanks_left_;
    if (blanks_left_ != 0)
        return;

    time_text_ = make_time_text(elapsed_seconds_);
    Label3->setText(QString::fromUtf8(kSolvedBefore) + time_text_ + QString::fromUtf8(kSolvedAfter));
    Text3->setText(time_text_);
    Timer1->setInterval(0);
    ui::beep();

    // The aquarium for a clean solve within five minutes; the goddesses too within three.
    if (elapsed_seconds_ < kCelebrationLimit && fouls_ == 0) {
        celebration_.hide_goddess();
        celebration_.show_window();
    }
    if (elapsed_seconds_ < kGoddessLimit && fouls_ == 0) {
        celebration_.show_goddess();
        celebration_.show_window();
    }
}
