// The time text: the elapsed seconds as hours, minutes and seconds joined by colons.
#pragma once

#include <QString>

#include <cstdint>

namespace rules {

// Hours and minutes are each the whole quotient rounded down (the minutes are not reduced to
// the hour: 3600 s gives 60), the seconds the remainder truncated toward zero. Each number is
// written after a blank, or after its minus sign: 65 gives " 0: 1: 5", -1 gives "-1:-1:-1".
QString make_time_text(std::int16_t seconds);

}  // namespace rules
