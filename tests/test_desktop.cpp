// Both windows as a desktop player meets them: keys on a focused button, a number pasted
// through the clipboard, the habit of double-clicking, the red set button, and a celebration
// window left minimised.
#include "board_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>
#include <utility>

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

// The frame of a coloured button's grab, in device pixels: how wide its outline and its edges
// run in from each side, and whether it closes the face all round.
struct ButtonFrame {
    std::array<int, 4> outline{}, edge{};  // left, top, right, bottom
    QString fault;                         // empty when the frame closes a solid face
};

constexpr QRgb kFace = 0xFFFF0000;

ButtonFrame frame_of(const QImage& shot, int solid_band)
{
    ButtonFrame f;
    const int w = shot.width(), h = shot.height();
    // Walked in from the middle of each side until the face begins.
    const std::array<QPoint, 4> start{QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2),
                                      QPoint(w / 2, h - 1)};
    const std::array<QPoint, 4> step{QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};
    for (int side = 0; side < 4; ++side) {
        QPoint p = start[side];
        const QRgb outline = shot.pixel(p);
        while (shot.rect().contains(p) && shot.pixel(p) == outline) {
            ++f.outline[side];
            p += step[side];
        }
        while (shot.rect().contains(p) && shot.pixel(p) != kFace) {
            ++f.edge[side];
            p += step[side];
        }
    }
    const int frame = f.outline[0] + f.edge[0];
    const QRect face = shot.rect().adjusted(frame, frame, -frame, -frame);
    const QRect inner = face.adjusted(solid_band, solid_band, -solid_band, -solid_band);
    for (int y = 0; y < h && f.fault.isEmpty(); ++y)
        for (int x = 0; x < w && f.fault.isEmpty(); ++x) {
            const bool is_face = shot.pixel(x, y) == kFace;
            if (!face.contains(x, y) && is_face)
                f.fault = QString("face colour outside the frame at %1,%2").arg(x).arg(y);
            else if (face.contains(x, y) && !inner.contains(x, y) && !is_face)
                f.fault = QString("%1 in the face at %2,%3")
                              .arg(QColor(shot.pixel(x, y)).name()).arg(x).arg(y);
        }
    return f;
}

// The box around everything that is not the face inside the frame: the caption.
QRect ink_of(const QImage& shot, int frame)
{
    QRect ink;
    for (int y = frame; y < shot.height() - frame; ++y)
        for (int x = frame; x < shot.width() - frame; ++x)
            if (shot.pixel(x, y) != kFace)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // The board shows exactly the givens of the puzzle, with the clock running from 0.
    void verify_laid(int number)
    {
        for (int i = 0; i < puzzles::kCellCount; ++i) {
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

    static QImage shot_of(QWidget& w)
    {
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Outline and edges of the same width on all four sides, closing a solid face; the
    // frame's whole width is left in *frame.
    static void verify_frame(const QImage& shot, double scale, int* frame)
    {
        const ButtonFrame f = frame_of(shot, int(std::ceil(2 * scale)));
        QVERIFY2(f.fault.isEmpty(), qPrintable(f.fault));
        QVERIFY(f.outline[0] >= 1 && f.edge[0] >= 1);
        QCOMPARE(f.outline, (std::array<int, 4>{f.outline[0], f.outline[0], f.outline[0], f.outline[0]}));
        QCOMPARE(f.edge, (std::array<int, 4>{f.edge[0], f.edge[0], f.edge[0], f.edge[0]}));
        *frame = f.outline[0] + f.edge[0];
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

    // ---- Tab order ----

    void tab_runs_round_the_window_as_it_reads_and_shift_tab_runs_back()
    {
        const std::array<QWidget*, 10> order{
            form->Text1,    form->Command6, form->Command3, form->Command7, form->Command4,
            form->Command1, form->Command2, form->Command5, form->Text2,    form->Text3};
        const int n = int(order.size());
        const int set_button = 5;
        QCOMPARE(QApplication::focusWidget(), order[set_button]);

        struct Key {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int step;
        };
        // Twice round each way from the set button, so the wrap past the time box is met both
        // ways; some keyboards give Shift+Tab as Tab with Shift held.
        const Key keys[] = {{"Tab", Qt::Key_Tab, {}, 1},
                            {"Shift+Backtab", Qt::Key_Backtab, Qt::ShiftModifier, -1},
                            {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, -1}};
        int at = set_button;
        for (const Key& k : keys) {
            for (int i = 0; i < 2 * n; ++i) {
                QTest::keyClick(form->windowHandle(), k.key, k.modifiers);
                at = (at + k.step + n) % n;
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus == order[at],
                         qPrintable(QString("%1 press %2: %3, want %4")
                                        .arg(k.name)
                                        .arg(i + 1)
                                        .arg(focus ? focus->objectName() : "nothing",
                                             order[at]->objectName())));
            }
        }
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
        for (int i = 0; i < puzzles::kCellCount; ++i)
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
        for (int i = 0; i < puzzles::kCellCount && cell < 0; i += 6)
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

        QVERIFY(on_a_cell ? form->Picture1[cell].BackColor() == rules::kBlank
                          : form->Picture2[rules::kSelectedColourWindow].BackColor() !=
                                layout::kPalette[box]);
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
        for (int i = 0; i < puzzles::kCellCount; ++i)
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

    // Run also at the desktop scales 1.5 and 2, each in a process of its own.
    void the_set_button_is_drawn_on_whole_device_pixels()
    {
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        ui::PushButton& button = *form->Command1;
        int frame = 0;
        const QImage up = shot_of(button);
        verify_frame(up, scale, &frame);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(up.devicePixelRatio(), scale);
        QCOMPARE(up.size(), (button.size() * scale));

        // Pressed, the caption moves by one pixel of the desktop, once.
        QTest::mousePress(&button, Qt::LeftButton);
        const QImage down = shot_of(button);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, {-10, -10});
        int down_frame = 0;
        verify_frame(down, scale, &down_frame);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(down_frame, frame);
        const QPoint moved = ink_of(down, frame).topLeft() - ink_of(up, frame).topLeft();
        for (const int d : {moved.x(), moved.y()})
            QVERIFY2(d >= std::floor(scale) && d <= std::ceil(scale),
                     qPrintable(QString("moved by %1,%2").arg(moved.x()).arg(moved.y())));

        // Focus reached by the keyboard marks the set button as the style marks every other
        // button: the outline in the style's focus colour, the face left solid.
        form->setAttribute(Qt::WA_KeyboardFocusChange);
        form->Command2->setFocus(Qt::TabFocusReason);
        const QImage other = form->Command2->grab().toImage();
        button.setFocus(Qt::TabFocusReason);
        const QImage focused = shot_of(button);
        int focused_frame = 0;
        verify_frame(focused, scale, &focused_frame);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(focused_frame, frame);
        QCOMPARE(QColor(focused.pixel(0, focused.height() / 2)),
                 QColor(other.pixel(0, other.height() / 2)));
        QVERIFY(focused.pixel(0, focused.height() / 2) != up.pixel(0, up.height() / 2));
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
