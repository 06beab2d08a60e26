// The buttons beside the play: the number stepper, show answer and how-to-play.
#include "board/form1.h"

#include "board/rules/number_text.h"

// ---- The number stepper ---------------------------------------------------------------------

namespace {

// A text that reads as no number is left as it is, with a beep to say the press did nothing.
void step(ui::TextBox& box, number_text::Step how)
{
    if (const std::optional<QString> stepped = number_text::step_number_text(box.text(), how))
        box.setText(*stepped);
    else
        ui::beep();
}

}  // namespace

void Form1::number_up() { step(*Text1, number_text::Step::up); }
void Form1::number_down() { step(*Text1, number_text::Step::down); }
void Form1::number_up_ten() { step(*Text1, number_text::Step::up_ten); }
void Form1::number_down_ten() { step(*Text1, number_text::Step::down_ten); }

// ---- Show answer ----------------------------------------------------------------------------

void Form1::show_answer()
{
    // Every press costs a foul; the count holds at the top of its 16 bits. The foul box shows
    // the new count only at the next cell click.
    if (fouls_ < INT16_MAX)
        ++fouls_;
    // The markers are always all shown or all hidden, so marker 1 speaks for them all.
    const bool show = Picture3[1].isHidden();
    for (int i = 0; i < 36; ++i)
        Picture3[i].setVisible(show);
}

// ---- How to play ----------------------------------------------------------------------------

void Form1::toggle_help()
{
    if (!Label13->isHidden()) {
        Label13->setVisible(false);
        Command5->setText(QString::fromUtf8("遊び方"));
    } else {
        Label13->setVisible(true);
        Command5->setText(QString::fromUtf8("遊び方を消す"));
    }
}
