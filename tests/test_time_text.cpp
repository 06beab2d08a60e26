// The time text at the values the clock can hold.
#include "board/rules/time_text.h"

#include <QTest>

// Compares the text made from a count of seconds with exact expected strings, spaces included, one
// table row at a time.
class TimeTextTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this table by the _data suffix, so rename both slots together.
    void reads_hours_running_minutes_and_seconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // A minus sign takes the place of the space before a non-negative part.
        QTest::newRow("before any set") << -1 << "-1:-1:-1";
        QTest::newRow("start") << 0 << " 0: 0: 0";
        QTest::newRow("one") << 1 << " 0: 0: 1";
        QTest::newRow("59") << 59 << " 0: 0: 59";
        QTest::newRow("60") << 60 << " 0: 1: 0";
        QTest::newRow("65") << 65 << " 0: 1: 5";
        QTest::newRow("605") << 605 << " 0: 10: 5";
        QTest::newRow("3599") << 3599 << " 0: 59: 59";
        QTest::newRow("minutes run on past the hour") << 3600 << " 1: 60: 0";
        QTest::newRow("3700") << 3700 << " 1: 61: 40";
        // 32767 is the int16_t maximum: 546 whole minutes make 32760, leaving 7 seconds.
        QTest::newRow("top of the count") << 32767 << " 9: 546: 7";
    }
    void reads_hours_running_minutes_and_seconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(rules::make_time_text(std::int16_t(seconds)), text);
    }
};

QTEST_APPLESS_MAIN(TimeTextTest)
#include "test_time_text.moc"
