// The play on the real window: choosing a colour on the palette, judging clicks on the cells,
// the ten-foul end, the solve and its celebration, and clicks after the end of an attempt.
#include "board_driver.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace driver;

// Plays the game with mouse events on an open main window and checks what the window shows
// afterwards: cell colours, the foul and time boxes, the message, the timer interval, the beeps
// and the celebration. Qt Test runs init before and cleanup after each test and each data row, so
// every run starts on a window of its own. Most tests set a puzzle, move the clock with ticks and
// then click. Nothing here resets the beep counter, so tests read it first and compare the
// difference. The helpers solve_at and foul are shortcuts on puzzle 1.
class PlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    ui::ColourValue selected_colour() const
    {
        // The window showing the selected colour is an element of the same Picture2 array as the
        // palette boxes. Its colour is read here apart from selected_slot(), because the two can
        // disagree after a press that is not a full click.
        return form->Picture2[rules::kSelectedColourWindow].BackColor();
    }
    // The solve of puzzle 1 at the given second, the last cell by a real click.
    void solve_at(int seconds)
    {
        set(*form, 1);
        const int last = fill_all_but_last(*form, 1);
        // The clock moves only after the other cells are filled, so the last click meets the
        // wanted number of seconds.
        ticks(*form, seconds);
        place(*form, box_of(solution_code(1, last)), last);
    }
    // A foul of a real click: a given cell is never blank.
    void foul()
    {
        // No palette click is needed first, since a cell that is not blank is a foul whatever
        // colour is selected.
        click(*form, form->Picture1[given_cell(1)]);
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void init()
    {
        form = driver::open_main_window();
        // Mouse events go to the native window, so it has to be on screen first. If this check
        // fails in init, Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // Destroys the window even after a failed test, so the next one does not inherit its fouls or
    // clock.
    void cleanup() { form.reset(); }

    // ---- Choosing a colour ----

    void a_palette_click_copies_its_box_into_the_selected_colour_data()
    {
        QTest::addColumn<int>("box");
        for (int k = 0; k < 6; ++k)
            QTest::newRow(qPrintable(QString("box %1").arg(k))) << k;
    }
    void a_palette_click_copies_its_box_into_the_selected_colour()
    {
        QFETCH(int, box);
        click(*form, form->Picture2[box]);
        QCOMPARE(form->selected_slot(), std::int16_t(box));
        QCOMPARE(selected_colour(), layout::kPalette[box]);
        // The colour is copied one way only: the six palette boxes must keep their own colours
        // after the click.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(form->Picture2[k].BackColor(), layout::kPalette[k]);
    }

    void before_any_palette_click_yellow_is_judged_and_placed()
    {
        set(*form, 1);
        const int yellow = 3;  // code 3 is palette box 2, the window's first colour
        const int beeps = ui::beep_count();
        // The first cell is blank with yellow as its solution, the second is blank with another
        // solution, so one click is right and the next is a foul.
        const int right = blank_cell(1, yellow), wrong = blank_cell(1, yellow, false);
        click(*form, form->Picture1[right]);
        QCOMPARE(form->Picture1[right].BackColor(), kYellow);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(ui::beep_count(), beeps);

        click(*form, form->Picture1[wrong]);
        // A wrong colour leaves the cell blank, so it can still be filled later. The cost is one
        // foul and one beep, and the opening message stays.
        QCOMPARE(form->Picture1[wrong].BackColor(), rules::kBlank);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Text2->text(), QString("1"));
        QCOMPARE(ui::beep_count(), beeps + 1);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
    }

    void a_press_released_off_its_box_changes_the_slot_alone()
    {
        set(*form, 1);
        // A full click first makes red both the slot and the window's colour, so the later press
        // has something to differ from.
        click(*form, form->Picture2[0]);
        // Pressed on box 4, released over the board: the window keeps red.
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {},
                          window_point(*form, form->Picture2[4], {5, 5}));
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                            window_point(*form, form->Picture1[14], {20, 20}));
        // The press alone sets the slot, while the window's colour changes only with a completed
        // left click on the box.
        QCOMPARE(form->selected_slot(), std::int16_t(4));
        QCOMPARE(selected_colour(), kRed);
        QCOMPARE(form->Picture1[14].BackColor(), rules::kBlank);  // the release clicks nothing

        const int red = blank_cell(1, 1);
        // The cell is judged by the colour in the window, not by the slot: the slot is 4 here, yet
        // red goes in and costs no foul.
        click(*form, form->Picture1[red]);
        QCOMPARE(form->Picture1[red].BackColor(), kRed);
        QCOMPARE(form->fouls(), std::int16_t(0));
    }

    void a_press_of_another_button_changes_the_slot_alone()
    {
        // A right click moves the slot to 5 but copies nothing, so the window still shows the
        // yellow it opened with.
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                          window_point(*form, form->Picture2[5], {5, 5}));
        QCOMPARE(form->selected_slot(), std::int16_t(5));
        QCOMPARE(selected_colour(), kYellow);
    }

    void the_selected_colour_window_clicked_keeps_its_colour()
    {
        set(*form, 1);
        click(*form, form->Picture2[0]);
        click(*form, form->Picture2[rules::kSelectedColourWindow]);
        // The slot takes the window's own index, which is no palette colour. Red must survive
        // this, and the cell click below must still be judged as red.
        QCOMPARE(form->selected_slot(), std::int16_t(rules::kSelectedColourWindow));
        QCOMPARE(selected_colour(), kRed);
        const int red = blank_cell(1, 1);
        click(*form, form->Picture1[red]);
        QCOMPARE(form->Picture1[red].BackColor(), kRed);
        QCOMPARE(form->fouls(), std::int16_t(0));
    }

    // ---- Judging a cell click ----

    void a_puzzle_played_by_clicks_is_solved_data()
    {
        QTest::addColumn<int>("number");
        // 59 and 69 repeat a code on a diagonal: they are completed with the stored codes.
        for (int n : {1, 59, 69, 100})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void a_puzzle_played_by_clicks_is_solved()
    {
        QFETCH(int, number);
        set(*form, number);
        const int beeps = ui::beep_count();
        int blanks = 0;
        // Adds one for each cell that is not given, so the board's own blank count can be followed
        // down to zero.
        for (int i = 0; i < puzzles::kCellCount; ++i)
            blanks += !is_given(number, i);
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            if (is_given(number, i))
                continue;
            // Checked before each placing, because the last placing replaces the message. An
            // announcement that came while blanks remained would fail here on the next blank.
            QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
            place(*form, box_of(solution_code(number, i)), i);
            QCOMPARE(form->Picture1[i].BackColor(), layout::kPalette[box_of(solution_code(number, i))]);
            --blanks;
            QCOMPARE(form->blanks_left(), std::int16_t(blanks));
        }
        // Looks at the whole board again, givens included, so a later click that changed an
        // earlier cell would show.
        for (int i = 0; i < puzzles::kCellCount; ++i)
            QCOMPARE(form->Picture1[i].BackColor(), layout::kPalette[box_of(solution_code(number, i))]);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(ui::beep_count(), beeps + 1);  // the solve's own beep alone
        // Only the start of the time is fixed, since the running timer may tick during the clicks.
        // The message and the time box are then compared with whatever time the form holds.
        QVERIFY(form->time_text().startsWith(" 0: 0: "));
        QCOMPARE(form->Label3->text(), solve_message(form->time_text()));
        QCOMPARE(form->Text3->text(), form->time_text());
        // The interval is 1000 while an attempt runs and 0 once it has ended.
        QCOMPARE(form->Timer1->Interval(), 0);
    }

    void a_given_or_filled_cell_is_a_foul_even_in_its_own_colour()
    {
        set(*form, 1);
        const int given = given_cell(1);
        // The given cell's own colour is selected on purpose: the foul must come from the cell
        // being filled, not from a wrong colour.
        click(*form, form->Picture2[box_of(solution_code(1, given))]);
        click(*form, form->Picture1[given]);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Picture1[given].BackColor(), layout::kPalette[box_of(solution_code(1, given))]);

        const int cell = blank_cell(1, 2);
        place(*form, box_of(2), cell);
        QCOMPARE(form->fouls(), std::int16_t(1));
        const int beeps = ui::beep_count();
        // The colour placed a moment ago is still selected, so this repeats a right move on a cell
        // that is now filled. It must cost the second foul and leave the colour alone.
        click(*form, form->Picture1[cell]);
        QCOMPARE(form->fouls(), std::int16_t(2));
        QCOMPARE(form->Text2->text(), QString("2"));
        QCOMPARE(ui::beep_count(), beeps + 1);
        QCOMPARE(form->Picture1[cell].BackColor(), layout::kPalette[box_of(2)]);
    }

    void every_click_writes_the_foul_box_and_the_time_box()
    {
        set(*form, 1);
        ticks(*form, 65);
        // Marker texts are planted in both boxes so that a click that skipped writing one would be
        // seen. Even a right placing must write them: 0 fouls, and 65 seconds as 1 minute 5, with
        // no leading zero.
        form->Text2->setText("x");
        form->Text3->setText("y");
        place(*form, box_of(1), blank_cell(1, 1));
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(form->Text3->text(), QString(" 0: 1: 5"));
    }

    void the_tenth_foul_ends_the_attempt()
    {
        set(*form, 1);
        ticks(*form, 42);
        for (int f = 1; f <= 9; ++f) {
            foul();
            QCOMPARE(form->Text2->text(), QString::number(f));
        }
        // Nine fouls must change nothing but the count: the message stands and the timer still
        // runs.
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Timer1->Interval(), 1000);

        foul();
        QCOMPARE(form->Text2->text(), QString("10"));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kTenFoulMessage));
        QCOMPARE(form->Timer1->Interval(), 0);
        // The tenth foul empties the time box, but the form keeps the time itself, 42 seconds, for
        // the next check.
        QCOMPARE(form->Text3->text(), QString());
        QCOMPARE(form->time_text(), QString(" 0: 0: 42"));

        // Nothing is judged now: a right colour on a blank cell is neither placed nor a foul.
        const int beeps = ui::beep_count();
        const int cell = blank_cell(1, 1);
        place(*form, box_of(1), cell);
        QCOMPARE(form->Picture1[cell].BackColor(), rules::kBlank);
        QCOMPARE(form->fouls(), std::int16_t(10));
        QCOMPARE(form->Text2->text(), QString("10"));
        // The click is not judged, yet it still writes the time box, so the 42 seconds return to
        // the box that the tenth foul emptied.
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 42"));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kTenFoulMessage));
        QCOMPARE(form->Timer1->Interval(), 0);
        QCOMPARE(ui::beep_count(), beeps);
    }

    void a_set_after_the_tenth_foul_judges_again()
    {
        set(*form, 1);
        for (int f = 0; f < 10; ++f)
            foul();
        // Makes sure the attempt has really ended, or the restart below would prove nothing.
        QCOMPARE(form->Timer1->Interval(), 0);
        QCOMPARE(form->Text2->text(), QString("10"));
        set(*form, 1);
        // Setting the puzzle again must undo each effect of the tenth foul: timer, foul count,
        // message and time.
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 0"));
        // One tick shows that the clock counts again from zero, and the placing below shows that
        // clicks are judged again.
        form->tick();
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 1"));
        const int cell = blank_cell(1, 1);
        place(*form, box_of(1), cell);
        QCOMPARE(form->Picture1[cell].BackColor(), kRed);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 1"));
        QCOMPARE(form->Text2->text(), QString("0"));
    }

    // ---- The solve and its celebration ----

    void the_celebration_follows_a_clean_solve_in_time_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("with_foul");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("window_shown");
        QTest::addColumn<bool>("goddess_shown");
        // A clean solve under 300 seconds shows the window, and under 180 seconds the goddess as
        // well. The rows sit on both sides of each limit: 179 and 180, then 299 and 300.
        QTest::newRow("0 s") << 0 << false << " 0: 0: 0" << true << true;
        QTest::newRow("179 s") << 179 << false << " 0: 2: 59" << true << true;
        QTest::newRow("180 s") << 180 << false << " 0: 3: 0" << true << false;
        QTest::newRow("299 s") << 299 << false << " 0: 4: 59" << true << false;
        QTest::newRow("300 s") << 300 << false << " 0: 5: 0" << false << false;
        // Both foul rows use times that would earn window and goddess, so the single foul alone
        // must be what withholds them.
        QTest::newRow("179 s, one foul") << 179 << true << " 0: 2: 59" << false << false;
        QTest::newRow("0 s, one foul") << 0 << true << " 0: 0: 0" << false << false;
    }
    void the_celebration_follows_a_clean_solve_in_time()
    {
        QFETCH(int, seconds);
        QFETCH(bool, with_foul);
        QFETCH(QString, time);
        QFETCH(bool, window_shown);
        QFETCH(bool, goddess_shown);
        set(*form, 1);
        // The handler is called directly, without a mouse event. It runs before the beep count is
        // read, so its own beep stays out of the comparison below.
        if (with_foul)
            form->cell_click(given_cell(1));
        const int last = fill_all_but_last(*form, 1);
        ticks(*form, seconds);
        const int beeps = ui::beep_count();
        place(*form, box_of(solution_code(1, last)), last);

        QCOMPARE(form->Label3->text(), solve_message(time));
        QCOMPARE(form->Text3->text(), time);
        QCOMPARE(form->Timer1->Interval(), 0);
        QCOMPARE(ui::beep_count(), beeps + 1);
        Form2* celebration = form->celebration().window();
        if (!window_shown) {
            QVERIFY(!celebration);  // the switch was never used
            // Leaves here because the pointer is null in these rows and the checks below use it.
            return;
        }
        QVERIFY(celebration);
        QVERIFY(celebration->isVisible());
        // Tests isHidden rather than isVisible, because it tells whether the picture itself was
        // hidden, apart from the state of its parent window.
        QCOMPARE(celebration->OLE2->isHidden(), !goddess_shown);
        QVERIFY(!celebration->OLE1->isHidden());
        QCOMPARE(form->celebration().load_count(), 1);
    }

    void a_celebration_while_the_window_is_shown_takes_the_new_picture()
    {
        solve_at(100);
        Form2* celebration = form->celebration().window();
        // The pointer is tested first, since the rest of the condition uses it. At 100 seconds
        // both the window and the goddess are due.
        QVERIFY(celebration && celebration->isVisible() && !celebration->OLE2->isHidden());

        // A solve that earns nothing leaves the window as it was.
        solve_at(300);
        QCOMPARE(form->celebration().window(), celebration);
        QVERIFY(celebration->isVisible());
        QVERIFY(!celebration->OLE2->isHidden());

        // A solve at 200 seconds earns the window without the goddess, so the picture must go
        // while the same window stays open.
        solve_at(200);
        QCOMPARE(form->celebration().window(), celebration);
        QVERIFY(celebration->isVisible());
        QVERIFY(celebration->OLE2->isHidden());

        // At 50 seconds the goddess is due again and must return to the window that is already
        // shown.
        solve_at(50);
        QVERIFY(celebration->isVisible());
        QVERIFY(!celebration->OLE2->isHidden());
        // Four solves, three of them celebrated, must load the window once and reuse it.
        QCOMPARE(form->celebration().load_count(), 1);
    }

    void clicks_after_a_solve_are_fouls_that_announce_it_again()
    {
        solve_at(65);
        const QString solved = solve_message(" 0: 1: 5");
        Form2* celebration = form->celebration().window();
        QVERIFY(celebration);
        // The window is closed by its own button so that a celebration shown again by a later
        // click would be noticed. The object outlives the closing, so the pointer stays usable.
        QTest::mouseClick(celebration->Command1, Qt::LeftButton);
        QVERIFY(!celebration->isVisible());

        for (int f = 1; f <= 10; ++f) {
            const int beeps = ui::beep_count();
            click(*form, form->Picture1[f]);  // every cell is filled now
            QCOMPARE(form->fouls(), std::int16_t(f));
            QCOMPARE(form->Text2->text(), QString::number(f));
            QCOMPARE(ui::beep_count(), beeps + 2);  // the foul, then the solve again
            // Even at the tenth foul the solve replaces the ten-foul message and the empty box.
            QCOMPARE(form->Label3->text(), solved);
            QCOMPARE(form->Text3->text(), QString(" 0: 1: 5"));
            QCOMPARE(form->Timer1->Interval(), 0);
            // The solve is announced again, but the attempt now has at least one foul, and a solve
            // with fouls earns no celebration.
            QVERIFY(!celebration->isVisible());
        }
        const int beeps = ui::beep_count();
        click(*form, form->Picture1[0]);
        // After the tenth foul nothing more is counted, so the eleventh click leaves the total at
        // 10. One beep remains of the earlier two, and the solve message and its time still stand.
        QCOMPARE(form->fouls(), std::int16_t(10));
        QCOMPARE(ui::beep_count(), beeps + 1);
        QCOMPARE(form->Label3->text(), solved);
        QCOMPARE(form->Text3->text(), QString(" 0: 1: 5"));
        QCOMPARE(form->celebration().load_count(), 1);
    }

    // ---- Before the first set ----

    void a_cell_click_before_the_first_set_only_beeps()
    {
        click(*form, form->Picture2[4]);
        // The snapshot is taken after the palette click, which changes the selected colour even
        // before a puzzle is set.
        const GameState before = state_of(*form);
        const int beeps = ui::beep_count();
        // The markers are shown as the window opens, so the rim is what takes the click.
        for (int cell : {0, 1, 14}) {
            click_rim(*form, cell);
            form->cell_click(cell);
        }
        QVERIFY(state_of(*form) == before);
        // Before the first set every part of the time is -1, which tells an unstarted clock from
        // one at zero seconds.
        QCOMPARE(form->Text3->text(), QString("-1:-1:-1"));
        QCOMPARE(form->Text2->text(), QString());
        QCOMPARE(form->elapsed_seconds(), std::int16_t(-1));
        // Three cells, each hit once by the mouse and once through the handler, give six beeps.
        QCOMPARE(ui::beep_count(), beeps + 6);
        QVERIFY(!form->celebration().window());
        QCOMPARE(form->celebration().load_count(), 0);
    }
};

// The tests show widgets, so the main function made here has to create a QApplication. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PlayTest)
#include "test_play.moc"
