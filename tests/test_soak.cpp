// Random play on the real windows: thousands of clicks on every control, typed numbers, sets,
// ticks, help and answer toggles, quick solves that open the celebration window, its back
// button and its close box, in a random order. After every step the board must still be one
// the rules can reach. The run keeps its own count of the fouls it causes and, after every
// click on a cell, every set and every press of show answer, checks what the game did against
// that count. The seed is printed; TRIMEA_SOAK_SEED replays a run.
#include "board/form1.h"
#include "board/form1_layout.h"
#include "board/rules/play_rules.h"
#include "board/rules/number_text.h"
#include "celebration/form2.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>

namespace {

constexpr int kSteps = 4000;
constexpr std::uint32_t kDefaultSeed = 20240611;

// Texts a player might leave in the number box: puzzles, edges, and what names no puzzle.
const char* const kNumberTexts[] = {"1",     "37",  "100", "2.5",   "100.5", "0",   "101",
                                    "300",   "301", "-1",  "32767", "32768", "-32769",
                                    "abc",   "",    "1e5", "１２",  " 7　",   "99.49", "-0",
                                    "65536", "+5",  ".5",  "5."};

std::uint32_t seed_of_run()
{
    bool ok = false;
    const std::uint32_t seed = qEnvironmentVariable("TRIMEA_SOAK_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

bool is_palette_colour(ui::ColourValue c)
{
    return std::find(layout::kPalette.begin(), layout::kPalette.end(), c) != layout::kPalette.end();
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::mt19937 random;
    int step = 0;

    // The run's own account, from what it did, never read back from the game.
    bool set_once = false;  // a puzzle has been laid since the window opened
    int fouls = 0;          // caused since the last set that laid a puzzle
    // What the last event the run accounted for left behind: cells change only by a set or a
    // cell click, the clock's interval by those alone, so a change between events is a fault.
    std::array<ui::ColourValue, puzzles::kCellCount> cells{};
    int interval = 0;
    Form2* celebration_window = nullptr;  // compared, never followed: it may be gone
    bool celebration_shown = false, goddess_shown = false;

    // What the run went through, printed at its end.
    int solves = 0, backs = 0, closes = 0, tenth_fouls = 0, unjudged_fits = 0;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    QString where() const { return QString(" at step %1").arg(step); }

    // ---- The run's account of each event ----

    std::array<ui::ColourValue, puzzles::kCellCount> cells_now() const
    {
        std::array<ui::ColourValue, puzzles::kCellCount> now{};
        for (int i = 0; i < puzzles::kCellCount; ++i)
            now[i] = form->Picture1[i].BackColor();
        return now;
    }

    void remember()
    {
        cells = cells_now();
        interval = form->Timer1->Interval();
        Form2* const window = form->celebration().window();
        celebration_window = window;
        celebration_shown = window && window->isVisible();
        goddess_shown = window && !window->OLE2->isHidden();
    }

    // Watches the controls whose clicks the run accounts for; each slot runs after the game's
    // own handler, since the window connected its handlers first.
    void watch_the_controls()
    {
        for (int i = 0; i < puzzles::kCellCount; ++i)
            connect(&form->Picture1[i], &ui::PictureBox::Click, this,
                    [this](int index) { cell_clicked(index); });
        connect(form->Command1, &ui::PushButton::Click, this, [this] { set_pressed(); });
        connect(form->Command2, &ui::PushButton::Click, this, [this] { answer_pressed(); });
    }

    void set_pressed()
    {
        const std::optional<std::int16_t> n = rules::read_puzzle_number(form->Text1->text());
        if (n && *n >= 1 && *n <= 100) {
            set_once = true;
            fouls = 0;
            QCOMPARE(form->Text2->text(), QString("0"));
            QCOMPARE(form->Timer1->Interval(), 1000);
            QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
            QCOMPARE(form->Text3->text(), QString(" 0: 0: 0"));
        } else {
            QVERIFY2(cells_now() == cells, qPrintable("a set of no puzzle" + where()));
            QCOMPARE(form->Timer1->Interval(), interval);
        }
        remember();
    }

    void answer_pressed()
    {
        if (fouls < INT16_MAX)
            ++fouls;
        // A foul that never stops the clock, and no cell changes.
        QVERIFY2(cells_now() == cells, qPrintable("show answer changed a cell" + where()));
        QCOMPARE(form->Timer1->Interval(), interval);
        remember();
    }

    void cell_clicked(int i)
    {
        if (!set_once) {
            // No puzzle to judge against: the click changes nothing.
            QVERIFY2(cells_now() == cells, qPrintable("a click before the first set" + where()));
            return remember();
        }
        const ui::ColourValue selected = form->Picture2[rules::kSelectedColourWindow].BackColor();
        const bool fits = form->Picture3[i].BackColor() == selected && cells[i] == rules::kBlank;
        const bool judged = fouls < rules::kFoulLimit;
        std::array<ui::ColourValue, puzzles::kCellCount> expected = cells;
        if (judged && fits)
            expected[i] = selected;
        else if (judged)
            ++fouls;
        unjudged_fits += !judged && fits;
        // With ten fouls or more nothing is judged, and a click changes no cell.
        QVERIFY2(cells_now() == expected,
                 qPrintable(QString("cell %1 with %2 fouls").arg(i).arg(fouls) + where()));
        QCOMPARE(form->Text2->text(), QString::number(fouls));

        const bool blank_left = std::find(expected.begin(), expected.end(), rules::kBlank) !=
                                expected.end();
        if (judged && fouls == rules::kFoulLimit) {
            ++tenth_fouls;
            QVERIFY2(form->Timer1->Interval() == 0, qPrintable("clock runs on" + where()));
            if (blank_left) {
                QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kTenFoulMessage));
                QCOMPARE(form->Text3->text(), QString());
            }
        } else if (blank_left) {
            QCOMPARE(form->Text3->text(), form->time_text());
            QCOMPARE(form->Timer1->Interval(), interval);
        }
        if (!blank_left)
            check_the_solve();
        remember();
    }

    // A click after which no cell is blank announces the solve; it celebrates only when the
    // run has caused no foul since the set, within the limits.
    void check_the_solve()
    {
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kSolvedBefore) + form->time_text() +
                                           QString::fromUtf8(rules::kSolvedAfter));
        QCOMPARE(form->Text3->text(), form->time_text());
        QCOMPARE(form->Timer1->Interval(), 0);
        const int elapsed = form->elapsed_seconds();
        Form2* const window = form->celebration().window();
        if (fouls == 0 && elapsed < rules::kCelebrationLimit) {
            QVERIFY2(window && window->isVisible(), qPrintable("no celebration" + where()));
            QCOMPARE(!window->OLE2->isHidden(), elapsed < rules::kGoddessLimit);
        } else {
            QVERIFY2(window == celebration_window,
                     qPrintable(QString("celebrated with %1 fouls").arg(fouls) + where()));
            QCOMPARE(window && window->isVisible(), celebration_shown);
            QCOMPARE(window && !window->OLE2->isHidden(), goddess_shown);
        }
    }

    // ---- The player's moves ----

    // A press and release at a random point of the control, through the window as a real
    // mouse would go, so whatever lies on top there takes it.
    void click_somewhere_on(QWidget* window, QWidget* control)
    {
        const QPoint inside(pick(0, control->width() - 1), pick(0, control->height() - 1));
        const QPoint at = control->mapTo(window, inside);
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        const Qt::MouseButton button = buttons[pick(0, 4)];
        const Qt::KeyboardModifiers mods =
            chance(10) ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::NoModifier;
        if (chance(10)) {
            // Pressed here and let go somewhere else in the window.
            const QPoint off(pick(0, window->width() - 1), pick(0, window->height() - 1));
            QTest::mousePress(window->windowHandle(), button, mods, at);
            QTest::mouseRelease(window->windowHandle(), button, mods, off);
        } else {
            QTest::mouseClick(window->windowHandle(), button, mods, at);
        }
    }

    void click_any_control()
    {
        const QList<QWidget*> controls = form->findChildren<QWidget*>();
        click_somewhere_on(form.get(), controls[pick(0, int(controls.size()) - 1)]);
    }

    void type_a_number()
    {
        const QString text = QString::fromUtf8(kNumberTexts[pick(0, std::size(kNumberTexts) - 1)]);
        if (chance(50)) {
            form->Text1->setText(text);
            return;
        }
        QTest::mouseClick(form->Text1, Qt::LeftButton);
        QTest::keyClick(form->Text1, Qt::Key_A, Qt::ControlModifier);
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(form->Text1, text);
        } else {
            // Full-width text comes from an input method, committed whole.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(form->Text1, &commit);
        }
    }

    void type_into_the_foul_or_time_box()
    {
        QTest::keyClicks(chance(50) ? form->Text2 : form->Text3, QString::number(pick(0, 999)));
    }

    // Sets a real puzzle, lets some seconds pass, and fills every blank cell with the colour
    // its marker holds: by the handlers, or by clicks on the rims of the cells.
    void solve_a_puzzle()
    {
        form->Text1->setText(QString::number(pick(1, 100)));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        set_once = true;
        const int seconds = std::array{0, 5, 179, 180, 299, 300, pick(0, 400)}[pick(0, 6)];
        for (int s = 0; s < seconds; ++s)
            form->tick();
        if (chance(20)) {
            form->show_answer();  // a foul that forfeits the celebration
            answer_pressed();
        }

        const bool by_clicks = chance(50);
        // A context menu left open by a right click would take the next click for itself.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            if (form->Picture1[i].BackColor() != rules::kBlank)
                continue;
            const int k = int(std::find(layout::kPalette.begin(), layout::kPalette.end(),
                                        form->Picture3[i].BackColor()) -
                              layout::kPalette.begin());
            QVERIFY(k < 6);
            if (by_clicks) {
                QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                                  form->Picture2[k].geometry().center());
                QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                                  form->Picture1[i].geometry().topLeft() + QPoint(3, 3));
            } else {
                form->palette_press(k, 1, 0, 0, 0);
                form->palette_click(k);
                form->cell_click(i);
                cell_clicked(i);
            }
            if (QTest::currentTestFailed())
                return;
        }
        // The last placement was checked as a solve, celebration and all, by cell_clicked().
        QCOMPARE(form->blanks_left(), std::int16_t(0));
        ++solves;
    }

    void use_the_celebration_window()
    {
        Form2* const window = form->celebration().window();
        if (!window || !window->isVisible())
            return solve_a_puzzle();
        switch (pick(0, 2)) {
        case 0:
            QTest::mouseClick(window->Command1, Qt::LeftButton);
            QVERIFY(window->isHidden());
            QCOMPARE(form->celebration().window(), window);
            ++backs;
            break;
        case 1: {
            const int loads = form->celebration().load_count();
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(form->celebration().window(), nullptr);
            QCOMPARE(form->celebration().load_count(), loads);
            ++closes;
            break;
        }
        default: {
            const QList<QWidget*> controls = window->findChildren<QWidget*>();
            click_somewhere_on(window, controls[pick(0, int(controls.size()) - 1)]);
        }
        }
    }

    enum Move {
        click_control, click_cell, choose_colour, type_number, set_directly, press_set,
        step_number, toggle_help, show_answer, run_clock, type_elsewhere, solve, celebration
    };

    void one_random_move()
    {
        // Weights in the order of Move: mostly clicks, so that fouls pile up between sets.
        static constexpr std::array kWeights{30, 16, 6, 5, 2, 2, 3, 3, 3, 4, 2, 2, 3};
        std::discrete_distribution<int> moves(kWeights.begin(), kWeights.end());
        switch (Move(moves(random))) {
        case click_control:
            click_any_control();
            break;
        case click_cell: {
            // Half the time a blank cell that the selected colour fits, so that placements
            // happen, and with ten fouls the click that would place is seen to place nothing.
            int cell = pick(0, 35);
            if (chance(50))
                cell = a_cell_the_selected_colour_fits().value_or(cell);
            form->cell_click(cell);
            cell_clicked(cell);
            break;
        }
        case choose_colour: {
            const int k = std::array{0, 1, 2, 3, 4, 5, 9}[pick(0, 6)];
            form->palette_press(k, 1, 0, 0, 0);
            if (chance(80))  // else the press was let go off the box
                form->palette_click(k);
            break;
        }
        case type_number:
            type_a_number();
            break;
        case set_directly:
            form->set_puzzle();
            set_pressed();
            break;
        case press_set:
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            break;
        case step_number: {
            ui::PushButton* const steppers[] = {form->Command3, form->Command4, form->Command6,
                                                form->Command7};
            QTest::mouseClick(steppers[pick(0, 3)], Qt::LeftButton);
            break;
        }
        case toggle_help:
            form->toggle_help();
            break;
        case show_answer:
            form->show_answer();
            answer_pressed();
            break;
        case run_clock:
            // The clock runs only once a puzzle is set: before that the timer is stopped.
            for (int n = set_once ? pick(1, chance(5) ? 40000 : 30) : 0; n > 0; --n)
                form->tick();
            break;
        case type_elsewhere:
            type_into_the_foul_or_time_box();
            break;
        case solve:
            solve_a_puzzle();
            break;
        case celebration:
            use_the_celebration_window();
        }
    }

    std::optional<int> a_cell_the_selected_colour_fits() const
    {
        const ui::ColourValue selected = form->Picture2[rules::kSelectedColourWindow].BackColor();
        for (int i = 0; i < puzzles::kCellCount; ++i)
            if (form->Picture1[i].BackColor() == rules::kBlank &&
                form->Picture3[i].BackColor() == selected)
                return i;
        return std::nullopt;
    }

    // ---- What must hold after every move ----

    void check_the_board()
    {
        // Every change of a cell or of the clock's interval came from an event accounted for.
        QVERIFY2(cells_now() == cells, qPrintable("a cell changed unaccounted for" + where()));
        QCOMPARE(form->Timer1->Interval(), interval);
        QCOMPARE(form->fouls(), std::int16_t(fouls));
        remember();  // the celebration window's back button and close box

        const bool markers_shown = !form->Picture3[0].isHidden();
        int blanks = 0;
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            const ui::ColourValue cell = form->Picture1[i].BackColor();
            const ui::ColourValue marker = form->Picture3[i].BackColor();
            QCOMPARE(!form->Picture3[i].isHidden(), markers_shown);
            if (!set_once) {
                QVERIFY(cell == layout::kLightGreen || cell == ui::kDefaultBoxColour);
                continue;
            }
            QVERIFY2(is_palette_colour(marker), qPrintable(QString("marker %1").arg(i)));
            // A cell is blank, or holds its solution's colour: given, or rightly placed.
            QVERIFY2(cell == rules::kBlank || cell == marker,
                     qPrintable(QString("cell %1 at step %2").arg(i).arg(step)));
            blanks += cell == rules::kBlank;
        }
        QVERIFY(is_palette_colour(form->Picture2[rules::kSelectedColourWindow].BackColor()));
        QVERIFY(form->elapsed_seconds() >= -1);
        QVERIFY(form->blanks_left() >= 0 && form->blanks_left() <= puzzles::kCellCount);
        if (blanks == 0 && set_once)
            QCOMPARE(form->Timer1->Interval(), 0);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(form->Picture2[k].BackColor(), layout::kPalette[k]);
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void random_play_keeps_the_board_sound()
    {
        const std::uint32_t seed = seed_of_run();
        qInfo("soak seed %u (set TRIMEA_SOAK_SEED to replay)", seed);
        random.seed(seed);

        form = std::make_unique<Form1>();
        form->board_load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        watch_the_controls();
        remember();

        int steps_celebrating = 0;
        for (step = 0; step < kSteps; ++step) {
            one_random_move();
            if (QTest::currentTestFailed())
                return;
            check_the_board();
            if (QTest::currentTestFailed())
                return;
            if (form->celebration().window() && form->celebration().window()->isVisible())
                ++steps_celebrating;
        }
        qInfo("%d solves, %d celebration windows made, %d backs, %d closes, %d attempts ended "
              "by a tenth foul, %d fitting clicks left unjudged after ten fouls",
              solves, form->celebration().load_count(), backs, closes, tenth_fouls,
              unjudged_fits);
        // The run went through the celebration window's life, not only the board's, and
        // through the end of attempts by fouls with clicks that would otherwise place.
        QVERIFY(form->celebration().load_count() >= 2);
        QVERIFY(steps_celebrating > 0);
        QVERIFY(tenth_fouls > 0);
        QVERIFY(unjudged_fits > 0);
        form.reset();
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
