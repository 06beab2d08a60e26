// The main window as it opens, setting a puzzle, the clock and what a screen reader reads of
// its labels, on the real window.
#include "board/form1.h"
#include "board/form1_layout.h"
#include "board/rules/play_rules.h"
#include "board_driver.h"
#include "screen_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using driver::GameState;
using driver::state_of;

// The colour values keep red in the lowest byte and blue in the third, the reverse of Qt's QRgb:
// 0x000000FF is red and 0x00FF0000 is blue. Compare them with a QColor only after ui::to_qcolor.
constexpr ui::ColourValue kCyan = 0x00FFFF00, kYellow = 0x0000FFFF, kBlue = 0x00FF0000,
                          kMagenta = 0x00FF00FF, kGreen = 0x0000FF00, kRed = 0x000000FF;

}  // namespace

// Each test function, and each data row of one, gets a window of its own from init, so no test
// depends on the puzzle, fouls or clock another one left. Tests drive the window by clicks and
// keys where the route matters and call tick() directly where waiting for real seconds would not
// add anything.
class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // Puts the text in the number box in one go, replacing what stood there, and presses the set
    // button. It does not check that the set was accepted, so tests of refused numbers use it too.
    void set(const QString& number)
    {
        form->Text1->setText(number);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void init()
    {
        form = driver::open_main_window();
        // Clicks and grabs need a window that is on screen. A QVERIFY that fails in init makes
        // QtTest skip the test body, so the tests may use form without checking it.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Destroys the window before the next init opens another; without this the assignment in init
    // would build the new window while the old one was still alive.
    void cleanup() { form.reset(); }

    // ---- As the window opens ----

    void opens_with_its_caption_place_and_size()
    {
        QCOMPARE(form->windowTitle(), QString::fromUtf8("tarvelinギャラリー　トリメアＫＲ72Q(100問）"));
        // The outer rectangle, frame included, is the design's; the inner area gives way to
        // whatever frame the platform draws.
        QCOMPARE(form->frameGeometry(), QRect(86, 150, 633, 655));
        QCOMPARE(form->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
    }

    void opens_with_the_design_state()
    {
        QCOMPARE(form->Text3->text(), QString("-1:-1:-1"));
        QCOMPARE(form->time_text(), QString("-1:-1:-1"));
        QCOMPARE(form->Text2->text(), QString());
        QCOMPARE(form->Label3->text(), QString());
        QCOMPARE(form->Text1->text(), QString("1"));
        QVERIFY(!form->Label13->isHidden());
        QCOMPARE(form->Command5->text(), QString::fromUtf8("遊び方を閉じる"));
        QCOMPARE(form->Timer1->Interval(), 0);
        QCOMPARE(QApplication::focusWidget(), form->Command1);
        // The clock stands at -1 before the first set, which is what the three -1 parts of the
        // time text show. The foul count is already 0 at this point while its box is still empty,
        // so the two are checked apart.
        QCOMPARE(form->elapsed_seconds(), std::int16_t(-1));
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->selected_slot(), std::int16_t(0));
        // Yellow is chosen from the start, with no click on the palette. The test of refused
        // numbers relies on this when it places a colour without selecting one first.
        QCOMPARE(form->Picture2[rules::kSelectedColourWindow].BackColor(), kYellow);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(form->Picture2[k].BackColor(), layout::kPalette[k]);
        // The indexes of Picture2 have a gap: 0 to 5 are the palette and 9 is the selected colour.
        // Code that walks the array must not assume that 6, 7 and 8 are there.
        QVERIFY(!form->Picture2.exists(6) && !form->Picture2.exists(7) && !form->Picture2.exists(8));
        for (const auto& slot : form->GivensTable)
            QVERIFY(!slot);
    }

    void diagonal_cells_are_light_green_and_no_cell_is_blank()
    {
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            // Row is i / 6 and column is i % 6. Cell 14 is row 2, column 2, on the falling
            // diagonal; cell 20 is row 3, column 2, and 3 + 2 = 5 puts it on the rising one.
            const bool diagonal = i / 6 == i % 6 || i / 6 + i % 6 == 5;
            QCOMPARE(form->Picture1[i].BackColor(),
                     diagonal ? layout::kLightGreen : ui::kDefaultBoxColour);
            QCOMPARE(form->Picture3[i].BackColor(),
                     diagonal ? layout::kPaleCyan : ui::kDefaultBoxColour);
            QVERIFY(!form->Picture3[i].isHidden());
            // Blank is the colour that marks a cell still to be filled, so before a set no cell
            // may carry it.
            QVERIFY(form->Picture1[i].BackColor() != rules::kBlank);
        }
    }

    void controls_stand_where_the_design_puts_them_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("cell 0") << "Picture1_0" << QRect(32, 40, 41, 41);
        // Cells are 41 pixels wide and start every 48, which leaves 7 pixels for the bar between
        // two of them. Five steps from 32 and 40 put cell 35 at 272, 280.
        QTest::newRow("cell 35") << "Picture1_35" << QRect(32 + 48 * 5, 40 + 48 * 5, 41, 41);
        QTest::newRow("palette 5") << "Picture2_5" << QRect(192, 368, 25, 25);
        QTest::newRow("selected colour") << "Picture2_9" << QRect(264, 360, 41, 41);
        QTest::newRow("number box") << "Text1" << QRect(384, 57, 49, 28);
        QTest::newRow("foul box") << "Text2" << QRect(456, 120, 25, 25);
        QTest::newRow("time box") << "Text3" << QRect(416, 232, 161, 33);
        QTest::newRow("status line") << "Label3" << QRect(376, 168, 217, 49);
        QTest::newRow("how to play") << "Label13" << QRect(328, 312, 297, 193);
        QTest::newRow("set") << "Command1" << QRect(528, 48, 73, 41);
        QTest::newRow("+10") << "Command6" << QRect(464, 48, 25, 25);
        QTest::newRow("title and rule") << "Label6" << QRect(16, 544, 585, 65);
    }
    void controls_stand_where_the_design_puts_them()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels);
    }

    void a_marker_sits_inside_its_cell_with_a_rim_around_it()
    {
        const QRect marker = form->Picture3[14].geometry();
        const QRect cell = form->Picture1[14].rect();
        QCOMPARE(marker.size(), QSize(25, 25));
        QVERIFY(cell.contains(marker));
        // The marker's position is measured inside the cell. The cell's right edge is 40 and a
        // marker 25 wide ends 24 past its left, so both conditions hold for a left edge from 8 to
        // 10. The rim left over is where other tests click and read the cell's own colour.
        QVERIFY(marker.left() >= 8 && cell.right() - marker.right() >= 6);
    }

    void the_bars_outline_the_diagonals_over_the_cell_edges()
    {
        // Between cells 0 and 1 (both touching the diagonal at 0) the bar is light green; a
        // grey bar separates cells 2 and 3, neither of them diagonal.
        const QImage shot = form->grab().toImage();
        // Points are given in twips, as the layout is. At 15 twips to the pixel, 1150 is about 76,
        // inside the gap from 73 to 79 between cells 0 and 1, and 2590 is about 172, inside the
        // gap between cells 2 and 3.
        const auto colour_at = [&](int x_twips, int y_twips) {
            return QColor(shot.pixel(ui::px(x_twips), ui::px(y_twips)));
        };
        QCOMPARE(colour_at(1150, 800), ui::to_qcolor(layout::kLightGreen));
        QCOMPARE(colour_at(2590, 800), ui::to_qcolor(layout::kGrey));
        QCOMPARE(colour_at(420, 2000), ui::to_qcolor(layout::kOlive));
        QCOMPARE(colour_at(2000, 4850), ui::to_qcolor(layout::kOlive));
    }

    void every_bar_is_named_and_placed_from_its_table_row()
    {
        for (const layout::Bar& b : layout::kBars) {
            const QString name = QString::fromLatin1(b.name) + '_' + QString::number(b.index);
            const auto bars = form->findChildren<ui::PictureBox*>(name);
            // Exactly one match is asked for, so a bar that was never made and a name used twice
            // both fail here, with the name in the message.
            QVERIFY2(bars.size() == 1, qPrintable(name));
            QCOMPARE(bars.front()->geometry(), ui::to_pixels(b.place));
            QCOMPARE(bars.front()->BackColor(), b.colour);
        }
    }

    void texts_and_fonts_are_the_designs()
    {
        auto* rule = form->findChild<ui::Label*>("Label6");
        QVERIFY(rule->text().startsWith(QString::fromUtf8("　トリメアＫＲ72Q (全100問）               ")));
        QVERIFY(rule->text().endsWith(QString::fromUtf8("１色ずつ入ります。")));
        QVERIFY(form->Label13->text().startsWith(QString::fromUtf8("　遊び方　　△▽や乱数")));
        QVERIFY(form->Label13->text().endsWith(QString::fromUtf8("祝福します。お楽しみに！")));
        // The whole text, sentence by sentence, with its full-width digits and blanks.
        const char* const how_to_play =
            "　遊び方　　△▽や乱数で問題番号を選び問題をセットします。"
            "ルールに従って答えを見つけたら　使用する色（6色)の中から答えの色をクリックし"
            "選択色の窓に表示されたのを確認してから答えの場所をクリックします。"
            "その色が表示されれば正解です。"
            "間違っている時は音で知らせお手つきになります。"
            "お手つきを１０回するとやり直しです。"
            "お手つきなしで５分以内に正解するとギャラリー特製のクリオネが祝福します。"
            "３分以内に正解するとトリメアの女神、ユピタ達が祝福します。"
            "お楽しみに！";
        const QString shown = form->Label13->text(), wanted = QString::fromUtf8(how_to_play);
        // The overload with four iterators stops at the shorter text, so a text that is cut off or
        // runs on is handled as well. The index it gives is the first character that differs.
        const qsizetype at =
            std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end()).first -
            shown.begin();
        QVERIFY2(shown == wanted,
                 qPrintable(QString("from character %1: \"%2\" where \"%3\" belongs")
                                .arg(at)
                                .arg(shown.mid(at, 12), wanted.mid(at, 12))));
        QCOMPARE(form->Text3->font().family(), QString::fromUtf8(ui::kGothic));
        QVERIFY(form->Text3->font().bold());
        QCOMPARE(form->findChild<ui::Label*>("Label9")->font().italic(), true);
        QCOMPARE(form->Command1->text(), QString::fromUtf8("問題セット"));
    }

    void no_tick_comes_before_the_first_set()
    {
        QSignalSpy ticks(form->Timer1, &ui::IntervalTimer::Timer);
        // An interval of 0 has to mean stopped. A plain QTimer with interval 0 fires on every pass
        // of the event loop, and this wait would catch it.
        QTest::qWait(250);
        QCOMPARE(ticks.size(), 0);
        QCOMPARE(form->Text3->text(), QString("-1:-1:-1"));
    }

    void resizing_moves_no_control()
    {
        const QRect before = form->Text3->geometry();
        form->resize(1000, 900);
        QCOMPARE(form->Text3->geometry(), before);
        QCOMPARE(form->Picture1[35].geometry(), QRect(272, 280, 41, 41));
    }

    // ---- Setting a puzzle ----

    void the_first_set_lays_puzzle_one()
    {
        set("1");
        // The same puzzle as row 1 of the catalogue test, written as colours: the givens string
        // starts with 53, so cell 0 is cyan (code 5) and cell 1 yellow (code 3). The cells not
        // listed must be blank.
        const std::map<int, ui::ColourValue> given{{0, kCyan},  {1, kYellow},  {13, kCyan},
                                                   {15, kYellow}, {20, kBlue}, {26, kMagenta},
                                                   {28, kGreen}, {34, kBlue}};
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            QCOMPARE(form->Picture1[i].BackColor(), given.contains(i) ? given.at(i) : rules::kBlank);
            // The markers already carry the answer at this point, so hiding them is what keeps it
            // from the player.
            QVERIFY(form->Picture3[i].isHidden());
        }
        QCOMPARE(form->Picture3[0].BackColor(), kCyan);
        // Cell 2 is not a given, yet its marker holds green: the third digit of the solution is 4.
        // Markers are filled from the solution, not from the givens.
        QCOMPARE(form->Picture3[2].BackColor(), kGreen);
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(form->Label3->text(), QString::fromUtf8("お手つきは１０回までです。"));
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 0"));
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(form->Text1->text(), QString("1"));
    }

    // Rows copied from the design's puzzle table, laid through the window: a swap or a shift
    // of lines in the catalogue lays another puzzle under one of these numbers.
    void a_set_lays_the_catalogued_puzzle_data()
    {
        // Both strings hold 36 digits, row by row from the top left. A digit other than 0 in the
        // givens equals the solution's digit at the same place. Numbers 41 and 42, and 50 and 51,
        // are neighbours, so a shift by one line between them shows up.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("givens");
        QTest::newRow("1") << "1" << "534216623451251364142635316542465123"
                           << "530000000000050300002000006040000020";
        QTest::newRow("41") << "41" << "463512634251152436546123215364321645"
                            << "000000630001000400000100205300000645";
        QTest::newRow("42") << "42" << "465123214356536241321564142635653412"
                            << "000020000006506040001000100630600400";
        QTest::newRow("50") << "50" << "426531615324543612134256251463362145"
                            << "000001000020040600000056200460302000";
        QTest::newRow("51") << "51" << "251643413265635124362451146532524316"
                            << "000000000260035004000000046030004000";
        QTest::newRow("100") << "100" << "235614643125521346416532352461164253"
                             << "000010003000520000000032052060000250";
    }
    void a_set_lays_the_catalogued_puzzle()
    {
        QFETCH(QString, number);
        QFETCH(QString, solution);
        QFETCH(QString, givens);
        // Typed over the "1" in the box and set with a click; then the answer is shown, so
        // that the solution is on screen as well.
        form->Text1->setFocus();
        // With the text selected the first key replaces it; otherwise the digits would be added to
        // the "1" the box opens with.
        form->Text1->selectAll();
        QTest::keyClicks(form->Text1, number);
        QCOMPARE(form->Text1->text(), number);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        const QImage shot = form->grab().toImage();

        // Each cell read back as a code, 0 for blank and ? for a colour of no code, so that a
        // failure prints the row as the table writes it.
        const ui::ColourValue code_colours[] = {kRed, kBlue, kYellow, kGreen, kCyan, kMagenta};
        // Codes run from 1, so index 0 of code_colours is '1' and index 5 is '6'. The colours are
        // listed in the test itself, so a wrong order in the layout's palette does not agree with
        // itself here.
        const auto code_of = [&](QColor shown) {
            if (shown == ui::to_qcolor(rules::kBlank))
                return QLatin1Char('0');
            for (int c = 0; c < 6; ++c)
                if (shown == ui::to_qcolor(code_colours[c]))
                    return QLatin1Char(char('1' + c));
            return QLatin1Char('?');
        };
        QString cells, markers, painted_cells, painted_markers;
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            const ui::PictureBox& cell = form->Picture1[i];
            const ui::PictureBox& marker = form->Picture3[i];
            QVERIFY(!marker.isHidden());
            cells += code_of(ui::to_qcolor(cell.BackColor()));
            markers += code_of(ui::to_qcolor(marker.BackColor()));
            // The marker is showing and covers the middle of the cell, so the cell's colour is
            // read on its rim and the marker's at its centre. mapTo turns both into window
            // coordinates, which is what the grab is indexed by.
            const QPoint rim = cell.mapTo(form.get(), driver::rim_of(*form, i));
            const QPoint middle = marker.mapTo(form.get(), marker.rect().center());
            painted_cells += code_of(QColor(shot.pixel(rim)));
            painted_markers += code_of(QColor(shot.pixel(middle)));
        }
        QCOMPARE(cells, givens);
        QCOMPARE(markers, solution);
        // The first two comparisons read the stored colours, these two the pixels really painted.
        // A control that holds the right colour but is covered or not repainted fails only here.
        QCOMPARE(painted_cells, givens);
        QCOMPARE(painted_markers, solution);
    }

    void markers_hold_the_whole_solution_once_set()
    {
        set("69");
        const char* solution = "156342342651235416463125514263621534";
        for (int i = 0; i < puzzles::kCellCount; ++i)
            QCOMPARE(form->Picture3[i].BackColor(), layout::kPalette[solution[i] - '1']);
        // A table row is longer than the board: after the 36 cell entries comes one more, at index
        // 36, which is 1 for this puzzle once it is set.
        QCOMPARE((*form->SolutionsTable[69])[puzzles::kCellCount], std::int16_t(1));
        // The tables are indexed by the puzzle number itself, so slot 0 is unused and stays empty,
        // as do the slots past puzzle 100.
        QVERIFY(!form->SolutionsTable[0] && !form->SolutionsTable[101] && !form->GivensTable[300]);
    }

    void a_set_starts_afresh_over_a_running_attempt()
    {
        set("1");
        for (int s = 0; s < 42; ++s)
            form->tick();
        form->Picture1[2].setBackColor(kRed);  // as a placement would
        // The state is taken right after setting over an attempt that had 42 seconds on the clock
        // and a coloured cell. Setting once more over that fresh attempt must give an equal state,
        // so nothing of the old attempt may leak through.
        const GameState first = [&] { set("1"); return state_of(*form); }();
        QCOMPARE(form->Picture1[2].BackColor(), rules::kBlank);
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 0"));
        QCOMPARE(form->elapsed_seconds(), std::int16_t(0));
        set("1");
        QVERIFY(state_of(*form) == first);
    }

    void a_set_keeps_the_selected_colour_and_the_help_text()
    {
        form->Picture2[rules::kSelectedColourWindow].setBackColor(kMagenta);
        form->Label13->setVisible(false);
        set("5");
        QCOMPARE(form->Picture2[rules::kSelectedColourWindow].BackColor(), kMagenta);
        QVERIFY(form->Label13->isHidden());
    }

    void fractional_numbers_go_to_the_even_neighbour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("puzzle");
        // Halves go to the even number: 2.5 gives 2 but 3.5 gives 4. With the usual rounding up,
        // 100.5 would become 101, which names no puzzle.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
        QTest::newRow("100.5") << "100.5" << 100;
        QTest::newRow("full-width") << "１２" << 12;
        QTest::newRow("blanks around") << " 7　" << 7;
    }
    void fractional_numbers_go_to_the_even_neighbour()
    {
        QFETCH(QString, text);
        QFETCH(int, puzzle);
        set(QString::number(puzzle));
        // The expected state comes from setting the plain number. Only the number box may differ
        // afterwards, because the text stays there as it was typed, so that one field is replaced
        // before comparing.
        GameState expected = state_of(*form);
        set(text);
        expected.number_box = text;
        QVERIFY(state_of(*form) == expected);
        QCOMPARE(form->Text1->text(), text);
    }

    void a_number_that_names_no_puzzle_changes_nothing_data()
    {
        QTest::addColumn<QString>("text");
        // 101 and 300 lie past the last puzzle, 40000 is more than a 16-bit integer holds, 0.4
        // rounds to 0, and 1e2 must not be read as 100.
        for (const char* t : {"", "abc", "0", "101", "300", "-1", "301", "40000", "0.4", "1e2"})
            QTest::newRow(t) << QString(t);
    }
    void a_number_that_names_no_puzzle_changes_nothing()
    {
        QFETCH(QString, text);
        // Mid-attempt with a placement, a foul and time on the clock: all of it must survive.
        set("3");
        for (int s = 0; s < 30; ++s)
            form->tick();
        // Yellow is still the selected colour: right on a yellow blank, wrong on another.
        const int placed = driver::blank_cell(3, 3), wrong = driver::blank_cell(3, 3, false);
        driver::click(*form, form->Picture1[placed]);
        // A wrong colour leaves the cell blank, so the same cell can be clicked again for the
        // further fouls at the end of this test.
        driver::click(*form, form->Picture1[wrong]);
        QCOMPARE(form->Picture1[placed].BackColor(), kYellow);
        QCOMPARE(form->Picture1[wrong].BackColor(), rules::kBlank);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Text2->text(), QString("1"));

        GameState before = state_of(*form);
        // The beep counter is not reset between tests, so only the difference counts: a refused
        // number beeps exactly once.
        const int beeps = ui::beep_count();
        set(text);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Text2->text(), QString("1"));
        before.number_box = text;
        QVERIFY(state_of(*form) == before);
        QCOMPARE(ui::beep_count(), beeps + 1);

        // The foul still counts towards the ten: nine more end the attempt.
        for (int f = 2; f <= 10; ++f)
            driver::click(*form, form->Picture1[wrong]);
        // The loop runs from 2 to 10, nine clicks, which together with the foul made before the
        // refused number makes ten. Had the refusal cleared the count, the box would show 9.
        QCOMPARE(form->Text2->text(), QString("10"));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kTenFoulMessage));
    }

    void before_any_set_a_bad_number_leaves_the_design()
    {
        GameState before = state_of(*form);
        set("0");
        before.number_box = "0";
        QVERIFY(state_of(*form) == before);
        QCOMPARE(form->Text3->text(), QString("-1:-1:-1"));
    }

    // ---- The clock ----

    void the_clock_counts_from_each_set_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::newRow("one second") << 1 << " 0: 0: 1";
        QTest::newRow("59") << 59 << " 0: 0: 59";
        QTest::newRow("60") << 60 << " 0: 1: 0";
        // The minutes are the whole time in minutes, not what is left after the hours: 3700
        // seconds is 1 hour, 3700 / 60 = 61 minutes and 3700 % 60 = 40 seconds.
        QTest::newRow("3600") << 3600 << " 1: 60: 0";
        QTest::newRow("3700") << 3700 << " 1: 61: 40";
        QTest::newRow("32767") << 32767 << " 9: 546: 7";
        // 32767 is the largest 16-bit value, and elapsed_seconds is 16 bits wide. Three further
        // ticks must leave the clock there instead of wrapping to a negative time.
        QTest::newRow("past the top") << 32770 << " 9: 546: 7";
    }
    void the_clock_counts_from_each_set()
    {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        set("1");
        for (int s = 0; s < ticks; ++s)
            form->tick();
        QCOMPARE(form->Text3->text(), text);
        QCOMPARE(form->time_text(), text);
        QCOMPARE(form->Timer1->Interval(), 1000);
    }

    void a_set_during_an_attempt_starts_the_period_afresh()
    {
        // Timed from just after each set handler has run: the stopwatch's slot comes after it.
        QObject watch;  // the connections below end with this test
        QElapsedTimer since_set;
        qint64 first_tick_ms = -1;
        QString first_tick_text;
        connect(form->Command1, &ui::PushButton::Click, &watch, [&] {
            since_set.start();
            first_tick_ms = -1;
        });
        // Qt runs slots in the order they were connected, so the game has already updated the time
        // box when it is read here. Only the first tick after the latest set is kept, since each
        // set puts first_tick_ms back to -1.
        connect(form->Timer1, &ui::IntervalTimer::Timer, &watch, [&] {
            if (first_tick_ms < 0) {
                first_tick_ms = since_set.elapsed();
                first_tick_text = form->Text3->text();
            }
        });

        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // qWait keeps the event loop running, so the first period is really 600 ms old when the
        // second set comes.
        QTest::qWait(600);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // The old period would beat some 400 ms after this set; the new one a whole second.
        QTRY_VERIFY_WITH_TIMEOUT(first_tick_ms >= 0, 3000);
        const QString when = QString("first tick %1 ms after the set").arg(first_tick_ms);
        // The lower bound leaves room for a timer that fires a little early, and still rules out
        // the 400 ms left of the old period. The upper bound rules out a first beat that is missed
        // and comes only at 2000 ms.
        QVERIFY2(first_tick_ms >= 900 && first_tick_ms < 1900, qPrintable(when));
        QCOMPARE(first_tick_text, QString(" 0: 0: 1"));
    }

    void the_timer_drives_tick()
    {
        set("1");
        // Sends the timer's signal by hand, which tests the connection to the clock without
        // waiting a second.
        emit form->Timer1->Timer();
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 1"));
        QCOMPARE(form->elapsed_seconds(), std::int16_t(1));
    }

    void typing_into_the_foul_and_time_boxes_changes_nothing()
    {
        set("1");
        QTest::keyClicks(form->Text3, "99");
        QTest::keyClicks(form->Text2, "5");
        QCOMPARE(form->fouls(), std::int16_t(0));
        form->tick();
        // The clock counts from its own number and writes the whole box again, so digits typed
        // there neither change the time nor stay beside it.
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 1"));
    }

    // ---- What a screen reader reads ----

    void the_window_reads_as_a_window_named_by_its_caption()
    {
        QAccessibleInterface* iface = a11y::interface_of(form.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(layout::kCaption));
        // A screen reader finds the status bar among the window's children, and only one.
        QList<QObject*> status_bars;
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StatusBar)
                status_bars.append(iface->child(i)->object());
        // Comparing the whole list checks both that the status line is among the window's direct
        // children and that nothing else has that role.
        QCOMPARE(status_bars, QList<QObject*>{form->Label3});
        // Minimised, the window is still named by its caption.
        form->setWindowState(Qt::WindowMinimized);
        QVERIFY(form->isMinimized());
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(layout::kCaption));
    }

    void every_label_reads_as_static_text_named_by_its_caption_but_the_status_bar()
    {
        const QList<ui::Label*> labels = form->findChildren<ui::Label*>();
        // Two labels are made outside the decoration table. A label added anywhere but in that
        // table changes this count.
        QCOMPARE(labels.size(), qsizetype(layout::kDecoration.size() + 2));
        for (ui::Label* label : labels) {
            QAccessibleInterface* iface = a11y::interface_of(label);
            const QAccessible::Role role =
                label == form->Label3 ? QAccessible::StatusBar : QAccessible::StaticText;
            QVERIFY2(iface && iface->role() == role, qPrintable(label->objectName()));
            QCOMPARE(iface->text(QAccessible::Name), label->text());
            QCOMPARE(a11y::text_of(label), label->text());
            // This holds for the empty status line too: having no text must not make a label count
            // as hidden.
            QVERIFY(!iface->state().invisible);
            QCOMPARE(iface->parent()->object(), form.get());
        }
        // Word for word, blanks and all.
        QCOMPARE(a11y::name_of(form->findChild<ui::Label*>("Label9")),
                 QString::fromUtf8("トリメアＫＲ72Q100"));
        QCOMPARE(a11y::text_of(form->findChild<ui::Label*>("Label1")),
                 QString::fromUtf8("第　　　　問"));
        QCOMPARE(a11y::text_of(form->findChild<ui::Label*>("Label6")),
                 QString::fromUtf8(layout::kTitleAndRule));
        // The status line opens empty.
        auto* status = form->findChild<ui::Label*>("Label3");
        QCOMPARE(status, form->Label3);
        QCOMPARE(a11y::name_of(status), QString());
    }

    void the_status_line_is_announced_as_the_game_changes_it()
    {
        const QString opening = QString::fromUtf8(rules::kOpeningMessage);
        auto* status = form->findChild<ui::Label*>("Label3");
        // The reader has to exist before the set, or the first change of the line would go
        // unheard.
        a11y::ScreenReader reader;
        set("1");
        QCOMPARE(reader.names_announced(status), QStringList{opening});
        QCOMPARE(a11y::name_of(status), opening);
        QCOMPARE(a11y::text_of(status), opening);
        // The same line again is nothing new to announce.
        set("1");
        QCOMPARE(reader.names_announced(status), QStringList{opening});

        const int given = driver::given_cell(1);
        // A click on a given cell is a foul whichever colour is selected, so kFoulLimit clicks on
        // one cell end the attempt.
        for (int f = 0; f < rules::kFoulLimit; ++f)
            driver::click(*form, form->Picture1[given]);
        QCOMPARE(reader.names_announced(status).last(), QString::fromUtf8(rules::kTenFoulMessage));
        QCOMPARE(a11y::text_of(status), QString::fromUtf8(rules::kTenFoulMessage));

        set("1");
        QCOMPARE(reader.names_announced(status).last(), opening);
        driver::ticks(*form, 7);
        const int last = driver::fill_all_but_last(*form, 1);
        driver::place(*form, driver::box_of(driver::solution_code(1, last)), last);
        // The time is read after the last placement, so the expected message carries the time the
        // game stopped at, here 7 seconds.
        const QString solved = driver::solve_message(form->time_text());
        QCOMPARE(form->Label3->text(), solved);
        QCOMPARE(reader.names_announced(status).last(), solved);
        QCOMPARE(a11y::text_of(status), solved);
        // Four in all: opening, ten fouls, opening again, solved. The repeated set added none, and
        // neither the ticks nor the placements before the last may announce anything on this line.
        QCOMPARE(reader.names_announced(status).size(), 4);
    }

    void the_closed_help_text_is_not_showing()
    {
        QAccessibleInterface* help = a11y::interface_of(form->Label13);
        // The help text opens showing, so the first press hides it. The same interface is asked
        // before and after, so its state has to follow the label and not be fixed when the
        // interface is made.
        QVERIFY(!help->state().invisible);
        QTest::mouseClick(form->Command5, Qt::LeftButton);
        QVERIFY(form->Label13->isHidden());
        QVERIFY(help->state().invisible);
        QTest::mouseClick(form->Command5, Qt::LeftButton);
        QVERIFY(!help->state().invisible);
    }
};

// Creates the QApplication that widgets need and runs the private slots. The moc file included
// after it is required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(Form1Test)
#include "test_form1.moc"
