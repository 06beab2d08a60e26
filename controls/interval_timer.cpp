// The interval timer on a QTimer.
#include "controls/interval_timer.h"

namespace ui {

IntervalTimer::IntervalTimer(QObject* parent, int interval_ms) : QObject(parent)
{
    // Precise, so that a running clock does not drift against the player's own sense of time.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::Timer);
    setInterval(interval_ms);
}

void IntervalTimer::setInterval(int ms)
{
    interval_ = ms;
    if (ms > 0)
        timer_.start(ms);
    else
        timer_.stop();
}

}  // namespace ui
