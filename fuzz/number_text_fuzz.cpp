// Fuzz target for the number box: any byte string, taken as UTF-8, must read
// without a crash or a hang, and every reading is checked against a reference
// written here from scratch:
// - the double reading against the C library's correctly rounded strtod;
// - the 16-bit reading against exact decimal comparisons with n - 1/2 and
//   n + 1/2, so ties to even is checked without any rounding of our own;
// - every text a step writes must be plain decimal and read back as exactly
//   the stepped number.
#include "board/rules/number_text.h"

#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "number_text_fuzz: %s: %.200s\n", what, detail.c_str());
    std::abort();
}

// ---- An independent reading of the accepted forms ------------------------

struct Decimal {
    bool negative = false;
    std::string whole;     // no leading zeros
    std::string fraction;  // no trailing zeros
    bool is_zero() const { return whole.empty() && fraction.empty(); }
};

std::optional<Decimal> reference_parse(const std::u32string &text)
{
    // White space as Unicode has it: the C0 controls from tab to carriage return, next line,
    // and every space, line and paragraph separator.
    auto white = [](char32_t c) {
        return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' ||
               c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' ||
               c == U'\u2029' || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
    };
    // The format characters (Cf) of Unicode 14, the version of Qt 6.4's tables: soft hyphen,
    // Arabic number signs and letter mark, Syriac and Kaithi marks, Mongolian vowel separator,
    // zero-width and direction characters, invisible operators, byte order mark,
    // interlinear annotation, Egyptian and shorthand format controls, musical beams, tags.
    auto format = [](char32_t c) {
        constexpr char32_t ranges[][2] = {
            {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
            {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
            {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
            {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
            {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
            {0xE0020, 0xE007F},
        };
        for (const auto &r : ranges)
            if (c >= r[0] && c <= r[1])
                return true;
        return false;
    };
    // Blanks around the number are both kinds; inside it, neither is allowed.
    auto blank = [&](char32_t c) { return white(c) || format(c); };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;

    Decimal d;
    std::size_t i = first;
    if (i < last && (text[i] == U'-' || text[i] == U'\uFF0D' || text[i] == U'\u2212')) {
        d.negative = true;
        ++i;
    } else if (i < last && (text[i] == U'+' || text[i] == U'\uFF0B')) {
        ++i;
    }
    int digits = 0;
    bool seen_point = false;
    for (; i < last; ++i) {
        const char32_t c = text[i];
        char digit;
        if (c >= U'0' && c <= U'9')
            digit = static_cast<char>(c);
        else if (c >= U'\uFF10' && c <= U'\uFF19')
            digit = static_cast<char>('0' + (c - U'\uFF10'));
        else if ((c == U'.' || c == U'\uFF0E') && !seen_point) {
            seen_point = true;
            continue;
        } else
            return std::nullopt;
        ++digits;
        (seen_point ? d.fraction : d.whole).push_back(digit);
    }
    if (digits == 0)
        return std::nullopt;
    d.whole.erase(0, d.whole.find_first_not_of('0') == std::string::npos
                         ? d.whole.size()
                         : d.whole.find_first_not_of('0'));
    const std::size_t keep = d.fraction.find_last_not_of('0');
    d.fraction.resize(keep == std::string::npos ? 0 : keep + 1);
    return d;
}

// -1, 0 or 1 as a < b, a == b, a > b, exactly.
int compare(const Decimal &a, const Decimal &b)
{
    const bool a_negative = a.negative && !a.is_zero();
    const bool b_negative = b.negative && !b.is_zero();
    if (a_negative != b_negative)
        return a_negative ? -1 : 1;
    int magnitude = 0;
    if (a.whole.size() != b.whole.size())
        magnitude = a.whole.size() < b.whole.size() ? -1 : 1;
    else if (const int w = a.whole.compare(b.whole); w != 0)
        magnitude = w < 0 ? -1 : 1;
    else if (const int f = a.fraction.compare(b.fraction); f != 0)
        magnitude = f < 0 ? -1 : 1;  // no trailing zeros, so a prefix is smaller
    return a_negative ? -magnitude : magnitude;
}

// halves / 2 as a decimal, for an odd number of halves.
Decimal half_of(long halves)
{
    Decimal d;
    d.negative = halves < 0;
    const long magnitude = std::labs(halves) / 2;
    d.whole = magnitude == 0 ? std::string() : std::to_string(magnitude);
    d.fraction = "5";
    return d;
}

std::string ascii_of(const Decimal &d)
{
    std::string s = d.negative ? "-" : "";
    s += d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty())
        s += "." + d.fraction;
    return s;
}

// ---- The checks ----------------------------------------------------------

void check_puzzle_number(const QString &text, const std::optional<Decimal> &reference)
{
    const std::optional<std::int16_t> n = rules::read_puzzle_number(text);
    if (!reference) {
        if (n)
            fail("puzzle number read from a text that is no number", text.toStdString());
        return;
    }
    const Decimal &x = *reference;
    // -32768.5 rounds to the even -32768, 32767.5 to the out-of-range 32768.
    const bool in_range = compare(x, half_of(-65537)) >= 0 && compare(x, half_of(65535)) < 0;
    if (!n) {
        if (in_range)
            fail("puzzle number not read", ascii_of(x));
        return;
    }
    if (!in_range)
        fail("puzzle number read out of range", ascii_of(x));
    const int below = compare(x, half_of(2L * *n - 1));
    const int above = compare(x, half_of(2L * *n + 1));
    const bool even = *n % 2 == 0;
    if (below < 0 || above > 0 || ((below == 0 || above == 0) && !even))
        fail("puzzle number not nearest, ties to even", ascii_of(x) + " -> " + std::to_string(*n));
}

// A written number: optional minus, digits with no needless leading zero,
// optionally a point and digits not ending in zero; never "-0".
bool is_plain_decimal(const QString &text)
{
    const std::string s = text.toStdString();
    std::size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    const std::size_t digits_start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    const std::size_t whole_digits = i - digits_start;
    if (whole_digits == 0 || (whole_digits > 1 && s[digits_start] == '0'))
        return false;
    if (i < s.size()) {
        if (s[i] != '.' || i + 1 == s.size() || s.back() == '0')
            return false;
        for (++i; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9')
                return false;
    }
    return s != "-0";
}

void check_written(const QString &written, double expected, const char *what)
{
    if (!is_plain_decimal(written))
        fail(what, "not plain decimal: " + written.toStdString());
    const std::optional<double> back = rules::read_number(written);
    if (!back || *back != expected)
        fail(what, "does not read back: " + written.toStdString());
}

constexpr rules::Step all_steps[] = {rules::Step::up, rules::Step::down,
                                           rules::Step::up_ten,
                                           rules::Step::down_ten};

void check_no_step(const QString &text, const std::string &why)
{
    for (const auto step : all_steps)
        if (rules::step_number_text(text, step))
            fail("step on a text that does not read", why);
}

double reference_step(double x, rules::Step step)
{
    switch (step) {
    case rules::Step::up: return x >= 100 ? 100 : x + 1;
    case rules::Step::down: return x <= 1 ? 1 : x - 1;
    case rules::Step::up_ten: return x >= 91 ? 100 : x + 10;
    case rules::Step::down_ten: return x <= 11 ? 1 : x - 10;
    }
    std::abort();
}

void check_number(const QString &text, const std::optional<Decimal> &reference)
{
    const std::optional<double> x = rules::read_number(text);
    if (!reference) {
        if (x)
            fail("number read from a text that is no number", text.toStdString());
        check_no_step(text, text.toStdString());
        return;
    }
    const std::string ascii = ascii_of(*reference);
    errno = 0;
    const double expected = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(expected)) {
        if (x)
            fail("overflowing number read", ascii);
        check_no_step(text, ascii);
        return;
    }
    if (!x || *x != expected)
        fail("number not the nearest double", ascii);

    check_written(rules::write_number(*x), *x, "writing");
    for (const auto step : all_steps) {
        const std::optional<QString> written = rules::step_number_text(text, step);
        if (!written)
            fail("step on a readable number gave nothing", ascii);
        check_written(*written, reference_step(*x, step), "step");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<Decimal> reference = reference_parse(text.toStdU32String());
    check_number(text, reference);
    check_puzzle_number(text, reference);
    return 0;
}
