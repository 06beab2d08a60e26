// What a screen reader reads of a label's and a text box's text piece by piece: the character,
// word, sentence, paragraph or line before, at or after an offset, over the game's kinds of
// text, each query answered with the piece its offsets name. And the text box as the editable
// text a reader edits, with its caret, its selection and the events of its edits.
#include "controls/accessible_text.h"
#include "controls/label.h"
#include "controls/platform.h"
#include "controls/text_box.h"
#include "controls/window.h"
#include "screen_reader.h"

#include <QApplication>
#include <QTest>

using namespace ui;

namespace {

using Boundary = QAccessible::TextBoundaryType;
// The two sweeping tests loop over this list, so a kind added here is at once held to their rules
// on neighbours and on covering the text. NoBoundary counts as a kind too: its one piece is the
// whole text.
const QList<Boundary> kBoundaries{QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                  QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                  QAccessible::LineBoundary,      QAccessible::NoBoundary};
// The first sweep stores each answer at int(side) and reads slots 0, 1 and 2 back as before, at
// and after, so it relies on the enum having these values in this order.
const QList<TextSide> kSides{TextSide::before, TextSide::at, TextSide::after};

// Used in failure messages, where a bare enum number would not tell which kind of piece went
// wrong.
const char* name_of(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary: return "char";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::NoBoundary: return "none";
    }
    // Reached by a value outside the cases above, so that the function still returns a string.
    return "?";
}
const char* name_of(TextSide side)
{
    return side == TextSide::before ? "before" : side == TextSide::at ? "at" : "after";
}

// Folds the interface's three calls into one, so that a test can take the side as data. The call
// returns the text and writes the offsets through the two pointers; the three travel together as
// one piece. The interface must not be null, which callers check first.
TextPiece query(QAccessibleTextInterface* text, TextSide side, int offset, Boundary boundary)
{
    TextPiece piece;
    switch (side) {
    case TextSide::before:
        piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case TextSide::at:
        piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case TextSide::after:
        piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
        break;
    }
    return piece;
}

// All three parts must agree. An empty text with real offsets, such as 2 and 2, is not "nothing":
// it goes on to the range check in the sweep and fails there, since a piece must have start < end.
bool nothing(const TextPiece& piece)
{
    return piece.text.isEmpty() && piece.start == -1 && piece.end == -1;
}

// Serves both as failure message and as the compared value: two pieces are equal when these
// strings are, so one QCOMPARE covers text, start and end and prints both sides on a mismatch. The
// word "ok" from 9 to 11 gives "ok" [9, 11].
QString shown(const TextPiece& piece)
{
    return QString("\"%1\" [%2, %3]").arg(piece.text).arg(piece.start).arg(piece.end);
}

// A shown window with a label and a text box, either of which holds the text read.
struct Fixture {
    // Must stay the first member: members are initialised in order of declaration, and the two
    // controls take its address as their parent. As their parent it also deletes them, so the
    // fixture has no destructor of its own.
    Window window{"test", {0, 0, 6000, 3000}};
    Label* label = new Label(&window, {0, 0, 5000, 900}, {}, font(kGothic, 11.25));
    TextBox* box = new TextBox(&window, {0, 1200, 5000, 500}, {}, font(kGothic, 14.25));
    Fixture()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Puts the text into the chosen control and returns the interface that reads it. Any name but
    // "label" picks the text box. The result is null if the control has no accessible interface or
    // that one offers no text, so callers verify it before the first query. The other control
    // keeps the text it had.
    QAccessibleTextInterface* reading(const QString& control, const QString& text)
    {
        QWidget* widget = nullptr;
        if (control == "label") {
            label->setText(text);
            widget = label;
        } else {
            box->setText(text);
            widget = box;
        }
        QAccessibleInterface* iface = a11y::interface_of(widget);
        return iface ? iface->textInterface() : nullptr;
    }
};

}  // namespace

// The tests go from general rules to exact answers. Two sweeps check how pieces relate to each
// other and to the text without naming the expected words; a table then pins single answers down;
// the rest deal with wrapped lines, editing and events. Each test builds its own window, so no
// text, caret or selection carries over from one to the next.
class AccessibleTextTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, when QTEST_MAIN has already made the application, so that
    // the windows of all tests are created under the same look.
    void initTestCase() { apply_platform_look(*qApp); }

    void every_query_answers_with_the_piece_its_offsets_name_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // Four texts for each of two controls make eight rows, and the control's name in the row's
        // name keeps them apart in the output.
        for (const char* control : {"label", "text box"}) {
            const auto row = [&](const char* what, const char* text) {
                QTest::addRow("%s, %s", control, what)
                    << QString(control) << QString::fromUtf8(text);
            };
            row("full-width blanks", "第　　　　問");
            row("Japanese", "時間");
            row("ASCII", "1");
            row("all at once", "第1問　時間は 12:00 です。ok. Next");
        }
    }
    // Asks for all three sides of every kind at offsets around the start, middle and end. Each
    // answer is first checked alone, for its range and its text, and then the three are checked
    // against each other. No expected words are needed, so any non-empty text can be added as a
    // row.
    void every_query_answers_with_the_piece_its_offsets_name()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        Fixture f;
        QAccessibleTextInterface* reading = f.reading(control, text);
        QVERIFY(reading);
        const int length = int(text.size());
        for (Boundary boundary : kBoundaries) {
            // For a short text some of these coincide: with length 1 the list is -1, 0, 0, 0, 1,
            // 2. The repeats do no harm.
            for (int offset : {-1, 0, length / 2, length - 1, length, length + 1}) {
                // An offset of -1 means the end of the text, so its answers are judged as those
                // for length: with "時間", -1 is judged as 2.
                const int o = offset == -1 ? length : offset;
                TextPiece pieces[3];
                for (TextSide side : kSides) {
                    const TextPiece piece = query(reading, side, offset, boundary);
                    const QByteArray where = QString("%1 %2 %3: %4")
                                                 .arg(name_of(side), name_of(boundary))
                                                 .arg(offset)
                                                 .arg(shown(piece))
                                                 .toUtf8();
                    if (offset > length) {
                        QVERIFY2(nothing(piece), where);  // past the end there is nothing
                    } else if (!nothing(piece)) {
                        // A piece is half-open, from start up to but not including end, and never
                        // empty, so end may equal the length but start may not.
                        QVERIFY2(0 <= piece.start && piece.start < piece.end &&
                                     piece.end <= length,
                                 where);
                        // The offsets are the reader's only way back into the text, so they must
                        // cut out just the text that was returned: start 9 and end 11 must give
                        // the two characters from 9 on.
                        QVERIFY2(piece.text == text.mid(piece.start, piece.end - piece.start),
                                 where);
                    }
                    pieces[int(side)] = piece;
                }
                // Past the end all three answers were already checked to be nothing, so there are
                // no neighbours to compare.
                if (offset > length)
                    continue;
                const TextPiece &before = pieces[0], &at = pieces[1], &after = pieces[2];
                const QByteArray where = QString("%1 at %2: %3 %4 %5")
                                             .arg(name_of(boundary))
                                             .arg(offset)
                                             .arg(shown(before), shown(at), shown(after))
                                             .toUtf8();
                // Some piece stands at every offset but a character's at the end, and its
                // neighbours touch it.
                if (boundary == QAccessible::CharBoundary && o == length) {
                    // The end is a place for the caret but holds no character. In "時間" at offset 2
                    // the character before is 1 to 2, and there is none at or after.
                    QVERIFY2(nothing(at) && before.end == length && nothing(after), where);
                    continue;
                }
                QVERIFY2(!nothing(at), where);
                // An offset on a border belongs to the piece that starts there. The end of the
                // text has no such piece, so the last one answers for it: in "1" the word at
                // offset 1 is 0 to 1, though 1 is not below its end.
                QVERIFY2(at.start <= o && (o < at.end || at.end == length), where);
                // A missing neighbour is allowed only at the very edge of the text; otherwise the
                // pieces must touch. For the characters of "時間" at offset 1, before is 0 to 1 and
                // at is 1 to 2, and after is nothing because at ends at the length 2.
                QVERIFY2(nothing(before) ? at.start == 0 : before.end == at.start, where);
                QVERIFY2(nothing(after) ? at.end == length : after.start == at.end, where);
            }
        }
    }

    void the_pieces_of_each_kind_make_up_the_text_data()
    {
        // QTest takes a test's rows from the function of the same name with _data added, so this
        // one forwards to get the same eight rows.
        every_query_answers_with_the_piece_its_offsets_name_data();
    }
    // Reads the text as a reader would from start to end: the piece at offset 0, then the piece at
    // that one's end, and so on. The sweep looks at a few offsets only; this walk passes over the
    // whole text.
    void the_pieces_of_each_kind_make_up_the_text()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        Fixture f;
        QAccessibleTextInterface* reading = f.reading(control, text);
        QVERIFY(reading);
        for (Boundary boundary : kBoundaries) {
            QString read;
            int pieces = 0;
            // The limit on the count ends the walk should a piece not move it forward. A piece
            // from 0 to 0 would pass the check on its start and leave the offset at 0 for ever.
            for (int offset = 0; offset < text.size() && pieces <= text.size(); ++pieces) {
                const TextPiece piece = query(reading, TextSide::at, offset, boundary);
                // Starting just where the last piece ended rules out both a gap and an overlap.
                QVERIFY2(piece.start == offset, name_of(boundary));
                read += piece.text;
                offset = piece.end;
            }
            QCOMPARE(read, text);
            if (boundary == QAccessible::CharBoundary)
                QCOMPARE(pieces, text.size());  // none of these texts has a combined character
            // Words and sentences differ in number from text to text, so their count is left open.
            // The other kinds must give one piece, which holds as long as the rows have no line
            // feed and fit the label's width.
            if (boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary &&
                boundary != QAccessible::SentenceBoundary)
                QCOMPARE(pieces, 1);  // one line, one paragraph, one whole
        }
    }

    void pieces_read_as_a_reader_expects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        // Side and boundary travel as int and are cast back in the test, so neither enum has to be
        // a type that QTest's table can hold.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const auto row = [](const char* name, const char* text, Boundary boundary, TextSide side,
                            int offset, const char* piece, int start, int end) {
            QTest::newRow(name) << QString::fromUtf8(text) << int(boundary) << int(side) << offset
                                << QString::fromUtf8(piece) << start << end;
        };
        using enum TextSide;
        row("the word at the start of 1", "1", QAccessible::WordBoundary, at, 0, "1", 0, 1);
        // Where a reader asks at the caret after the last word, it gets that word.
        row("the word at the end of 1", "1", QAccessible::WordBoundary, at, 1, "1", 0, 1);
        // Here -1 is the end of the text, and the last sentence answers for it just as the last
        // word does.
        row("the sentence at the end of 1", "1", QAccessible::SentenceBoundary, at, -1, "1", 0, 1);
        row("no word after 1", "1", QAccessible::WordBoundary, after, 0, "", -1, -1);
        row("no word before 1", "1", QAccessible::WordBoundary, before, 1, "", -1, -1);
        row("no character at the end", "1", QAccessible::CharBoundary, at, -1, "", -1, -1);
        row("the character before the end", "1", QAccessible::CharBoundary, before, 1, "1", 0, 1);
        row("the character after the first", "時間", QAccessible::CharBoundary, after, 0, "間", 1,
            2);
        row("Japanese is one word", "時間", QAccessible::WordBoundary, at, 0, "時間", 0, 2);
        // Full-width blanks do not part words, so the caption is one word of six characters. The
        // ASCII space in the next rows does part them.
        row("blanks inside the caption's words", "第　　　　問", QAccessible::WordBoundary, at, 3,
            "第　　　　問", 0, 6);
        row("a word between blanks", "12:00 です。ok. Next", QAccessible::WordBoundary, at, 10,
            "ok", 9, 11);
        // What lies between two words is a piece of its own: the full stop and the space, 11 to
        // 13, stand between "ok" and "Next". The walk over the text would otherwise have a gap
        // there.
        row("the gap after a word", "12:00 です。ok. Next", QAccessible::WordBoundary, after, 10,
            ". ", 11, 13);
        // From the end, the sentence at hand is "Next", 7 to 11, so the one before it is "ok. ",
        // which keeps its trailing space and so ends where "Next" starts.
        row("the sentence before the last", "です。ok. Next", QAccessible::SentenceBoundary,
            before, -1, "ok. ", 3, 7);
        row("the whole text", "時間", QAccessible::NoBoundary, at, 1, "時間", 0, 2);
        row("nothing before the whole", "時間", QAccessible::NoBoundary, before, 2, "", -1, -1);
        // Of the negative offsets only -1, the end, and -2, the caret, have a meaning; -3 names no
        // place.
        row("nothing below the start", "時間", QAccessible::WordBoundary, at, -3, "", -1, -1);
        row("nothing in an empty text", "", QAccessible::LineBoundary, at, -1, "", -1, -1);
        // The line feed at offset 2 belongs to the paragraph it closes, so that paragraph ends at
        // 3 and the next starts there without a gap.
        row("a paragraph ends after its line feed", "ab\ncd", QAccessible::ParagraphBoundary, at,
            1, "ab\n", 0, 3);
        row("the paragraph after", "ab\ncd", QAccessible::ParagraphBoundary, after, 0, "cd", 3,
            5);
    }
    void pieces_read_as_a_reader_expects()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(int, offset);
        QFETCH(QString, piece);
        QFETCH(int, start);
        QFETCH(int, end);
        Fixture f;
        // The expected piece is the same for both controls, so one row checks the two of them in
        // turn.
        for (const char* control : {"label", "text box"}) {
            QAccessibleTextInterface* reading = f.reading(control, text);
            QVERIFY(reading);
            const TextPiece got = query(reading, TextSide(side), offset, Boundary(boundary));
            QCOMPARE(shown(got), shown({piece, start, end}));
        }
    }

    void a_label_reads_its_lines_as_it_lays_them_out()
    {
        // Uses its own window instead of the fixture, whose label is 5000 wide; here the width is
        // 1500, to make the caption wrap.
        Window window("test", {0, 0, 3000, 3000});
        // Two lines, as the label wraps them: the first ten characters, then the rest.
        const QString caption = QString::fromUtf8("あいうえおかきくけこ　さし");
        // Declared after its parent window, so it is destroyed first and leaves the window's
        // children. In the other order the window would try to delete an object on the stack.
        Label label(&window, {150, 150, 1500, 900}, caption, font(kGothic, 11.25));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleTextInterface* reading = a11y::interface_of(&label)->textInterface();
        const TextPiece first = query(reading, TextSide::at, 0, QAccessible::LineBoundary);
        const TextPiece second = query(reading, TextSide::after, 0, QAccessible::LineBoundary);
        // Asks only for a real break somewhere inside the caption, not for a fixed offset, since
        // the place of the break depends on the font's widths.
        QVERIFY2(first.start == 0 && first.end > 0 && first.end < caption.size(),
                 qPrintable(shown(first)));
        QCOMPARE(second.start, first.end);
        QCOMPARE(second.end, caption.size());
        // The end of the caption has no line of its own, so -1 gives the last line.
        QCOMPARE(shown(query(reading, TextSide::at, -1, QAccessible::LineBoundary)), shown(second));
        QCOMPARE(shown(query(reading, TextSide::before, second.start, QAccessible::LineBoundary)),
                 shown(first));
        // A line read is a line seen: its characters stand in one row, the next line's below.
        for (int i = 0; i < caption.size(); ++i) {
            const TextPiece line = query(reading, TextSide::at, i, QAccessible::LineBoundary);
            QCOMPARE(reading->characterRect(i).top(), reading->characterRect(line.start).top());
        }
        // QRect's bottom() is top + height - 1, the last row inside the rectangle, so lines that
        // follow without a space between them pass.
        QVERIFY(reading->characterRect(second.start).top() >= reading->characterRect(0).bottom());
        // The whole caption is one paragraph, however many lines it takes.
        QCOMPARE(shown(query(reading, TextSide::at, 0, QAccessible::ParagraphBoundary)),
                 shown({caption, 0, int(caption.size())}));
    }

    // Drives the box from both ends: what is done through the interface is looked up in the box,
    // and what is done to the box is looked up through the interface. The steps build on each
    // other, each starting from the text and caret the last one left.
    void a_text_box_is_editable_text_with_its_caret_and_selection()
    {
        Fixture f;
        f.box->setText("123");
        QAccessibleInterface* iface = a11y::interface_of(f.box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().editable && iface->state().selectableText);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->text(QAccessible::Value), QString("123"));
        f.box->setAccessibleName("puzzle");
        QCOMPARE(iface->text(QAccessible::Name), QString("puzzle"));
        QCOMPARE(iface->parent()->object(), &f.window);
        QAccessibleTextInterface* text = iface->textInterface();
        QAccessibleEditableTextInterface* editing = iface->editableTextInterface();
        QVERIFY(text && editing);
        QCOMPARE(text->characterCount(), 3);
        // The end offset is not included: 1 to 3 of "123" are the characters at 1 and 2.
        QCOMPARE(text->text(1, 3), QString("23"));

        text->setCursorPosition(1);
        QCOMPARE(f.box->cursorPosition(), 1);
        f.box->setCursorPosition(2);
        QCOMPARE(text->cursorPosition(), 2);
        // -2 is the caret.
        QCOMPARE(shown(query(text, TextSide::at, -2, QAccessible::CharBoundary)),
                 shown({"3", 2, 3}));

        QCOMPARE(text->selectionCount(), 0);
        // The first argument is the selection's index; a line edit has a single selection, so it
        // is 0 throughout.
        text->setSelection(0, 1, 3);
        QCOMPARE(f.box->selectedText(), QString("23"));
        // The start values differ from the expected 1 and 3, so a call that writes nothing is
        // noticed.
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        // QPoint serves as a pair of numbers here, so that one comparison covers both ends.
        QCOMPARE(QPoint(start, end), QPoint(1, 3));
        QCOMPARE(text->selectionCount(), 1);
        text->removeSelection(0);
        QVERIFY(!f.box->hasSelectedText());
        text->addSelection(0, 2);
        QCOMPARE(f.box->selectedText(), QString("12"));

        // Offset 3 is the length, so the insertion appends.
        editing->insertText(3, "4");
        QCOMPARE(f.box->text(), QString("1234"));
        editing->deleteText(0, 1);
        QCOMPARE(f.box->text(), QString("234"));
        // Takes out the characters at 1 and 2 of "234" and puts "0" in their place, leaving "20".
        editing->replaceText(1, 3, "0");
        QCOMPARE(f.box->text(), QString("20"));
        iface->setText(QAccessible::Value, "7");
        QCOMPARE(f.box->text(), QString("7"));

        // Each character stands where the box draws it: its middle is its own offset.
        f.box->setText(QString::fromUtf8("第1問"));
        for (int i = 0; i < 3; ++i) {
            const QRect r = text->characterRect(i);
            // Character rectangles are in screen coordinates, so the box's own rectangle has to be
            // mapped to the screen before the two can be compared.
            QVERIFY2(QRect(f.box->mapToGlobal(QPoint(0, 0)), f.box->size()).contains(r),
                     qPrintable(QString::number(i)));
            // Asks one pixel in from the character's left edge, at half its height, and must get
            // back the offset that the rectangle came from.
            QCOMPARE(text->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), i);
        }
        // QRect's right() is the last column inside, so neighbours that just touch pass, and so do
        // two that share one column; a wider overlap fails.
        QVERIFY(text->characterRect(0).right() < text->characterRect(1).left() + 1);
        // Offset 3 is the end of the text, where no character stands, so the rectangle is a null
        // one.
        QCOMPARE(text->characterRect(3), QRect());
    }

    // The line edit sends its own events of each edit, move and selection; a reader that
    // takes them reads the box through this interface, and what it reads agrees with them.
    void the_text_box_s_own_events_read_through_its_interface()
    {
        Fixture f;
        f.box->setText("1");
        f.box->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        a11y::ScreenReader reader;
        // One record per event, made while it is being delivered. It keeps both what the event
        // says and what the interface answers at that moment, because by the time of the checks
        // the box has moved on.
        struct Heard {
            QAccessible::Event type;
            int position;           // the caret, or where text went in
            QString inserted;
            int caret;              // the caret as the interface has it when the event comes
            QPoint selection;       // the event's, and then the interface's
            QPoint read_selection;
            TextPiece sentence_at_end;
        };
        // installUpdateHandler takes a plain function pointer, so the lambda cannot capture
        // anything; it reaches the list and the former handler through these statics.
        static QList<Heard>* heard = nullptr;
        QList<Heard> events;
        heard = &events;
        static QAccessible::UpdateHandler passed_on = nullptr;
        // The call returns the handler that was installed before, which is kept both to pass
        // events on to and to put back afterwards.
        passed_on = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            QAccessibleInterface* iface = event->accessibleInterface();
            QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
            // Keeps only events of editable text; the rest are passed on without a record.
            if (text && iface->role() == QAccessible::EditableText) {
                Heard h{event->type(), -1, {}, text->cursorPosition(), {}, {}, {}};
                // The type decides which event class the cast may name. For other types the
                // position stays -1 and the selections stay empty.
                if (event->type() == QAccessible::TextInserted) {
                    auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                    h.position = e->changePosition();
                    h.inserted = e->textInserted();
                } else if (event->type() == QAccessible::TextCaretMoved) {
                    h.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
                } else if (event->type() == QAccessible::TextSelectionChanged) {
                    auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
                    h.selection = {e->selectionStart(), e->selectionEnd()};
                    int start = 0, end = 0;
                    text->selection(0, &start, &end);
                    h.read_selection = {start, end};
                }
                h.sentence_at_end = query(text, TextSide::at, -1, QAccessible::SentenceBoundary);
                heard->append(h);
            }
            // Outside the condition, so the former handler still gets every event, recorded or
            // not.
            passed_on(event);
        });

        QTest::keyClick(f.box, Qt::Key_End);
        QTest::keyClicks(f.box, "23");
        QTest::keyClick(f.box, Qt::Key_Left, Qt::ShiftModifier);
        // Put back before the checks below, since a failing one returns at once and would leave a
        // handler that writes to a list already gone.
        QAccessible::installUpdateHandler(passed_on);
        heard = nullptr;

        // Replays the recorded inserts on the starting text, as a reader would that keeps its own
        // copy: "2" at 1 gives "12", then "3" at 2 gives "123".
        QString text = "1";
        int inserts = 0, moves = 0, selections = 0;
        for (const Heard& h : events) {
            // Each event's reader reads the box through an interface that answers.
            QVERIFY(!nothing(h.sentence_at_end));
            if (h.type == QAccessible::TextInserted) {
                text.insert(h.position, h.inserted);
                ++inserts;
            } else if (h.type == QAccessible::TextCaretMoved) {
                // The caret must already stand at the announced place when the event arrives, or a
                // reader that asks back at once would read the wrong character.
                QCOMPARE(h.caret, h.position);
                ++moves;
            } else if (h.type == QAccessible::TextSelectionChanged) {
                QCOMPARE(h.read_selection, h.selection);
                ++selections;
            }
        }
        QCOMPARE(text, QString("123"));
        QCOMPARE(a11y::text_of(f.box), text);
        QCOMPARE(inserts, 2);
        QCOMPARE(moves, 2);  // a move that selects is told as the selection
        QCOMPARE(selections, 1);
        // Shift+Left from the end at 3 selects the "3", offsets 2 to 3. It is the last key
        // pressed, so the last event must carry it.
        QCOMPARE(events.back().read_selection, QPoint(2, 3));
    }
};

QTEST_MAIN(AccessibleTextTest)
#include "test_accessible_text.moc"
