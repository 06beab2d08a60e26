// The number box's reading, rounding, writing and step rules, without widgets.
#include "board/rules/number_text.h"

#include <QTest>

#include <cmath>
#include <limits>

using rules::Step;

namespace {

// Builds the long digit runs for the overflow, underflow and tiny-value rows, where the exact
// number of zeros decides the result and is easier to check as a count than as a literal.
QString repeated(QChar c, int count)
{
    return QString(count, c);
}

// One character as UTF-16 (QString::fromUcs4 would drop a byte order mark).
QString character(char32_t c)
{
    // A code point above U+FFFF does not fit one char16_t, so it is split into a high and a low
    // unit. U+E0001 becomes 0xDB40 followed by 0xDC01; a plain cast would cut it to U+0001, a
    // different character.
    if (QChar::requiresSurrogates(c)) {
        const QChar pair[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
        return QString(pair, 2);
    }
    return QString(QChar(char16_t(c)));
}

// Format characters, which show nothing, as a number copied from a web page or a chat may
// bring them; the tags lie beyond the first plane, as two UTF-16 units.
struct FormatCharacter {
    // Goes into the row names through a printf-style format, so a failure names the character,
    // which would be invisible in the printed text.
    const char *name;
    char32_t c;
};
// Each entry becomes three rows in reading_data: before, after and inside a number. A character
// added here is therefore held to both rules, ignored at the ends and refused in the middle.
constexpr FormatCharacter format_characters[] = {
    {"zero-width space", U'\u200B'},
    {"zero-width non-joiner", U'\u200C'},
    {"zero-width joiner", U'\u200D'},
    {"left-to-right mark", U'\u200E'},
    {"right-to-left mark", U'\u200F'},
    {"Arabic letter mark", U'\u061C'},
    {"left-to-right embedding", U'\u202A'},
    {"right-to-left embedding", U'\u202B'},
    {"pop directional formatting", U'\u202C'},
    {"left-to-right override", U'\u202D'},
    {"right-to-left override", U'\u202E'},
    {"left-to-right isolate", U'\u2066'},
    {"right-to-left isolate", U'\u2067'},
    {"first strong isolate", U'\u2068'},
    {"pop directional isolate", U'\u2069'},
    {"word joiner", U'\u2060'},
    {"soft hyphen", U'\u00AD'},
    {"byte order mark", U'\uFEFF'},
    {"Mongolian vowel separator", U'\u180E'},
    {"language tag", U'\U000E0001'},
    {"cancel tag", U'\U000E007F'},
};

}  // namespace

// Qt Test runs the private slots in declaration order and finds them through the meta-object, so
// Q_OBJECT is required. A slot whose name ends in _data is not a test; it fills the table for the
// slot of the same name without the suffix, which then runs once per row.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void puzzle_number_rounding_data();
    void puzzle_number_rounding();
    void writing_data();
    void writing();
    void writing_reads_back_extremes();
    void step_table_data();
    void step_table();
    void step_rewrites_one_point_zero();
    void second_press_past_a_bound_writes_the_bound();
    void step_on_unreadable_text_gives_nothing();
};

// Each row gives text, whether it reads, and the expected double. The values must be streamed in
// column order and with the column's type, so whole numbers are written 42.0. For unreadable text
// the last column is not compared.
void NumberTextTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "42" << true << 42.0;
    QTest::newRow("point zero") << "1.0" << true << 1.0;
    QTest::newRow("fraction") << "100.5" << true << 100.5;
    QTest::newRow("leading zeros") << "007.50" << true << 7.5;
    QTest::newRow("nothing after the point") << "5." << true << 5.0;
    QTest::newRow("nothing before the point") << ".5" << true << 0.5;
    QTest::newRow("negative, nothing before the point") << "-.5" << true << -0.5;
    QTest::newRow("minus") << "-5" << true << -5.0;
    QTest::newRow("plus") << "+5" << true << 5.0;
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22125") << true << -5.0;
    QTest::newRow("blanks around") << " \t 12 \t" << true << 12.0;
    QTest::newRow("full-width blanks") << QStringLiteral("\u30003\u3000") << true << 3.0;
    // A number pasted from elsewhere, with the line break or no-break space it brought along.
    QTest::newRow("pasted with a line feed") << "7\n" << true << 7.0;
    QTest::newRow("pasted with a line break") << "7\r\n" << true << 7.0;
    QTest::newRow("line feed before") << "\n9" << true << 9.0;
    QTest::newRow("no-break spaces around") << QStringLiteral("\u00A011\u00A0") << true << 11.0;
    QTest::newRow("full-width with a line feed") << QStringLiteral("１２\n") << true << 12.0;
    QTest::newRow("other space separators") << QStringLiteral("\u2003\u202F5\u2028") << true << 5.0;
    // Around the number a format character is a blank; inside it, it leaves the text
    // unreadable, as a blank does.
    for (const FormatCharacter &f : format_characters) {
        const QString c = character(f.c);
        QTest::addRow("%s before", f.name) << c + "42" << true << 42.0;
        QTest::addRow("%s after", f.name) << "42" + c << true << 42.0;
        QTest::addRow("%s inside", f.name) << "4" + c + "2" << false << 0.0;
    }
    // Blanks and format characters alternate on both sides, so skipping all of one kind and then
    // all of the other would stop too early. Both kinds have to be skipped together until the sign
    // or the last digit is reached.
    QTest::newRow("format characters and blanks around")
        << QStringLiteral("\u200B \u2067\u00A0-4.5\u2069\u200E\n") + character(U'\U000E0001')
        << true << -4.5;
    QTest::newRow("direction mark before a sign") << QStringLiteral("\u200E-5") << true << -5.0;
    QTest::newRow("full-width with a zero-width space")
        << QStringLiteral("１２\u200B") << true << 12.0;
    QTest::newRow("full-width digits") << QStringLiteral("１００") << true << 100.0;
    QTest::newRow("full-width sign and point") << QStringLiteral("－１２．５") << true << -12.5;
    QTest::newRow("full-width plus") << QStringLiteral("＋７") << true << 7.0;
    QTest::newRow("mixed widths") << QStringLiteral("1２.５") << true << 12.5;
    QTest::newRow("nearest double") << "0.1" << true << 0.1;
    // 2^53 + 1 lies exactly halfway between the doubles ending in 992 and 994, and the tie goes to
    // the even significand, 992. The next row adds a tiny fraction far beyond a double's
    // precision, which must still tip the result to 994.
    QTest::newRow("tie between doubles to even") << "9007199254740993" << true << 9007199254740992.0;
    QTest::newRow("just above a tie") << "9007199254740993.0000000000000000000001" << true
                                      << 9007199254740994.0;
    // 1 followed by 308 zeros is still below the largest double, about 1.8e308. One more zero, in
    // the overflow row further down, leaves the range and gives no value instead of infinity.
    QTest::newRow("largest range") << "1" + repeated('0', 308) << true << 1e308;
    QTest::newRow("subnormal") << "0." + repeated('0', 310) + "1" << true << 1e-311;
    // 1e-401 is far below the smallest subnormal, about 4.9e-324. Too small is not an error as too
    // large is: it reads as zero. The negative row expects 0.0 too, and since -0.0 == 0.0 the sign
    // of that zero is left open.
    QTest::newRow("underflow") << "0." + repeated('0', 400) + "1" << true << 0.0;
    QTest::newRow("negative underflow") << "-0." + repeated('0', 400) + "1" << true << 0.0;

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << QStringLiteral(" \u3000 ") << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "1a" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("sign and point") << "+." << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("blank after sign") << "- 1" << false << 0.0;
    QTest::newRow("blank inside") << "1 000" << false << 0.0;
    QTest::newRow("digit grouping") << "1,000" << false << 0.0;
    // Exponents are refused, which is why write_number must spell out even huge and tiny values in
    // plain digits; otherwise its output could not be read back.
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("sign after point") << "1.-2" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("no-break space inside") << QStringLiteral("1\u00A02") << false << 0.0;
    QTest::newRow("line break inside") << "1\n2" << false << 0.0;
    QTest::newRow("format characters only") << QStringLiteral("\u200B\uFEFF\u2060") << false
                                            << 0.0;
    QTest::newRow("direction mark after a sign") << QStringLiteral("-\u200E5") << false << 0.0;
    QTest::newRow("format character before the point") << QStringLiteral("1\u200B.5") << false
                                                       << 0.0;
    QTest::newRow("format character after the point") << QStringLiteral("1.\u200B5") << false
                                                      << 0.0;
    // Half a tag is no format character, and no blank.
    QTest::newRow("lone high surrogate after") << "42" + QString(QChar(0xDB40)) << false << 0.0;
    // 0xDC01 is the second unit of U+E0001, and 0xDB40 in the row above is the first unit of both
    // tags in the table. Skipping by single units instead of whole pairs would wrongly accept
    // these two rows.
    QTest::newRow("lone low surrogate before") << QString(QChar(0xDC01)) + "42" << false << 0.0;
    QTest::newRow("overflow") << "1" + repeated('0', 309) << false << 0.0;
    QTest::newRow("negative overflow") << "-" + repeated('9', 400) + ".5" << false << 0.0;
}

void NumberTextTest::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);

    const std::optional<double> x = rules::read_number(text);
    // A mismatch here returns from the slot at once, so the dereference below is reached only when
    // the optional holds a value.
    QCOMPARE(x.has_value(), reads);
    // Exactly the nearest double: QCOMPARE would allow a fuzzy match.
    if (reads)
        QVERIFY2(*x == value, qPrintable(QString::number(*x, 'g', 17)));
}

// The result is a 16-bit integer, rounded to nearest with ties to even, and the range is tested
// after rounding. Text that does not read, or whose rounded value lies outside -32768 to 32767,
// gives nothing; it is not clamped.
void NumberTextTest::puzzle_number_rounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("value");

    QTest::newRow("whole") << "37" << true << 37;
    QTest::newRow("2.5 to even") << "2.5" << true << 2;
    QTest::newRow("3.5 to even") << "3.5" << true << 4;
    QTest::newRow("1.5 to even") << "1.5" << true << 2;
    QTest::newRow("100.5 to even") << "100.5" << true << 100;
    QTest::newRow("0.5 to zero") << "0.5" << true << 0;
    QTest::newRow("-0.5 to zero") << "-0.5" << true << 0;
    QTest::newRow("-2.5 to even") << "-2.5" << true << -2;
    QTest::newRow("-3.5 to even") << "-3.5" << true << -4;
    // The nearest double to this text is 7.5, which would round to 8. The expected 7 requires
    // rounding the decimal digits themselves instead of the result of read_number.
    QTest::newRow("below half") << "7.4999999999999999999999" << true << 7;
    // As a double this is exactly 2.5, a tie that would go to 2. The last digit puts it above the
    // tie, so 3 is right, whereas the trailing zeros in the next row leave a true tie and give 2.
    QTest::newRow("just above a tie") << "2.5000000000000000001" << true << 3;
    QTest::newRow("tie with trailing zeros") << "2.50000000000000000000" << true << 2;
    QTest::newRow("above half") << "2.6" << true << 3;
    QTest::newRow("full-width") << QStringLiteral("　＋４２．５　") << true << 42;
    QTest::newRow("format characters around")
        << QStringLiteral("\u200F\u202B42.5\u202C\u200B") << true << 42;
    QTest::newRow("tag after") << "2.5" + character(U'\U000E007F') << true << 2;
    QTest::newRow("nothing before the point") << ".7" << true << 1;
    QTest::newRow("leading zeros") << "00000000000099" << true << 99;
    QTest::newRow("largest") << "32767.4" << true << 32767;
    // A tie between -32768 and -32769 goes to the even -32768, which still fits. At the other end
    // 32767.5 ties to the even 32768, which does not fit, so it gives nothing. The two limits
    // therefore behave differently at one half.
    QTest::newRow("smallest, tie to even") << "-32768.5" << true << -32768;

    QTest::newRow("rounds past the largest") << "32767.5" << false << 0;
    QTest::newRow("above the range") << "32768" << false << 0;
    QTest::newRow("below the range") << "-32768.5000000000000000001" << false << 0;
    QTest::newRow("far above the range") << "123456" << false << 0;
    QTest::newRow("huge") << repeated('9', 400) << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("exponent") << "1e2" << false << 0;
    QTest::newRow("format character inside") << QStringLiteral("4\u200B2") << false << 0;
}

void NumberTextTest::puzzle_number_rounding()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(int, value);

    const std::optional<std::int16_t> n = rules::read_puzzle_number(text);
    QCOMPARE(n.has_value(), reads);
    if (reads)
        QCOMPARE(int(*n), value);
}

// Numbers are written with the fewest digits that read back as the same double, without a trailing
// ".0" and without a sign on zero.
void NumberTextTest::writing_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("fraction") << 100.5 << "100.5";
    QTest::newRow("digit before the point") << 0.5 << "0.5";
    QTest::newRow("whole") << 149.0 << "149";
    QTest::newRow("negative") << -4.0 << "-4";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is not the double nearest to 0.3, so "0.3" would read back as another number; all 17
    // digits are needed to tell them apart.
    QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("a tenth") << 0.1 << "0.1";
}

void NumberTextTest::writing()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(rules::write_number(value), text);
}

// Checks the round trip at the ends of the double range, where a general number format would
// switch to an exponent. The smallest subnormal needs over 300 zeros after the point.
void NumberTextTest::writing_reads_back_extremes()
{
    const double values[] = {1e300, -1e300, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::denorm_min(), -1e-300, 123456.789e-20};
    for (const double value : values) {
        const QString text = rules::write_number(value);
        QVERIFY2(!text.contains('e') && !text.contains('E'), qPrintable(text));
        const std::optional<double> back = rules::read_number(text);
        QVERIFY2(back && *back == value, qPrintable(text));
    }
    // 1e300 has 301 digits before the point. Only the length and the first digit are checked,
    // because the double is not exactly ten to the 300th: padding with zeros and writing out its
    // exact digits both read back the same.
    const QString huge = rules::write_number(1e300);
    QCOMPARE(huge.size(), 301);
    QVERIFY(huge.startsWith('1'));
}

// Steps work towards the bounds 1 and 100. A single step tests the starting value, not the result:
// below 100, up adds one, so 99.5 gives 100.5; at 100 or above it writes 100. Down likewise takes
// 1.5 to 0.5, but writes 1 when starting at 1 or below.
void NumberTextTest::step_table_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up_ten");
    QTest::addColumn<QString>("down_ten");

    struct Row {
        const char *before, *up, *down, *up_ten, *down_ten;
    };
    // The ten steps are not mirror images around the halves: 90.5 goes up to 100.5 while 91 stops
    // at 100, but 10.5 goes down to 1, not 0.5. A value outside the bounds moves normally when
    // stepping back towards them, so 150 goes down to 149 and -5 goes up to -4.
    const Row rows[] = {
        {"1", "2", "1", "11", "1"},
        {"2", "3", "1", "12", "1"},
        {"10", "11", "9", "20", "1"},
        {"11", "12", "10", "21", "1"},
        {"12", "13", "11", "22", "2"},
        {"89", "90", "88", "99", "79"},
        {"90", "91", "89", "100", "80"},
        {"91", "92", "90", "100", "81"},
        {"99", "100", "98", "100", "89"},
        {"100", "100", "99", "100", "90"},
        {"150", "100", "149", "100", "140"},
        {"0", "1", "1", "10", "1"},
        {"-5", "-4", "1", "5", "1"},
        {"0.5", "1.5", "1", "10.5", "1"},
        {"1.5", "2.5", "0.5", "11.5", "1"},
        {"10.5", "11.5", "9.5", "20.5", "1"},
        {"11.5", "12.5", "10.5", "21.5", "1.5"},
        {"90.5", "91.5", "89.5", "100.5", "80.5"},
        {"99.5", "100.5", "98.5", "100", "89.5"},
        {"100.5", "100", "99.5", "100", "90.5"},
        {"400", "100", "399", "100", "390"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.before) << row.before << row.up << row.down << row.up_ten
                                  << row.down_ten;
    // The step reads the text by the same rules as read_number and writes a fresh number, so the
    // invisible characters around it are gone from the result.
    QTest::newRow("42 between a direction mark and a zero-width space")
        << QStringLiteral("\u200E42\u200B") << "43" << "41" << "52" << "32";
}

// All four steps start from the same text, so no result feeds the next one. An empty optional
// compares unequal to any string, so a refused step fails here too.
void NumberTextTest::step_table()
{
    QFETCH(QString, before);
    QFETCH(QString, up);
    QFETCH(QString, down);
    QFETCH(QString, up_ten);
    QFETCH(QString, down_ten);

    QCOMPARE(rules::step_number_text(before, Step::up), up);
    QCOMPARE(rules::step_number_text(before, Step::down), down);
    QCOMPARE(rules::step_number_text(before, Step::up_ten), up_ten);
    QCOMPARE(rules::step_number_text(before, Step::down_ten), down_ten);
}

// The result is always written anew from the value. At the bound, down leaves the value at 1 yet
// still turns "1.0" into "1", so comparing texts is not a way to tell whether the value changed.
void NumberTextTest::step_rewrites_one_point_zero()
{
    QCOMPARE(rules::step_number_text(u"1.0", Step::down), QStringLiteral("1"));
    QCOMPARE(rules::step_number_text(u"1.0", Step::up), QStringLiteral("2"));
}

// Feeds each result back in, as repeated presses do. A fraction may overshoot a bound once; the
// next press in the same direction then lands on the bound, even though this moves the value
// backwards, from 100.5 to 100 or from 0.5 up to 1.
void NumberTextTest::second_press_past_a_bound_writes_the_bound()
{
    const std::optional<QString> once_up = rules::step_number_text(u"99.5", Step::up);
    QCOMPARE(once_up, QStringLiteral("100.5"));
    QCOMPARE(rules::step_number_text(*once_up, Step::up), QStringLiteral("100"));

    const std::optional<QString> once_down = rules::step_number_text(u"1.5", Step::down);
    QCOMPARE(once_down, QStringLiteral("0.5"));
    QCOMPARE(rules::step_number_text(*once_down, Step::down), QStringLiteral("1"));
}

// Unreadable text has no value to start from, so every step returns an empty optional and not a
// bound. A number too large for a double counts as unreadable as well, although its direction from
// the bounds would be clear.
void NumberTextTest::step_on_unreadable_text_gives_nothing()
{
    const QString texts[] = {"", "abc", "1e5", "1" + repeated('0', 400),
                             QStringLiteral("4\u200B2")};
    // The failure message is cut to 20 characters because one of the texts is 401 digits long.
    for (const QString &text : texts) {
        for (const Step step : {Step::up, Step::down, Step::up_ten, Step::down_ten})
            QVERIFY2(!rules::step_number_text(text, step), qPrintable(text.left(20)));
    }
}

// Supplies a main with a QCoreApplication, so the tests run without a display. The generated moc
// code is included after it because the class is defined in this source file and must be complete
// before that code is compiled.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
