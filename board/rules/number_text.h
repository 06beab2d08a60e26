// The number box's text as a number: the one reading that the set button and
// the step buttons share, the set's rounding to a 16-bit puzzle number, the
// writing of a stepped number, and the four step rules.
//
// A text reads as a number when it is, after blanks around it, an optional
// sign (+ or -), decimal digits and optionally a point followed by more digits.
// A blank is any white space (space, tab, line breaks, the no-break and the
// full-width blank, ...) or any format character, which shows nothing
// (zero-width space, direction marks, word joiner, soft hyphen, byte order
// mark, ...); a blank inside the number, after its sign too, leaves it
// unreadable. At least one digit must stand on one side of the point, so "5."
// and ".5" both read. Digits, signs and the point may be typed full-width, and
// the minus sign U+2212 counts as a minus: a Japanese input method gives those
// as readily as the ASCII ones. There is no exponent and no digit grouping:
// "1e5" and "1,000" do not read.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace rules {

// The text as the step buttons read it: the double nearest to the exact
// decimal value. Nothing when the text does not read or lies beyond the range
// of a double; a value too small for a double reads as zero.
std::optional<double> read_number(QStringView text);

// The text as the set button reads it: the exact decimal value rounded to the
// nearest whole number, a fraction of exactly one half to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Nothing when the text does not read or the
// rounded value lies outside -32768..32767.
std::optional<std::int16_t> read_puzzle_number(QStringView text);

// The shortest plain decimal text (no exponent) that reads back as exactly x:
// digits alone for a whole number, at least one digit before the point
// otherwise, a minus sign when negative, and "0" for either zero.
// x must be finite.
QString write_number(double x);

enum class Step { up, down, up_ten, down_ten };

// One press of a step button on the number box's text: the bound "100" or "1"
// when the number read has reached the button's threshold, else the number
// stepped by 1 or 10. Nothing when the text does not read.
std::optional<QString> step_number_text(QStringView text, Step step);

}  // namespace rules
