// Choosing a colour on the palette and judging each click on a cell.
#include "board/form1.h"

#include "board/rules/play_rules.h"
#include "board/rules/time_text.h"

using namespace rules;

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
    for (int i = 0; i < puzzles::kCellCount; ++i)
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
