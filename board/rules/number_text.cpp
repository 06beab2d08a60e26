// Reading and writing the number box. Every reading first reduces the text to
// a sign and two ASCII digit strings, so the double and the 16-bit readings
// can never disagree on which texts are numbers.
#include "board/rules/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace rules {

namespace {

// ---- Reading -------------------------------------------------------------

// A number as typed: its sign and the digits on either side of the point.
struct Decimal {
    bool negative = false;
    std::string whole;     // may be empty (".5"), may have leading zeros
    std::string fraction;  // may be empty ("5." or "5")
};

// Any white space, and any format character (Unicode's Cf: zero-width space, direction
// marks, word joiner, soft hyphen, byte order mark, ...): a number copied from elsewhere
// often brings a line break, a no-break space or a character that shows nothing with it,
// unseen in a single-line box.
bool is_blank(char32_t c)
{
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format;
}

// A character of the text and its length in UTF-16 units: some format characters (the tags)
// lie beyond the first plane. A lone surrogate stands for itself, and is no blank.
struct Character {
    char32_t value;
    qsizetype size;
};

// The character that starts at i, where i < last.
Character character_at(QStringView text, qsizetype i, qsizetype last)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < last && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

// The character that ends just before i, where i > first.
Character character_before(QStringView text, qsizetype i, qsizetype first)
{
    const QChar c = text[i - 1];
    if (c.isLowSurrogate() && i - 2 >= first && text[i - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[i - 2], c), 2};
    return {c.unicode(), 1};
}

// The digit's value, or -1 for anything else.
int digit_value(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return c - u'\uFF10';
    return -1;
}

bool is_point(char16_t c)
{
    return c == u'.' || c == u'\uFF0E';
}

std::optional<Decimal> parse(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const Character c = character_at(text, begin, end);
        if (!is_blank(c.value))
            break;
        begin += c.size;
    }
    while (end > begin) {
        const Character c = character_before(text, end, begin);
        if (!is_blank(c.value))
            break;
        end -= c.size;
    }

    Decimal number;
    qsizetype i = begin;
    if (i < end) {
        const char16_t c = text[i].unicode();
        if (c == u'-' || c == u'\uFF0D' || c == u'\u2212') {
            number.negative = true;
            ++i;
        } else if (c == u'+' || c == u'\uFF0B') {
            ++i;
        }
    }

    auto take_digits = [&](std::string &into) {
        for (int d; i < end && (d = digit_value(text[i].unicode())) >= 0; ++i)
            into.push_back(static_cast<char>('0' + d));
    };
    take_digits(number.whole);
    if (i < end && is_point(text[i].unicode())) {
        ++i;
        take_digits(number.fraction);
    }

    if (i != end || (number.whole.empty() && number.fraction.empty()))
        return std::nullopt;
    return number;
}

bool has_nonzero_digit(std::string_view digits)
{
    return digits.find_first_not_of('0') != std::string_view::npos;
}

// Whether a whole number followed by this fraction rounds away from zero,
// ties to even, decided on the digits themselves so no precision is lost.
bool rounds_away(std::string_view fraction, int whole)
{
    if (fraction.empty())
        return false;
    if (fraction.front() != '5')
        return fraction.front() > '5';
    const bool above_half = has_nonzero_digit(fraction.substr(1));
    return above_half || whole % 2 == 1;
}

// ---- Stepping ------------------------------------------------------------

struct StepRule {
    bool upward;       // test x >= threshold, else x <= threshold
    double threshold;  // tested on the number read, never on the result
    double bound;      // written when the test holds
    double delta;      // added otherwise
};

constexpr std::array<StepRule, 4> kStepRules = {{
    {true, 100.0, 100.0, 1.0},   // Step::up
    {false, 1.0, 1.0, -1.0},     // Step::down
    {true, 91.0, 100.0, 10.0},   // Step::up_ten
    {false, 11.0, 1.0, -10.0},   // Step::down_ten
}};

}  // namespace

std::optional<double> read_number(QStringView text)
{
    const std::optional<Decimal> number = parse(text);
    if (!number)
        return std::nullopt;

    std::string ascii;
    ascii.reserve(number->whole.size() + number->fraction.size() + 3);
    if (number->negative)
        ascii += '-';
    ascii += number->whole.empty() ? std::string("0") : number->whole;
    if (!number->fraction.empty()) {
        ascii += '.';
        ascii += number->fraction;
    }

    double x = 0.0;
    const char *last = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), last, x, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: a number of one or more has
        // overflowed, anything smaller has underflowed towards zero.
        if (has_nonzero_digit(number->whole))
            return std::nullopt;
        return number->negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return x;
}

std::optional<std::int16_t> read_puzzle_number(QStringView text)
{
    const std::optional<Decimal> number = parse(text);
    if (!number)
        return std::nullopt;

    std::string_view whole = number->whole;
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 5)  // 100000 or more, far outside 16 bits
        return std::nullopt;

    int magnitude = 0;
    for (const char c : whole)
        magnitude = magnitude * 10 + (c - '0');
    if (rounds_away(number->fraction, magnitude))
        ++magnitude;

    // Ties to even is symmetric about zero, so the sign can come last.
    const int value = number->negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

QString write_number(double x)
{
    if (x == 0.0)
        return QStringLiteral("0");  // never "-0"

    // Plain positional form needs at most 310 characters for the largest
    // double and 327 for the smallest negative one.
    std::array<char, 400> buffer;
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                         std::chars_format::fixed);
    if (ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), ptr - buffer.data());
}

std::optional<QString> step_number_text(QStringView text, Step step)
{
    const std::optional<double> x = read_number(text);
    if (!x)
        return std::nullopt;

    const StepRule& rule = kStepRules[static_cast<std::size_t>(step)];
    const bool at_bound = rule.upward ? *x >= rule.threshold : *x <= rule.threshold;
    return write_number(at_bound ? rule.bound : *x + rule.delta);
}

}  // namespace rules
