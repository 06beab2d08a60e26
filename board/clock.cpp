// The clock: one tick a second while an attempt runs, shown as the time text.
#include "board/form1.h"

#include "board/rules/time_text.h"

void Form1::tick()
{
    // The count stops at the top of its 16 bits; the clock runs on, showing that time.
    if (elapsed_seconds_ < INT16_MAX)
        ++elapsed_seconds_;
    refresh_time_text();
}

void Form1::refresh_time_text()
{
    time_text_ = rules::make_time_text(elapsed_seconds_);
    Text3->setText(time_text_);
}
