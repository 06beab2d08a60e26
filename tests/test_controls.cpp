// The window services on real widgets: colour values, twips, how presses and clicks reach
// picture boxes, control arrays, the timer, labels and what a screen reader reads of them,
// buttons and the beep.
#include "controls/control_array.h"
#include "controls/interval_timer.h"
#include "controls/label.h"
#include "controls/picture_box.h"
#include "controls/picture_display.h"
#include "controls/platform.h"
#include "controls/push_button.h"
#include "controls/text_box.h"
#include "controls/window.h"
#include "screen_reader.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace ui;

// Exercises the window services of namespace ui on real widgets, mostly by sending input and then
// reading signals, pixels or accessibility data. Tests of picture boxes share the nested Fixture;
// the others build a small window of their own, and a few need no window. QSignalSpy records the
// signals, grab() supplies the drawn pixels, and the a11y helpers give what a screen reader would
// get. Sizes are passed in twips, fifteen to the pixel, while mouse points and samples are in
// pixels, so the numbers in the checks follow from that ratio.
class ControlsTest : public QObject {
    Q_OBJECT

private:
    // A shown window with one picture box holding a child box, as a cell holds its marker.
    struct Fixture {
        Window window{"test", {0, 0, 3000, 3000}};
        // Placed at 10 pixels and 100 pixels square. Both boxes carry index 4, which the signal
        // tests expect as the first argument. The Qt parent owns them, so nothing here deletes
        // them.
        PictureBox* holder = new PictureBox(&window, 4, {150, 150, 1500, 1500}, 0x00C0FFC0);
        // 40 pixels square at 20, 20 within the holder, so the holder's upper left corner stays
        // uncovered for clicks at points such as 3, 3.
        PictureBox* child = new PictureBox(holder, 4, {300, 300, 600, 600}, 0x00FFFFC0);
        Fixture()
        {
            // Shown after both boxes exist, because Qt shows with a window the children it already
            // has; one added later would stay hidden.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
    };

private slots:
    // Runs once before the first test, so every widget below is built under the same look.
    void initTestCase() { apply_platform_look(*qApp); }

    void colour_values_convert_with_red_in_the_low_byte()
    {
        QCOMPARE(to_qcolor(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(to_qcolor(0x00FF0000), QColor(0, 0, 255));
        // Red and green at full with no blue is yellow: the middle byte is green.
        QCOMPARE(to_qcolor(0x0000FFFF), QColor(255, 255, 0));
        QCOMPARE(to_qcolor(0x00C0FFC0), QColor(0xC0, 0xFF, 0xC0));
    }

    void twips_convert_at_fifteen_to_the_pixel()
    {
        // 480 / 15 = 32, 600 / 15 = 40 and 615 / 15 = 41.
        QCOMPARE(to_pixels({480, 600, 615, 615}), QRect(32, 40, 41, 41));
        QCOMPARE(px(9495), 633);
    }

    void back_color_reads_back_exactly_and_is_drawn()
    {
        Fixture f;
        QCOMPARE(f.holder->BackColor(), 0x00C0FFC0u);
        // Three different bytes, so that swapping red and blue would show: the low byte 56 must
        // come out as red and 12 as blue.
        f.holder->setBackColor(0x00123456);
        QCOMPARE(f.holder->BackColor(), 0x00123456u);
        const QImage shot = f.holder->grab().toImage();
        // Inside the border the box is its colour; the border itself is sunken: dark above,
        // light below.
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x56, 0x34, 0x12));
        QCOMPARE(QColor(shot.pixel(5, 0)), QColor(128, 128, 128));
        QCOMPARE(QColor(shot.pixel(5, shot.height() - 1)), QColor(Qt::white));
    }

    void the_default_box_colour_is_no_real_colour()
    {
        // No colour is passed, so the box takes the default.
        PictureBox box(nullptr, 0, {0, 0, 150, 150});
        QCOMPARE(box.BackColor(), kDefaultBoxColour);
        // Real colours fill the lower 24 bits at most, so a value above them cannot be mistaken
        // for one that was set.
        QVERIFY(kDefaultBoxColour > 0x00FFFFFF);
        // When drawn, the marker value stands for the button colour of the application's palette.
        QCOMPARE(to_qcolor(kDefaultBoxColour), qApp->palette().color(QPalette::Button));
    }

    // The signal's arguments are, in order, the index, the button, the shift state, x and y.
    void a_press_reports_index_button_shift_and_place_in_twips()
    {
        Fixture f;
        QSignalSpy down(f.holder, &PictureBox::MouseDown);
        QTest::mousePress(f.holder, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                          {3, 5});
        QCOMPARE(down.size(), 1);
        QCOMPARE(down[0][0].toInt(), 4);
        QCOMPARE(down[0][1].toInt(), int(PictureBox::right_button));
        // Shift and Ctrl held together are reported as the one number 3.
        QCOMPARE(down[0][2].toInt(), 3);
        // The place is converted back from pixels: 3 * 15 = 45 across and 5 * 15 = 75 down.
        QCOMPARE(down[0][3].toFloat(), 45.0f);
        QCOMPARE(down[0][4].toFloat(), 75.0f);
        // Lets the button go so that no press is left open when the fixture is destroyed.
        QTest::mouseRelease(f.holder, Qt::RightButton, {}, {3, 5});
    }

    void a_click_needs_a_primary_press_and_release_over_the_same_box()
    {
        Fixture f;
        QSignalSpy click(f.holder, &PictureBox::Click);
        QTest::mouseClick(f.holder, Qt::LeftButton, {}, {3, 3});
        QCOMPARE(click.size(), 1);
        QCOMPARE(click[0][0].toInt(), 4);

        QTest::mouseClick(f.holder, Qt::RightButton, {}, {3, 3});
        // The count stays at 1: a right click adds nothing to Click.
        QCOMPARE(click.size(), 1);

        // Released off the box: the press counted, the click did not.
        QSignalSpy down(f.holder, &PictureBox::MouseDown);
        QTest::mousePress(f.holder, Qt::LeftButton, {}, {3, 3});
        // The box is 100 pixels wide, so x 500 is well outside it.
        QTest::mouseRelease(f.holder, Qt::LeftButton, {}, {500, 3});
        QCOMPARE(down.size(), 1);
        QCOMPARE(click.size(), 1);
    }

    void a_press_goes_to_the_child_and_never_reaches_the_holder()
    {
        Fixture f;
        QSignalSpy holder_down(f.holder, &PictureBox::MouseDown);
        QSignalSpy holder_click(f.holder, &PictureBox::Click);
        QSignalSpy child_click(f.child, &PictureBox::Click);
        // Through the window, as the pointer would: the press finds the control under it.

        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          f.child->mapTo(&f.window, QPoint(5, 5)));
        QCOMPARE(child_click.size(), 1);
        // The child keeps the press to itself; if it ignored the event, Qt would pass it on to the
        // holder.
        QCOMPARE(holder_down.size(), 0);
        QCOMPARE(holder_click.size(), 0);

        // Once the child is hidden, the same place belongs to the holder.
        f.child->setVisible(false);
        // A hidden widget keeps its geometry, so mapTo() still gives the same place.
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {},
                          f.child->mapTo(&f.window, QPoint(5, 5)));
        QCOMPARE(holder_click.size(), 1);
    }

    void children_are_placed_in_the_holders_inner_area()
    {
        Fixture f;
        // A child's position counts from inside the holder's border: 300 twips are 20 pixels, to
        // which the inner origin is added.
        QCOMPARE(f.child->pos(), QPoint(20, 20) + f.holder->inner_origin());
        QCOMPARE(f.child->size(), QSize(40, 40));
    }

    void a_control_array_may_leave_gaps()
    {
        ControlArray<PictureBox, 10> boxes;
        // add() takes no index: the box's own index, 0 or 9, decides its slot.
        PictureBox a(nullptr, 0, {0, 0, 150, 150}), b(nullptr, 9, {0, 0, 150, 150});
        boxes.add(&a);
        boxes.add(&b);
        QVERIFY(boxes.exists(0) && boxes.exists(9));
        // 6 is within the ten slots but empty, while 10 and -1 are outside them. exists() must
        // answer false to both kinds.
        QVERIFY(!boxes.exists(6) && !boxes.exists(10) && !boxes.exists(-1));
        QCOMPARE(&boxes[9], &b);
    }

    void the_timer_runs_only_above_zero()
    {
        IntervalTimer timer(nullptr, 100);
        QCOMPARE(timer.Interval(), 100);
        // Zero stops a timer that was made with a running interval.
        timer.setInterval(0);
        QSignalSpy ticks(&timer, &IntervalTimer::Timer);
        // Longer than the first interval of 100 ms, so a timer that had not stopped would have
        // ticked by now.
        QTest::qWait(150);
        QCOMPARE(ticks.size(), 0);
        timer.setInterval(20);
        // Two ticks show that the timer repeats and does not fire just once. The limit is generous
        // so that a slow machine passes.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 2000);
    }

    void a_label_wraps_within_its_width_on_its_own_colours()
    {
        Window window("test", {0, 0, 3000, 3000});
        Label label(&window, {0, 0, 1500, 900}, "あいうえおかきくけこさしすせそ",
                    font(kGothic, 11.25));
        // The first value is the background and the second the text, both with red in the low
        // byte: 00FFC0C0 is drawn as C0, C0, FF.
        label.setColours(0x00FFC0C0, 0x000000C0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = label.grab().toImage();
        // The bottom right corner is clear of the text, so it shows the plain background.
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)), QColor(0xC0, 0xC0, 0xFF));
        // Fifteen characters do not fit in 100 pixels: the second line has ink.
        bool second_line_ink = false;
        // The font is 15 pixels high, so rows 20 to 33 lie below the first line. Any pixel there
        // that differs from the background is ink.
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 20; y < 34; ++y)
                second_line_ink |= QColor(shot.pixel(x, y)) != QColor(0xC0, 0xC0, 0xFF);
        QVERIFY(second_line_ink);
    }

    void a_label_reads_as_static_text_named_by_its_caption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << QString::fromUtf8("時間");
        // An empty caption must still give an interface with a readable text of length zero.
        QTest::newRow("empty") << QString();
        // Blanks, full-width or not, and their runs stand as they are: the drawing narrows
        // full-width blanks, the text does not lose them.
        QTest::newRow("blanks") << QString::fromUtf8("　選択色   第　　　　問 ");
        QTest::newRow("wrapped") << QString::fromUtf8("あいうえおかきくけこさしすせそ");
    }
    // Reads the caption in three ways, as the name, through the text interface and through the
    // helper, which must agree both before and after a change.
    void a_label_reads_as_static_text_named_by_its_caption()
    {
        QFETCH(QString, caption);
        Window window("test", {0, 0, 3000, 3000});
        Label label(&window, {0, 0, 1500, 900}, caption, font(kGothic, 11.25));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface* iface = a11y::interface_of(&label);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        QVERIFY(iface->textInterface());
        // Both sides count UTF-16 units, so blanks at either end are included.
        QCOMPARE(iface->textInterface()->characterCount(), caption.size());
        QCOMPARE(a11y::text_of(&label), caption);
        // An end of -1 means up to the end of the text.
        QCOMPARE(iface->textInterface()->text(0, -1), caption);
        QVERIFY(!iface->state().invisible);
        QCOMPARE(iface->parent()->object(), &window);

        const QString changed = caption + QString::fromUtf8("です。");
        label.setText(changed);
        // Asked of the interface fetched before the change, which must read the label's present
        // caption and not a copy taken earlier.
        QCOMPARE(iface->text(QAccessible::Name), changed);
        QCOMPARE(a11y::text_of(&label), changed);
    }

    void a_hidden_label_is_not_showing()
    {
        Window window("test", {0, 0, 3000, 3000});
        Label label(&window, {0, 0, 1500, 900}, QString::fromUtf8("時間"), font(kGothic, 11.25));
        QVERIFY(a11y::interface_of(&label)->state().invisible);  // its window not yet shown
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!a11y::interface_of(&label)->state().invisible);
        // Here the label alone is hidden in a window that stays open; the first check covers the
        // other way round.
        label.setVisible(false);
        QVERIFY(a11y::interface_of(&label)->state().invisible);
        label.setVisible(true);
        QVERIFY(!a11y::interface_of(&label)->state().invisible);
    }

    void a_new_caption_is_announced_with_its_name_already_changed()
    {
        Window window("test", {0, 0, 3000, 3000});
        Label label(&window, {0, 0, 1500, 900}, QString::fromUtf8("お手つき"),
                    font(kGothic, 11.25));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Made after the window is up, so the events of showing it are not among those counted.
        a11y::ScreenReader reader;
        label.setText(QString::fromUtf8("正解です。"));
        // One announcement, carrying the new caption: a name read before the label had changed
        // would still be the old one.
        QCOMPARE(reader.names_announced(&label), QStringList{QString::fromUtf8("正解です。")});
        const auto updates = reader.events(&label, QAccessible::TextUpdated);
        // A single event holds both the old and the new text; a removal followed by an insertion
        // would not pass.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates[0].removed, QString::fromUtf8("お手つき"));
        QCOMPARE(updates[0].inserted, QString::fromUtf8("正解です。"));

        // The same caption again is no change, and nothing is announced.
        reader.forget();
        label.setText(QString::fromUtf8("正解です。"));
        QVERIFY(reader.names_announced(&label).isEmpty());
        QVERIFY(reader.events(&label, QAccessible::TextUpdated).isEmpty());
    }

    void a_name_given_to_a_label_outlasts_its_captions()
    {
        Window window("test", {0, 0, 3000, 3000});
        Label label(&window, {0, 0, 1500, 900}, QString::fromUtf8("時間"), font(kGothic, 11.25));
        // A name set explicitly takes the place of the caption as the accessible name, while the
        // text still follows the caption.
        label.setAccessibleName("clock");
        a11y::ScreenReader reader;
        label.setText(QString::fromUtf8("時刻"));
        QCOMPARE(a11y::name_of(&label), QString("clock"));
        QCOMPARE(a11y::text_of(&label), QString::fromUtf8("時刻"));
        // The name is still clock, so announcing a name change would be false; the text did change
        // and is reported once below.
        QVERIFY(reader.names_announced(&label).isEmpty());
        QCOMPARE(reader.events(&label, QAccessible::TextUpdated).size(), 1);
    }

    void characters_stand_where_the_label_draws_them_data()
    {
        // Carried as an int and turned back into Qt::Alignment where the label is built.
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(Qt::AlignLeft);
        QTest::newRow("centred") << int(Qt::AlignHCenter);
    }
    void characters_stand_where_the_label_draws_them()
    {
        QFETCH(int, alignment);
        Window window("test", {0, 0, 3000, 3000});
        // Two lines, the second short: a centred second line starts well in from the edge.
        const QString caption = QString::fromUtf8("あいうえおかきくけこ　さし");
        Label label(&window, {150, 150, 1500, 900}, caption, font(kGothic, 11.25),
                    Qt::Alignment(alignment));
        label.setColours(0x00FFFFFF, 0x00000000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleTextInterface* text = a11y::interface_of(&label)->textInterface();
        QVERIFY(text);
        const QImage shot = label.grab().toImage();
        // Character rectangles are in screen coordinates, so this origin is taken off before
        // looking into the grabbed image.
        const QPoint origin = label.mapToGlobal(QPoint(0, 0));
        // True as soon as one pixel in the rectangle is not white, the background set above.
        const auto ink_within = [&](QRect r) {
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (QColor(shot.pixel(x, y)) != QColor(Qt::white))
                        return true;
            return false;
        };
        // The ends of both lines and one character between. The blank at 10 is left out because it
        // has no ink to find.
        for (int i : {0, 4, 9, 11, 12}) {
            const QRect r = text->characterRect(i);
            // Must come before the ink check, which reads pixels and needs the rectangle to lie
            // within the image.
            QVERIFY2(QRect(origin, label.size()).contains(r), qPrintable(QString::number(i)));
            QVERIFY2(ink_within(r.translated(-origin)), qPrintable(QString::number(i)));
            // The way back: the centre of a character's rectangle must lead to the same index.
            QCOMPARE(text->offsetAtPoint(r.center()), i);
        }
        QVERIFY(text->characterRect(11).top() >= text->characterRect(0).bottom());
        // Beside the text and outside the label there is no character.
        QCOMPARE(text->offsetAtPoint(origin + QPoint(label.width() - 1, label.height() - 1)), -1);
        QCOMPARE(text->offsetAtPoint(origin - QPoint(1, 1)), -1);
        // The index one past the last character, 13, has no place and gives a null rectangle.
        QCOMPARE(text->characterRect(caption.size()), QRect());
    }

    void a_button_takes_its_back_colour_and_reports_clicks()
    {
        Window window("test", {0, 0, 3000, 3000});
        // 1095 by 615 twips are 73 by 41 pixels, so columns 0 and 72 are the outer edges and row
        // 20 is the middle.
        PushButton button(&window, {0, 0, 1095, 615}, "問題セット");
        button.setBackColor(0x000000FF);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy click(&button, &PushButton::Click);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(click.size(), 1);

        // The face is exactly the colour, solid, inside edges that are not.
        const QImage up = button.grab().toImage();
        // Points near the corners and sides, away from the caption: 69, 37 is three pixels in from
        // the right edge and from the bottom.
        for (const QPoint at : {QPoint(3, 3), QPoint(36, 6), QPoint(69, 37), QPoint(5, 20)})
            QCOMPARE(QColor(up.pixel(at)), QColor(255, 0, 0));
        QVERIFY(QColor(up.pixel(0, 20)) != QColor(255, 0, 0));
        QVERIFY(QColor(up.pixel(72, 20)) != QColor(255, 0, 0));
        // The caption is drawn over the face.
        bool ink = false;
        // Looks along the middle row and stays ten pixels clear of both sides, so that an edge
        // cannot pass for ink.
        for (int x = 10; x < 63; ++x)
            ink |= QColor(up.pixel(x, 20)) != QColor(255, 0, 0);
        QVERIFY(ink);

        // Pressed, the edges turn sunken.
        QTest::mousePress(&button, Qt::LeftButton);
        // Grabbed while the button is held, because the sunken edges last only until the release.
        const QImage down = button.grab().toImage();
        QTest::mouseRelease(&button, Qt::LeftButton);
        // One pixel in from the upper left and from the lower right: both sides of the edge must
        // change.
        QVERIFY(down.pixel(1, 1) != up.pixel(1, 1));
        QVERIFY(down.pixel(71, 39) != up.pixel(71, 39));

        // Focus reached by the keyboard marks the outline and leaves the face its colour.
        window.activateWindow();
        // hasFocus() is true only in the active window, so the test waits for activation before it
        // sends the key.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Tab gives the focus a keyboard reason, which a mouse click would not. The button is the
        // window's one control, so the focus lands on it.
        QTest::keyClick(&button, Qt::Key_Tab);
        QVERIFY(button.hasFocus());
        const QImage focused = button.grab().toImage();
        QVERIFY(focused.pixel(0, 20) != up.pixel(0, 20));
        for (const QPoint at : {QPoint(3, 3), QPoint(36, 6), QPoint(69, 37), QPoint(4, 20)})
            QCOMPARE(QColor(focused.pixel(at)), QColor(255, 0, 0));
    }

    // Each row gives a key, its modifiers, the number of repeats and the clicks expected after the
    // final release.
    void return_and_enter_press_a_button_as_space_does_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("repeats");  // auto-repeats of the key while it is held
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers{} << 0 << 1;
        // The keypad's Enter carries the keypad modifier, which must not count against it as Ctrl
        // does in the row below.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers{} << 0 << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers{} << 0 << 0;
        // Nine repeats and still one click: holding the key must not press the button again and
        // again.
        QTest::newRow("Return held") << int(Qt::Key_Return) << Qt::KeyboardModifiers{} << 9 << 1;
        QTest::newRow("keypad Enter held") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 9 << 1;
        QTest::newRow("Space held") << int(Qt::Key_Space) << Qt::KeyboardModifiers{} << 9 << 1;
    }

    void return_and_enter_press_a_button_as_space_does()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, repeats);
        QFETCH(int, clicks);
        Window window("test", {0, 0, 3000, 3000});
        PushButton button(&window, {0, 0, 1095, 615}, "戻る");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy click(&button, &PushButton::Click);
        // A held key as the window system gives it: the press, then a release and a press
        // marked as repeats for each repeat, then the release.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, modifiers, QString(), repeat);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::sendEvent(&button, &event);
        };
        send(QEvent::KeyPress, false);
        // With nine repeats this sends 1 + 18 + 1 = 20 key events, counting the first press and
        // the last release.
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        // Counted after the final release, so it does not matter whether a key clicks on its press
        // or on its release.
        QCOMPARE(click.size(), clicks);
    }

    void a_double_click_is_two_presses_and_one_click()
    {
        Fixture f;
        QSignalSpy down(f.holder, &PictureBox::MouseDown);
        QSignalSpy click(f.holder, &PictureBox::Click);
        // The point is given in window coordinates because the events go to the window, which
        // finds the box beneath it.
        const QPoint at = f.holder->mapTo(&f.window, QPoint(3, 3));
        // Through the window, so the second press is reported as the double-click it is.
        QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        // Qt delivers the second press as a double-click event, and the box must report that as an
        // ordinary press too.
        QCOMPARE(down.size(), 2);
        QCOMPARE(down[1][1].toInt(), int(PictureBox::left_button));
        QCOMPARE(click.size(), 1);

        // Two clicks further apart in time than a double-click are two clicks.
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        // One from the double-click and one from each single click: 1 + 2 = 3.
        QCOMPARE(click.size(), 3);
    }

    void showing_a_minimised_window_brings_it_back()
    {
        Window window("test", {600, 450, 3000, 3000});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read once the window is up, so the comparison is with the place it was really given.
        const QPoint place = window.pos();
        window.showMinimized();
        // The window system may report the new state late, so the check is repeated for a while.
        QTRY_VERIFY(window.isMinimized());
        window.show_in_front();
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(), place);

        // A maximised window that was minimised comes back maximised.
        window.showMaximized();
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        window.show_in_front();
        QVERIFY(!window.isMinimized());
        // Minimised and maximised are separate state flags. Restoring must clear the first and
        // keep the second; a plain showNormal() would drop both.
        QVERIFY(window.isMaximized());
    }

    void fonts_keep_the_named_family_and_fall_back_to_a_japanese_face()
    {
        const QFont f = font(kGothic, 11.25, FontStyle::bold);
        QCOMPARE(f.family(), QString::fromUtf8(kGothic));
        // 11.25 points at 96 dots to the inch are 11.25 * 96 / 72 = 15 pixels.
        QCOMPARE(f.pixelSize(), 15);
        QVERIFY(f.bold());
        // QFontInfo tells which face was actually matched, while family() above repeats the
        // request. IPAPGothic must be installed for this to hold.
        QCOMPARE(QFontInfo(f).family(), QString("IPAPGothic"));
    }

    void the_installed_gothic_draws_its_texts_alone()
    {
        // Every character of the main window is in the gothic, so no other font is merged in.
        QVERIFY(font(kGothic, 9).styleStrategy() & QFont::NoFontMerging);
        QVERIFY(QFontMetrics(font(kGothic, 9)).inFont(QChar(0x25B3)));  // the step button's △
        // The pop face may still borrow characters from other fonts, so a character it lacks can
        // be drawn.
        QVERIFY(!(font(kPop, 18).styleStrategy() & QFont::NoFontMerging));
    }

    void the_beep_is_counted_and_returns_at_once()
    {
        // The count may already stand above zero, so the test compares against its value
        // beforehand.
        const int before = beep_count();
        beep();
        beep();
        QCOMPARE(beep_count(), before + 2);
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc include below provides the
// class's meta-object code.
QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
