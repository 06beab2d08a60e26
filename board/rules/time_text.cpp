// The time text of the clock.
#include "board/rules/time_text.h"

namespace rules {

namespace {

int floor_div(int a, int b)
{
    const int q = a / b;
    // Division truncates toward zero, so an inexact quotient of opposite signs goes one lower: -1
    // / 60 gives 0, then -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

QString field(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

}  // namespace

QString make_time_text(std::int16_t seconds)
{
    const int s = seconds;
    // A zero remainder carries no minus sign: -60 gives "-1:-1: 0".
    return field(floor_div(s, 3600)) + QLatin1Char(':') + field(floor_div(s, 60)) +
           QLatin1Char(':') + field(s % 60);
}

}  // namespace rules
