// The celebration window: when it exists, is shown and hidden, what it shows and what a screen
// reader reads of it, and that the program ends with the main window whatever state it is in.
#include "board/form1.h"
#include "board_driver.h"
#include "celebration/celebration_switch.h"
#include "celebration/form2.h"
#include "screen_reader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives the celebration window through CelebrationSwitch, held directly in some tests and reached
// through a solved puzzle on Form1 in others, then checks the Form2 that results. Each test builds
// its own switch or form, so load_count() starts from zero and tells how many windows have been
// made. Hiding, destroying and re-creating are told apart by the window pointer, the load count,
// the window's place and whether OLE2 is hidden, because loading a new window puts the last two
// back to their starting values.
constexpr QPoint kInitialPlace{123, 172};  // 1845, 2580 twips

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. No state is kept in
// members, so a test may be moved or run alone.
class CelebrationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the look is set on the application before any window is
    // built.
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void no_window_exists_until_the_first_use()
    {
        CelebrationSwitch celebration;
        // Asking for the window must not make one: window() is null here and the count below is
        // still zero.
        QVERIFY(!celebration.window());
        QCOMPARE(celebration.load_count(), 0);
    }

    // A separate switch in each block makes the operation under test the very first use. The order
    // matters because loading shows OLE2: if the load ran after hide_goddess(), the picture would
    // be showing again.
    void each_operation_creates_the_window_hidden_and_loads_it_first()
    {
        {
            CelebrationSwitch celebration;
            celebration.hide_goddess();
            Form2* w = celebration.window();
            QVERIFY(w);
            QVERIFY(!w->isVisible());
            // isHidden() reads the picture's own flag. isVisible() would be false for any child of
            // a window not yet shown, and so could not tell the two goddess settings apart.
            QVERIFY(w->OLE2->isHidden());
            QCOMPARE(celebration.load_count(), 1);
        }
        {
            CelebrationSwitch celebration;
            celebration.show_goddess();
            QVERIFY(!celebration.window()->isVisible());
            QVERIFY(!celebration.window()->OLE2->isHidden());
        }
        {
            // The load handler shows the goddess picture, as a new window stands.
            CelebrationSwitch celebration;
            celebration.show_window();
            Form2* w = celebration.window();
            // Showing a window is asynchronous, so the test waits for the window system before
            // looking at the result.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(!w->OLE2->isHidden() && !w->OLE1->isHidden());
            QCOMPARE(celebration.load_count(), 1);
        }
    }

    void it_opens_with_its_caption_place_and_controls()
    {
        CelebrationSwitch celebration;
        celebration.show_window();
        Form2* w = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("正解ユピタの祝福"));
        // frameGeometry() takes in any frame the window system adds, so the outer rectangle is
        // what must match.
        QCOMPARE(w->frameGeometry(), QRect(kInitialPlace, QSize(628, 653)));
        QCOMPARE(w->Command1->text(), QString::fromUtf8("戻る"));
        // QFont::family() gives the family that was asked for, not the one found, so this holds on
        // a machine without the font.
        QCOMPARE(w->Command1->font().family(), QString::fromUtf8("富士ポップ"));
        QCOMPARE(w->Label1->text(), QString::fromUtf8("正　解　で　す　！　"));
        QCOMPARE(w->Label1->font().family(), QString::fromUtf8("富士ポップＰ"));
        QCOMPARE(w->OLE1->geometry(), QRect(8, 8, 617, 537));
        // OLE2 lies wholly inside OLE1. OLE1 ends at x 625 and y 545, OLE2 at 617 and 529, which
        // leaves a frame of 8 pixels at the left, top and right and 16 at the bottom.
        QCOMPARE(w->OLE2->geometry(), QRect(16, 16, 601, 513));
        // The back button is the first control to take the focus.
        QCOMPARE(w->focusProxy(), w->Command1);
        // The policy is a set of bits. Masking it accepts a policy that takes the focus by clicks
        // as well as by Tab.
        QCOMPARE(w->Command1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    void the_back_button_hides_and_the_same_window_comes_back()
    {
        CelebrationSwitch celebration;
        // The hidden picture and the move below mark this window: a newly loaded one would show
        // OLE2 and stand at kInitialPlace.
        celebration.hide_goddess();
        celebration.show_window();
        // QPointer turns null when the window is destroyed, so the check after the click can be
        // made without touching a dead object.
        QPointer<Form2> w = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->move(200, 210);
        const QPoint moved = w->pos();

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // A window that closed itself would go only here, when its deferred delete runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(w, "the back button destroyed the window instead of hiding it");
        QVERIFY(!w->isVisible());

        celebration.show_window();
        QCOMPARE(celebration.window(), w.data());
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), moved);
        QVERIFY(w->OLE2->isHidden());  // as the switch last set it
        QCOMPARE(celebration.load_count(), 1);
    }

    // Unlike the back button, closing ends the window's life, and what was set on it goes too: the
    // place and the hidden picture do not carry over to its successor.
    void the_close_box_destroys_it_and_the_next_use_makes_a_new_one()
    {
        CelebrationSwitch celebration;
        celebration.hide_goddess();
        celebration.show_window();
        QPointer<Form2> first = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        first->move(300, 300);
        first->close();
        // The window may go only after a later turn of the event loop, so the check is repeated
        // while events run.
        QTRY_VERIFY(!first);
        // The switch must have let go of the destroyed window as well; a stale pointer here would
        // be used by the next show_window().
        QVERIFY(!celebration.window());

        celebration.show_window();
        Form2* second = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(celebration.load_count(), 2);
        QCOMPARE(second->frameGeometry().topLeft(), kInitialPlace);
        // hide_goddess() was called on the first window. Loading the second shows the picture
        // again.
        QVERIFY(!second->OLE2->isHidden());
    }

    void a_celebration_in_the_same_pass_as_the_close_box_comes_up()
    {
        using namespace driver;
        const std::unique_ptr<Form1> form = open_main_window();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        set(*form, 1);
        // The returned index is the one cell still open, so a single placement there finishes the
        // puzzle.
        int last = fill_all_but_last(*form, 1);
        place_directly(*form, box_of(solution_code(1, last)), last);
        QPointer<Form2> first = form->celebration().window();
        QVERIFY(QTest::qWaitForWindowExposed(first));

        set(*form, 1);
        last = fill_all_but_last(*form, 1);
        // The palette choice is made by calling the handlers at once, which leaves the cell click
        // as the one step of the solve that waits in the queue.
        form->palette_press(box_of(solution_code(1, last)), ui::PictureBox::left_button, 0, 0, 0);
        form->palette_click(box_of(solution_code(1, last)));
        // The close box, then the click that solves, both queued before the loop handles
        // either: the closed window still exists while the solve shows the celebration.
        QCoreApplication::postEvent(first->windowHandle(), new QCloseEvent);
        ui::PictureBox& cell = form->Picture1[last];
        const QPointF at = cell.rect().center();
        // The button state differs between the two events: the left button counts as held during
        // the press and no longer at the release.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                &cell, new QMouseEvent(type, at, cell.mapToGlobal(at), Qt::LeftButton,
                                       type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                        : Qt::NoButton,
                                       Qt::NoModifier));
        QCoreApplication::processEvents();
        // Proves that the queued click did solve the puzzle; without it a missing celebration
        // could be blamed on a click that never landed.
        QCOMPARE(form->Label3->text(), solve_message(form->time_text()));

        QTRY_VERIFY(!first);
        // Read only after the first window has gone, so the pointer cannot be the old window still
        // waiting to be destroyed.
        Form2* second = form->celebration().window();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(form->celebration().load_count(), 2);
    }

    void both_windows_carry_the_program_icon()
    {
        const std::unique_ptr<Form1> form = driver::open_main_window();
        CelebrationSwitch celebration;
        celebration.show_window();
        // The two windows have different types, and a braced list needs one element type, hence
        // the casts.
        for (const QWidget* w : {static_cast<QWidget*>(form.get()),
                                 static_cast<QWidget*>(celebration.window())}) {
            const QIcon icon = w->windowIcon();
            QVERIFY2(!icon.isNull(), qPrintable(w->objectName()));
            for (const int size : {32, 16}) {
                const QImage image(QString(":/assets/icon-%1.png").arg(size));
                QVERIFY(!image.isNull());
                // QImage comparison also compares the pixel format, so both sides are brought to
                // ARGB32 first.
                QCOMPARE(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                         image.convertToFormat(QImage::Format_ARGB32));
            }
        }
    }

    void showing_it_again_keeps_it_shown_with_the_new_goddess_setting()
    {
        CelebrationSwitch celebration;
        celebration.show_goddess();
        celebration.show_window();
        Form2* w = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        celebration.hide_goddess();
        // The window is already open here. The new setting must take effect without a reload,
        // since loading would show OLE2 again and raise the count to 2.
        celebration.show_window();
        QVERIFY(w->isVisible());
        QVERIFY(w->OLE2->isHidden());
        QCOMPARE(celebration.load_count(), 1);
    }

    void it_reads_as_a_window_over_its_static_text_while_it_is_shown()
    {
        // Listening from before the window is made, as a screen reader listens to a game.
        a11y::ScreenReader reader;
        CelebrationSwitch celebration;
        celebration.show_window();
        Form2* w = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QAccessibleInterface* window = a11y::interface_of(w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8("正解ユピタの祝福"));
        // Found by object name, so the label must keep the name Label1 as well as its member.
        auto* label = w->findChild<ui::Label*>("Label1");
        QAccessibleInterface* iface = a11y::interface_of(label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->parent(), window);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8("正　解　で　す　！　"));
        QCOMPARE(a11y::text_of(label), QString::fromUtf8("正　解　で　す　！　"));
        QVERIFY(!iface->state().invisible);

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The interface fetched before the click is still good because the back button hides the
        // window and does not destroy the label.
        QVERIFY(iface->state().invisible);
    }

    void the_goddesses_cover_the_aquarium_but_for_a_frame()
    {
        CelebrationSwitch celebration;
        celebration.show_window();
        Form2* w = celebration.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // grab() renders the window with its children into a pixmap, so the two pictures can be
        // compared with and without OLE2.
        const QImage both = w->grab().toImage();
        celebration.hide_goddess();
        const QImage aquarium_alone = w->grab().toImage();
        const QImage aquarium(":/assets/aquarium.jpg");
        const QImage aquarium_shown =
            aquarium.scaled(626, 532, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage goddesses(":/assets/goddesses.jpg");
        // The sample points below rest on these sizes. An image that failed to load would have no
        // size and stop the test here.
        QCOMPARE(aquarium.size(), QSize(773, 657));
        QCOMPARE(goddesses.size(), QSize(595, 507));

        // Inside the goddess rectangle, the goddesses; the frame around it, the aquarium.
        const QPoint goddess_origin = w->OLE2->pos(), aquarium_origin = w->OLE1->pos();
        // Three points down the diagonal, compared unscaled: the last, 590 by 500, is still inside
        // the 595 by 507 picture.
        for (const QPoint p : {QPoint(10, 10), QPoint(300, 250), QPoint(590, 500)})
            QCOMPARE(both.pixel(goddess_origin + p), goddesses.pixel(p));
        // Measured from OLE1, the goddess rectangle covers x 8 to 608 and y 8 to 520. The four
        // points lie just left of, above, right of and below it.
        for (const QPoint p : {QPoint(3, 300), QPoint(300, 4), QPoint(612, 300), QPoint(300, 525)})
            QCOMPARE(both.pixel(aquarium_origin + p), aquarium_alone.pixel(aquarium_origin + p));
        // This point is under the goddesses, so it shows the aquarium only in the second grab.
        QCOMPARE(aquarium_alone.pixel(aquarium_origin + QPoint(300, 250)),
                 aquarium_shown.pixel(300, 250));

        // Where a picture does not reach, its rectangle is black: the goddesses' right strip
        // and the aquarium's bottom strip.
        QCOMPARE(QColor(both.pixel(goddess_origin + QPoint(598, 200))), QColor(Qt::black));
        // The scaled aquarium has 532 rows and OLE1 has 537, so row 534 is below the picture but
        // inside the rectangle. In the same way column 598 is past the 595 columns of the
        // goddesses.
        QCOMPARE(QColor(aquarium_alone.pixel(aquarium_origin + QPoint(300, 534))), QColor(Qt::black));
    }

    void closing_the_main_window_ends_the_program_data()
    {
        // The column name must match the QFETCH in the test, which runs once for each row.
        QTest::addColumn<bool>("shown");
        QTest::newRow("celebration shown") << true;
        QTest::newRow("celebration hidden") << false;
    }
    void closing_the_main_window_ends_the_program()
    {
        QFETCH(bool, shown);
        auto form = std::make_unique<Form1>();
        form->board_load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // A clean solve is the only road to the celebration window: reach it the player's way.
        form->Text1->setText("1");
        form->set_puzzle();
        // One digit for each cell index, giving the number that belongs there.
        const char* solution = "534216623451251364142635316542465123";
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            // Cells of any other colour are passed over, and their digit in the string is not
            // used.
            if (form->Picture1[i].BackColor() != 0x00C0C0C0)
                continue;
            // Palette slots count from zero: the digit 5 at index 0 gives slot 4.
            const int slot = solution[i] - '1';
            form->palette_press(slot, 1, 0, 0, 0);
            form->palette_click(slot);
            form->cell_click(i);
        }
        QPointer<Form2> celebration = form->celebration().window();
        // The pointer is tested first, so a celebration that never came up fails the check and is
        // not dereferenced.
        QVERIFY(celebration && celebration->isVisible());
        if (!shown)
            celebration->celebration_back();

        // Queued, because the close has to happen while exec() is running: a quit asked for before
        // the loop starts would not end it.
        QTimer::singleShot(0, form.get(), &QWidget::close);
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // never reached
        // Zero comes from the program ending by itself; the timeout above exits with 1, so a
        // program that stays alive fails here and does not hang.
        QCOMPARE(qApp->exec(), 0);
        form.reset();
        // Checked after the form is destroyed: by then the celebration window must be gone too,
        // even when it was merely hidden.
        QVERIFY(!celebration);
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(CelebrationTest)
#include "test_celebration.moc"
