// The buttons beside the play on the real window: the number stepper, show answer with its
// answer markers, and how-to-play.
#include "board_driver.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace driver;

// Plays the buttons on a real main window, which is made new for each test. Most tests put the
// game into some state, note the beep count, press buttons and compare what changed. To prove that
// a press touches nothing else, they take a whole GameState before, alter just the field that may
// differ and compare it with the state after. The beep count runs on from test to test, so only
// differences are checked.
class ButtonsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    void show_answer() { QTest::mouseClick(form->Command2, Qt::LeftButton); }
    // Finds the button by its present caption, so that the table can name it by the arrow the
    // player sees. Returns null if no step button has that caption.
    ui::PushButton* step_button(const QString& caption)
    {
        for (ui::PushButton* b : {form->Command3, form->Command4, form->Command6, form->Command7})
            if (b->text() == caption)
                return b;
        return nullptr;
    }
    // True only if all the markers are in the given state, so a mixture fails for both true and
    // false, and all_markers(false) is not the opposite of !all_markers(true) in every case.
    // isHidden() tells of the marker's own flag, so the answer does not depend on whether the
    // window itself is on screen.
    bool all_markers(bool shown) const
    {
        for (int i = 0; i < puzzles::kCellCount; ++i)
            if (form->Picture3[i].isHidden() == shown)
                return false;
        return true;
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void init()
    {
        // Assigned anew before each test, so fouls, clock and markers start from the window's
        // first state.
        form = driver::open_main_window();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // ---- The number stepper ----

    void a_step_button_rewrites_the_number_data()
    {
        // The numbers are text on both sides because the way the result is written counts too:
        // "1.0" must come back as "1".
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("1 ▲") << "1" << "▲" << "2";
        QTest::newRow("1 ▼ at the bound") << "1" << "▼" << "1";
        QTest::newRow("1 △") << "1" << "△" << "11";
        QTest::newRow("12 ▽") << "12" << "▽" << "2";
        QTest::newRow("11 ▽ to the bound") << "11" << "▽" << "1";
        QTest::newRow("90 △ by the step") << "90" << "△" << "100";
        // 91 + 10 would be 101, so the step of ten stops at 100. Downwards it stops at 1 in the
        // same way, as 11 - 10 does by itself.
        QTest::newRow("91 △ to the bound") << "91" << "△" << "100";
        QTest::newRow("100 ▲") << "100" << "▲" << "100";
        QTest::newRow("150 ▼") << "150" << "▼" << "149";
        // A number already above the range is brought back to 100 by the upward step of ten, while
        // the step of one down just gives 149.
        QTest::newRow("150 △") << "150" << "△" << "100";
        QTest::newRow("-5 ▲") << "-5" << "▲" << "-4";
        QTest::newRow("-5 △") << "-5" << "△" << "5";
        // The step of one looks at the number before it is changed: 99.5 is still below 100, so it
        // goes up the full step to 100.5. Likewise 1.5 is above 1 and goes down to 0.5.
        QTest::newRow("99.5 ▲ past the bound") << "99.5" << "▲" << "100.5";
        QTest::newRow("1.5 ▼ past the bound") << "1.5" << "▼" << "0.5";
        QTest::newRow("11.5 ▽") << "11.5" << "▽" << "1.5";
        // Already at the bound, so the value stays, but the box is still written anew and loses
        // its ".0".
        QTest::newRow("1.0 ▼") << "1.0" << "▼" << "1";
        QTest::newRow("1.0 ▲") << "1.0" << "▲" << "2";
    }
    void a_step_button_rewrites_the_number()
    {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, after);
        form->Text1->setText(before);
        const int beeps = ui::beep_count();
        QTest::mouseClick(step_button(button), Qt::LeftButton);
        QCOMPARE(form->Text1->text(), after);
        // Being stopped by a bound is no error, so it makes no sound.
        QCOMPARE(ui::beep_count(), beeps);
    }

    // Shows that a press works from what the last one wrote. The first takes 99.5 to 100.5; the
    // second finds a number not below 100 and writes 100.
    void presses_go_on_from_the_written_number()
    {
        form->Text1->setText("99.5");
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        QTest::mouseClick(form->Command3, Qt::LeftButton);
        QCOMPARE(form->Text1->text(), QString("100"));
        // Nine presses lead from 100 to 10, the tenth stops at 1 and the last two stay there.
        for (int p = 0; p < 12; ++p)
            QTest::mouseClick(form->Command7, Qt::LeftButton);
        QCOMPARE(form->Text1->text(), QString("1"));
        // From 1 up ten to 11, then down one to 10.
        QTest::mouseClick(form->Command6, Qt::LeftButton);
        QTest::mouseClick(form->Command4, Qt::LeftButton);
        QCOMPARE(form->Text1->text(), QString("10"));
    }

    void an_unreadable_number_is_left_with_a_beep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        // A 1 with 309 zeros is 10^309, while the largest double is about 1.8 * 10^308, so these
        // digits do not fit the type.
        QTest::newRow("beyond a double") << "1" + QString(309, '0');
    }
    void an_unreadable_number_is_left_with_a_beep()
    {
        QFETCH(QString, text);
        set(*form, 4);
        ticks(*form, 12);
        form->Text1->setText(text);
        // Taken after the text is written, so the comparison also proves that the unreadable text
        // itself is left in the box.
        const GameState before = state_of(*form);
        const int beeps = ui::beep_count();
        for (ui::PushButton* b : {form->Command3, form->Command4, form->Command6, form->Command7})
            QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(state_of(*form) == before);
        // One beep for each of the four buttons.
        QCOMPARE(ui::beep_count(), beeps + 4);
    }

    void a_step_during_an_attempt_changes_only_the_number_box()
    {
        set(*form, 7);
        ticks(*form, 30);
        form->cell_click(given_cell(7));
        place(*form, box_of(2), blank_cell(7, 2));
        // The attempt now has a running clock, a click on a given cell and a placed colour, so a
        // step that reset any of these would show in the comparison.
        GameState expected = state_of(*form);
        const int beeps = ui::beep_count();
        QTest::mouseClick(form->Command6, Qt::LeftButton);  // 17
        QTest::mouseClick(form->Command3, Qt::LeftButton);  // 18
        QTest::mouseClick(form->Command4, Qt::LeftButton);  // 17
        QTest::mouseClick(form->Command6, Qt::LeftButton);  // 27
        QTest::mouseClick(form->Command7, Qt::LeftButton);  // 17
        expected.number_box = "17";
        QVERIFY(state_of(*form) == expected);
        QCOMPARE(ui::beep_count(), beeps);
        // The clock goes on from 30 to 31 seconds, so the steps neither stopped nor restarted it.
        form->tick();
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 31"));

        // Only the set lays the new number's puzzle.
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        // The markers hold the solution's colours even while hidden, so the first one tells which
        // puzzle is laid.
        QCOMPARE(form->Picture3[0].BackColor(), layout::kPalette[box_of(solution_code(17, 0))]);
        QCOMPARE(form->fouls(), std::int16_t(0));
    }

    // ---- Show answer ----

    void before_the_first_set_show_answer_toggles_the_markers()
    {
        // The window opens with the markers shown, so here the first press hides them. It counts
        // as a foul whichever way it toggles.
        const GameState design = state_of(*form);
        QVERIFY(all_markers(true));
        const int beeps = ui::beep_count();
        show_answer();
        QVERIFY(all_markers(false));
        QCOMPARE(form->fouls(), std::int16_t(1));
        show_answer();
        QVERIFY(all_markers(true));
        QCOMPARE(form->fouls(), std::int16_t(2));

        // Nothing else: no beep, no message, no foul box, no clock.
        GameState after = state_of(*form);
        // The foul count is the one field that may differ; with it evened out, the rest must match
        // the state at the start.
        after.fouls = design.fouls;
        QVERIFY(after == design);
        QCOMPARE(ui::beep_count(), beeps);

        set(*form, 1);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QVERIFY(all_markers(false));
    }

    void show_answer_reveals_the_solution_and_leaves_the_clock()
    {
        set(*form, 69);
        ticks(*form, 5);
        const GameState set_state = state_of(*form);
        const int beeps = ui::beep_count();
        show_answer();
        QVERIFY(all_markers(true));
        // Looks up the palette colour for each cell's solution code and compares all the cells, so
        // a marker in the wrong place is found too.
        for (int i = 0; i < puzzles::kCellCount; ++i)
            QCOMPARE(form->Picture3[i].BackColor(), layout::kPalette[box_of(solution_code(69, i))]);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Text2->text(), QString("0"));  // written at the next cell click
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 5"));
        QCOMPARE(ui::beep_count(), beeps);
        form->tick();
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 6"));

        show_answer();
        QVERIFY(all_markers(false));
        QCOMPARE(form->fouls(), std::int16_t(2));
        // The cell under the marker keeps its colour: the answer is laid over the board, not
        // written into it.
        QCOMPARE(form->Picture1[0].BackColor(), set_state.cells[0]);
    }

    // Sets the markers at odds with each other to show which one decides. With only marker 1
    // shown, a press hides them all; with marker 1 hidden and marker 0 shown, a press shows them
    // all.
    void marker_one_speaks_for_all_the_markers()
    {
        set(*form, 1);
        form->Picture3[1].setVisible(true);
        show_answer();
        QVERIFY(all_markers(false));
        form->Picture3[1].setVisible(false);
        form->Picture3[0].setVisible(true);
        show_answer();
        QVERIFY(all_markers(true));
    }

    void show_answer_fouls_appear_at_the_next_cell_click()
    {
        set(*form, 1);
        // Two presses cost two fouls and leave the markers hidden again, so the cell below can be
        // clicked as usual.
        show_answer();
        show_answer();
        QCOMPARE(form->Text2->text(), QString("0"));
        const int beeps = ui::beep_count();
        const int cell = blank_cell(1, 1);
        place(*form, box_of(1), cell);
        QCOMPARE(form->Text2->text(), QString("2"));
        QCOMPARE(form->Picture1[cell].BackColor(), kRed);  // under 10 fouls the click is judged
        QCOMPARE(ui::beep_count(), beeps);
    }

    void show_answer_fouls_reaching_ten_stop_judging_silently_data()
    {
        QTest::addColumn<int>("cell_fouls");
        QTest::addColumn<int>("presses");
        // Both ways to reach the limit of 10 are tried: 9 + 1 with fouls from cells, and 0 + 10
        // from presses alone. The row with twelve goes beyond it.
        QTest::newRow("9 fouls, one press") << 9 << 1;
        QTest::newRow("ten presses") << 0 << 10;
        QTest::newRow("twelve presses") << 0 << 12;
    }
    void show_answer_fouls_reaching_ten_stop_judging_silently()
    {
        QFETCH(int, cell_fouls);
        QFETCH(int, presses);
        set(*form, 1);
        ticks(*form, 20);
        // A click on a given cell costs one foul, so this loop sets the count that the presses
        // start from.
        for (int f = 0; f < cell_fouls; ++f)
            click(*form, form->Picture1[given_cell(1)]);
        // Noted after the cell fouls, which may beep, so that only the presses and the later click
        // are measured.
        const int beeps = ui::beep_count();
        for (int p = 0; p < presses; ++p)
            show_answer();
        QCOMPARE(form->fouls(), std::int16_t(cell_fouls + presses));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 20"));
        QCOMPARE(ui::beep_count(), beeps);

        // Right colour on a blank cell, at the rim in case the markers are shown: not judged.
        const int cell = blank_cell(1, 1);
        click(*form, form->Picture2[box_of(1)]);
        click_rim(*form, cell);
        QCOMPARE(form->Picture1[cell].BackColor(), rules::kBlank);
        // The click is not judged, yet it still writes the foul box, so the presses show up there
        // now.
        QCOMPARE(form->Text2->text(), QString::number(cell_fouls + presses));
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(ui::beep_count(), beeps);
        form->tick();
        QCOMPARE(form->Text3->text(), QString(" 0: 0: 21"));
    }

    void a_set_after_show_answer_fouls_starts_from_a_clean_foul_box()
    {
        set(*form, 1);
        // An odd number of presses, which leaves the markers shown; that is why the next click
        // goes to the rim.
        for (int p = 0; p < 3; ++p)
            show_answer();
        click_rim(*form, given_cell(1));  // a foul, and the box shows them all
        // Three presses and the click on the given cell make 4.
        QCOMPARE(form->Text2->text(), QString("4"));
        QVERIFY(all_markers(true));

        set(*form, 1);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->Text2->text(), QString("0"));
        QVERIFY(all_markers(false));
        // The clean count is the one judged: a placement costs nothing and shows "0".
        const int cell = blank_cell(1, 3);  // yellow, still the selected colour
        click(*form, form->Picture1[cell]);
        QCOMPARE(form->Picture1[cell].BackColor(), kYellow);
        QCOMPARE(form->Text2->text(), QString("0"));
    }

    void a_press_rules_out_the_celebration()
    {
        set(*form, 1);
        // Pressed twice, so that the markers are hidden again and do not catch the clicks that
        // solve the puzzle.
        show_answer();
        show_answer();
        for (int i = 0; i < puzzles::kCellCount; ++i)
            if (!is_given(1, i))
                place(*form, box_of(solution_code(1, i)), i);
        // The puzzle counts as solved and gives its usual message with the time; it is only the
        // celebration's window that is left out.
        QCOMPARE(form->Label3->text(), solve_message(form->time_text()));
        QCOMPARE(form->Text2->text(), QString("2"));
        QVERIFY(!form->celebration().window());
    }

    void with_the_answer_shown_only_the_rim_of_a_cell_is_judged()
    {
        set(*form, 1);
        show_answer();
        // One cell for each judgement: a blank one where the chosen colour is right, a blank one
        // where it is wrong, and a given one.
        const int red = blank_cell(1, 1), other = blank_cell(1, 1, false), given = given_cell(1);
        click(*form, form->Picture2[box_of(1)]);
        const int beeps = ui::beep_count();

        // A marker swallows the click: cell_click would have written the foul box.
        for (int cell : {red, other, given})
            click(*form, form->Picture3[cell]);
        QCOMPARE(form->Picture1[red].BackColor(), rules::kBlank);
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(ui::beep_count(), beeps);

        // The rim is judged as a hidden marker's cell is.
        click_rim(*form, red);
        QCOMPARE(form->Picture1[red].BackColor(), kRed);
        // The foul of the press itself, written by this first click to reach a cell.
        QCOMPARE(form->Text2->text(), QString("1"));
        click_rim(*form, other);
        QCOMPARE(form->Picture1[other].BackColor(), rules::kBlank);
        click_rim(*form, given);
        // One foul for the press, one for the wrong colour and one for the given cell. The last
        // two beep, the press does not.
        QCOMPARE(form->fouls(), std::int16_t(3));
        QCOMPARE(ui::beep_count(), beeps + 2);
        QVERIFY(all_markers(true));  // cell clicks leave the answer shown
    }

    void at_the_top_of_the_count_a_press_still_toggles()
    {
        set(*form, 1);
        // Hidden, the window shows and hides no marker on screen, which keeps this quick.
        form->hide();
        // Calls the handler directly, as a hidden window takes no mouse clicks. 32767 is the
        // largest value of the 16-bit count.
        for (int p = 0; p < 32767; ++p)
            form->show_answer();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->fouls(), std::int16_t(32767));
        QVERIFY(all_markers(true));  // an odd number of presses
        show_answer();
        // One more press leaves the count at its top instead of wrapping round to a negative
        // number, which would be under 10 and bring judging back.
        QCOMPARE(form->fouls(), std::int16_t(32767));
        QVERIFY(all_markers(false));
        const int cell = blank_cell(1, 3);  // yellow, still the selected colour
        click(*form, form->Picture1[cell]);
        QCOMPARE(form->Text2->text(), QString("32767"));
        QCOMPARE(form->Picture1[cell].BackColor(), rules::kBlank);
    }

    // ---- How to play ----

    void the_help_button_goes_through_three_states()
    {
        const GameState design = state_of(*form);
        const int beeps = ui::beep_count();
        // After the first press the button swaps between two states, help hidden and help shown,
        // each with its own caption. Four presses go through both of them twice, which shows that
        // the state at the start does not come back.
        const struct {
            bool shown;
            const char* caption;
        } after_press[] = {{false, "遊び方"}, {true, "遊び方を消す"}, {false, "遊び方"},
                           {true, "遊び方を消す"}};
        for (const auto& expected : after_press) {
            click(*form, *form->Command5);
            QCOMPARE(!form->Label13->isHidden(), expected.shown);
            QCOMPARE(form->Command5->text(), QString::fromUtf8(expected.caption));
        }
        GameState after = state_of(*form);
        // The caption is checked above and may differ from the start, so it is evened out before
        // the rest is compared.
        after.help_caption = design.help_caption;
        QVERIFY(after == design);
        QCOMPARE(ui::beep_count(), beeps);
    }
};

QTEST_MAIN(ButtonsTest)
#include "test_buttons.moc"
