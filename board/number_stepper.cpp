// The number stepper: the four buttons that step the puzzle number by one and by ten.
#include "board/form1.h"

#include "board/rules/number_text.h"

namespace {

// A text that reads as no number is left as it is, with a beep to say the press did nothing.
void step(ui::TextBox& box, rules::Step how)
{
    if (const std::optional<QString> stepped = rules::step_number_text(box.text(), how))
        box.setText(*stepped);
    else
        ui::beep();
}

}  // namespace

void Form1::number_up() { step(*Text1, rules::Step::up); }
void Form1::number_down() { step(*Text1, rules::Step::down); }
void Form1::number_up_ten() { step(*Text1, rules::Step::up_ten); }
void Form1::number_down_ten() { step(*Text1, rules::Step::down_ten); }
