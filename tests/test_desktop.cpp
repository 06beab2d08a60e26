// Both windows as a desktop player meets them: keys on a focused button, a number pasted
// through the clipboard, the habit of double-clicking, the red set button, and a celebration
// window left minimised.
#include "board_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using namespace driver;

namespace {

// Counts the events of one type that reach the object it watches.
class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, int* count) : type_(type), count_(count) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            ++*count_;
        return false;
    }

private:
    QEvent::Type type_;
    int* count_;
};

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // The board shows exactly the givens of the puzzle, with the clock running from 0.
    void verify_laid(int number)
    {
        for (int i = 0; i < rules::kCells; ++i) {
            const ui::ColourValue want = is_given(number, i)
                                             ? layout::kPalette[box_of(solution_code(number, i))]
                                             : rules::kBlank;
            QCOMPARE(form->Picture1[i].BackColor(), want);
        }
        QCOMPARE(form->Timer1->Interval(), 1000);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(rules::kOpeningMessage));
        QCOMPARE(form->Text2->text(), QString("0"));
    }

    void double_click(int cell)
    {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           window_point(*form, form->Picture1[cell], rim_of(*form, cell)));
    }

    // Two quick clicks of the primary button, at two points of the window close enough in time
    // and place for Qt to report the second press as a double-click. QTest's own clicks are
    // kept apart in time so that they never make one.
    void quick_clicks(QPoint first, QPoint second)
    {
        QWindow* window = form->windowHandle();
        int& time = QTest::lastMouseTimestamp;
        time += 2 * QTest::mouseDoubleClickInterval;  // clear of any earlier press
        for (const QPoint at : {first, second}) {
            const QPointF global = window->mapToGlobal(QPointF(at));
            qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, {}, time += 20);
            qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, {}, time += 20);
        }
        time += 2 * QTest::mouseDoubleClickInterval;
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void init()
    {
        form = open_main_window();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // ---- Keys ----

    void return_and_enter_on_the_set_button_lay_the_first_puzzle_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers{};
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers{};
    }
    void return_and_enter_on_the_set_button_lay_the_first_puzzle()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QCOMPARE(QApplication::focusWidget(), form->Command1);
        // Through the window, as the keyboard gives it: the window finds the focused button.
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
        verify_laid(1);
    }

    void return_in_the_number_box_sets_nothing()
    {
        form->Text1->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QTest::keyClick(form->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form->Timer1->Interval(), 0);
        QCOMPARE(form->Text2->text(), QString());
    }

    // ---- The clipboard ----

    void a_number_pasted_with_its_line_break_is_set()
    {
        QGuiApplication::clipboard()->setText("7\n");
        click(*form, *form->Text1);
        QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form->Text1->text().startsWith('7'));
        click(*form, *form->Command1);
        verify_laid(7);
    }

    // ---- Double-clicks ----

    void a_double_click_on_a_blank_cell_places_once_and_costs_nothing()
    {
        set(*form, 1);
        const int cell = blank_cell(1, 1);
        click(*form, form->Picture2[box_of(1)]);
        const int beeps = ui::beep_count();
        int blanks = 0;
        for (int i = 0; i < rules::kCells; ++i)
            blanks += !is_given(1, i);
        double_click(cell);
        QCOMPARE(form->Picture1[cell].BackColor(), layout::kPalette[box_of(1)]);
        QCOMPARE(form->blanks_left(), std::int16_t(blanks - 1));
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->Text2->text(), QString("0"));
        QCOMPARE(ui::beep_count(), beeps);
    }

    void a_double_click_on_a_given_cell_is_one_foul()
    {
        set(*form, 1);
        const int cell = given_cell(1);
        click(*form, form->Picture2[box_of(solution_code(1, cell))]);
        const int beeps = ui::beep_count();
        double_click(cell);
        QCOMPARE(form->fouls(), std::int16_t(1));
        QCOMPARE(form->Text2->text(), QString("1"));
        QCOMPARE(ui::beep_count(), beeps + 1);
    }

    void a_quick_click_beside_a_control_then_on_it_counts_data()
    {
        QTest::addColumn<bool>("on_a_cell");  // else on a palette box
        QTest::newRow("the bar beside a blank cell, then the cell") << true;
        QTest::newRow("the window beside a palette box, then the box") << false;
    }
    void a_quick_click_beside_a_control_then_on_it_counts()
    {
        QFETCH(bool, on_a_cell);
        set(*form, 1);
        // A blank cell at the left of the board, where the frame bar runs beside it; or the
        // palette box of that cell's colour, with the window's background to its left.
        int cell = -1;
        for (int i = 0; i < rules::kCells && cell < 0; i += 6)
            if (!is_given(1, i))
                cell = i;
        QVERIFY(cell >= 0);
        const int box = box_of(solution_code(1, cell));
        if (on_a_cell)
            click(*form, form->Picture2[box]);
        QWidget& target = on_a_cell ? static_cast<QWidget&>(form->Picture1[cell])
                                    : static_cast<QWidget&>(form->Picture2[box]);
        const int y = on_a_cell ? rim_of(*form, cell).y() : target.height() / 2;
        const QPoint beside = window_point(*form, target, {-1, y});
        const QPoint on = window_point(*form, target, {2, y});
        // The first press lands on the board frame's left bar, or on no control: the window's
        // own background.
        const QWidget* first = form->childAt(beside);
        QCOMPARE(first ? first->objectName() : QString(),
                 on_a_cell ? QString("Picture12_0") : QString());
        QCOMPARE(form->childAt(on), &target);

        int double_clicks = 0;
        EventCounter counter(QEvent::MouseButtonDblClick, &double_clicks);
        target.installEventFilter(&counter);
        quick_clicks(beside, on);
        QCOMPARE(double_clicks, 1);  // Qt did report the second press as a double-click
        if (on_a_cell) {
            QCOMPARE(form->Picture1[cell].BackColor(), layout::kPalette[box]);
            QCOMPARE(form->fouls(), std::int16_t(0));
        } else {
            QCOMPARE(form->Picture2[rules::kSelectedColourWindow].BackColor(), layout::kPalette[box]);
        }
    }

    void two_separate_clicks_on_a_blank_cell_are_a_placement_and_a_foul()
    {
        set(*form, 1);
        const int cell = blank_cell(1, 1);
        click(*form, form->Picture2[box_of(1)]);
        click_rim(*form, cell);
        click_rim(*form, cell);
        QCOMPARE(form->Picture1[cell].BackColor(), layout::kPalette[box_of(1)]);
        QCOMPARE(form->fouls(), std::int16_t(1));
    }

    void a_double_clicked_first_cell_still_earns_the_celebration()
    {
        set(*form, 1);
        const int first = blank_cell(1, 0, false);  // the first blank cell of all
        click(*form, form->Picture2[box_of(solution_code(1, first))]);
        double_click(first);
        for (int i = 0; i < rules::kCells; ++i)
            if (i != first && !is_given(1, i))
                place(*form, box_of(solution_code(1, i)), i);
        QCOMPARE(form->fouls(), std::int16_t(0));
        QCOMPARE(form->blanks_left(), std::int16_t(0));
        QVERIFY(form->celebration().window());
        QVERIFY(form->celebration().window()->isVisible());
    }

    // ---- The set button ----

    void the_set_button_face_is_red()
    {
        const QImage shot = form->grab().toImage();
        const QRect button = form->Command1->geometry();
        // Inside the border, clear of the caption in the middle.
        for (QPoint p : {QPoint(4, 4), QPoint(button.width() - 5, 4), QPoint(4, button.height() - 5),
                         QPoint(button.width() - 5, button.height() - 5),
                         QPoint(6, button.height() / 2)}) {
            const QColor c = shot.pixelColor(button.topLeft() + p);
            QVERIFY2(c == QColor(0xFF, 0x00, 0x00),
                     qPrintable(QString("at %1,%2: %3").arg(p.x()).arg(p.y()).arg(c.name())));
        }
    }

    // ---- The celebration window ----

    void a_clean_solve_brings_a_minimised_celebration_back()
    {
        set(*form, 1);
        int last = fill_all_but_last(*form, 1);
        place(*form, box_of(solution_code(1, last)), last);
        Form2* celebration = form->celebration().window();
        QVERIFY(celebration && celebration->isVisible());
        const QPoint place_before = celebration->pos();
        celebration->showMinimized();
        QVERIFY(celebration->isMinimized());

        set(*form, 1);
        last = fill_all_but_last(*form, 1);
        place(*form, box_of(solution_code(1, last)), last);
        QCOMPARE(form->celebration().window(), celebration);
        QVERIFY(!celebration->isMinimized());
        QVERIFY(celebration->isVisible());
        QCOMPARE(celebration->pos(), place_before);
    }
};

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
