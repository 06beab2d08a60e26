// Show answer: the solution shown on the board or hidden again, at a foul a press.
#include "board/form1.h"

void Form1::show_answer()
{
    // Every press costs a foul; the count holds at the top of its 16 bits. The foul box shows
    // the new count only at the next cell click.
    if (fouls_ < INT16_MAX)
        ++fouls_;
    // The markers are always all shown or all hidden, so marker 1 speaks for them all.
    const bool show = Picture3[1].isHidden();
    for (int i = 0; i < puzzles::kCellCount; ++i)
        Picture3[i].setVisible(show);
}
