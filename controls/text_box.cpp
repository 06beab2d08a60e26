// The text box and its accessible side: editable text as a screen reader reads it.
#include "controls/text_box.h"

#include "controls/accessibility.h"
#include "controls/accessible_text.h"
#include "controls/press_watch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextLayout>

#include <algorithm>

namespace ui {

// A text box as a screen reader reads and edits it: editable text with a caret and at most one
// selection, all through QLineEdit's own API, and the events the line edit sends of its edits,
// moves and selections come to this. It stands in for Qt's own interface for line edits,
// whose piece-by-piece reading never returns for some texts (see accessible_text.h).
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value && !box()->text().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override
    {
        if (type == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(type, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // ---- Reading ----

    QString text(int start, int end) const override
    {
        if (start > end)
            return {};
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }

    // The box has one line, so a line is its whole text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        return answer(text_piece(box()->text(), at(offset), boundary, TextSide::before), start,
                      end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        return answer(text_piece(box()->text(), at(offset), boundary, TextSide::at), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        return answer(text_piece(box()->text(), at(offset), boundary, TextSide::after), start,
                      end);
    }

    QRect characterRect(int offset) const override
    {
        const QString shown = box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // QLineEdit tells where its caret stands, not where each character does: the
        // characters stand off the caret by their advances in the box's font.
        QTextLayout layout(shown, box()->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QRect caret = box()->cursorRect();
        const qreal shift = QRectF(caret).center().x() - line.cursorToX(box()->cursorPosition());
        const qreal left = line.cursorToX(offset) + shift;
        const qreal right = line.cursorToX(offset + 1) + shift;
        const QRect local = QRectF(QPointF(std::min(left, right), caret.top()),
                                   QPointF(std::max(left, right), caret.bottom() + 1))
                                .toAlignedRect();
        return local.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        return box()->cursorPositionAt(local);
    }

    QString attributes(int offset, int* start, int* end) const override
    {
        // A line edit's text has no attributes of its own.
        *start = *end = offset;
        return {};
    }

    // ---- The caret and the selection ----

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    void scrollToSubstring(int start, int end) override
    {
        // The box scrolls to show its caret: at the end, then at the start, shows both.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // ---- Editing, each as one change of the whole text ----

    void deleteText(int start, int end) override
    {
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override
    {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
    // -2 is the caret, as Qt's interfaces take it.
    int at(int offset) const { return offset == -2 ? box()->cursorPosition() : offset; }
};

QAccessibleInterface* accessible_text_box(TextBox* box)
{
    return new AccessibleTextBox(box);
}

TextBox::TextBox(QWidget* parent, const TwipsRect& place, const QString& text, const QFont& font)
    : QLineEdit(text, parent)
{
    watch_presses(this);
    setGeometry(to_pixels(place));
    setFont(font);
    setAlignment(Qt::AlignCenter);
}

}  // namespace ui
