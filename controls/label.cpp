// The label: its caption laid out and painted, and its accessible side.
#include "controls/label.h"

#include "controls/accessibility.h"
#include "controls/accessible_text.h"
#include "controls/press_watch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace ui {

// A label as a screen reader reads it: static text, or the window's status bar, named by its
// caption, whose characters stand where the label draws them. It is read-only and has no caret
// or selection.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Asked each time: the interface may be made before the label is made the status line.
    QAccessible::Role role() const override
    {
        return label()->is_status_line() ? QAccessible::StatusBar : QAccessible::StaticText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // A name given to the widget itself wins, as it does for Qt's own widgets.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return caption();
        return QAccessibleWidget::text(type);
    }

    QString text(int start, int end) const override
    {
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        end = end < 0 ? count : std::clamp(end, start, count);
        return caption().mid(start, end - start);
    }
    int characterCount() const override { return int(caption().size()); }

    QRect characterRect(int offset) const override
    {
        QTextLayout text(caption(), label()->font());
        label()->lay_out(text);
        const QTextLine line = text.lineForTextPosition(offset);
        if (offset < 0 || offset >= characterCount() || !line.isValid())
            return {};
        const qreal left = line.cursorToX(offset), right = line.cursorToX(offset + 1);
        const QRect local = QRectF(QPointF(std::min(left, right), line.y()),
                                   QPointF(std::max(left, right), line.y() + line.height()))
                                .toAlignedRect();
        return local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = label()->mapFromGlobal(point);
        if (!label()->rect().contains(local))
            return -1;
        QTextLayout text(caption(), label()->font());
        label()->lay_out(text);
        for (int i = 0; i < text.lineCount(); ++i) {
            const QTextLine line = text.lineAt(i);
            if (local.y() < line.y() || local.y() >= line.y() + line.height())
                continue;
            // Aligned lines start and end where their characters do, not at the label's edges.
            const qreal start = line.cursorToX(line.textStart());
            const qreal end = line.cursorToX(line.textStart() + line.textLength());
            if (local.x() < std::min(start, end) || local.x() >= std::max(start, end))
                return -1;
            return line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

    // Qt's own answers never return for some captions (see accessible_text.h).
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override
    {
        return answer(piece(offset, boundary, TextSide::before), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        return answer(piece(offset, boundary, TextSide::at), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override
    {
        return answer(piece(offset, boundary, TextSide::after), start, end);
    }

    QString attributes(int, int* start, int* end) const override
    {
        // One font and one colour run through the whole caption.
        *start = 0;
        *end = characterCount();
        return {};
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    Label* label() const { return static_cast<Label*>(widget()); }
    QString caption() const { return label()->text(); }

    TextPiece piece(int offset, QAccessible::TextBoundaryType boundary, TextSide side) const
    {
        // A line read is a line as the label shows it.
        QList<int> line_starts;
        if (boundary == QAccessible::LineBoundary) {
            QTextLayout text(caption(), label()->font());
            label()->lay_out(text);
            for (int i = 0; i < text.lineCount(); ++i)
                line_starts.append(text.lineAt(i).textStart());
        }
        return text_piece(caption(), offset, boundary, side, line_starts);
    }
};

QAccessibleInterface* accessible_label(Label* label)
{
    return new AccessibleLabel(label);
}

Label::Label(QWidget* parent, const TwipsRect& place, const QString& caption, const QFont& font,
             Qt::Alignment alignment)
    : QWidget(parent), caption_(caption), alignment_(alignment)
{
    watch_presses(this);
    setGeometry(to_pixels(place));
    setFont(font);
    setAutoFillBackground(true);
}

void Label::setColours(ColourValue back, ColourValue fore)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, to_qcolor(back));
    pal.setColor(QPalette::WindowText, to_qcolor(fore));
    setPalette(pal);
}

void Label::setText(const QString& caption)
{
    if (caption == caption_)
        return;
    const QString old = std::exchange(caption_, caption);
    update();
    // What a screen reader announces a new status line from.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleTextUpdateEvent changed(this, 0, old, caption_);
    QAccessible::updateAccessibility(&changed);
}

void Label::lay_out(QTextLayout& text) const
{
    // The Japanese gothic of the design sets its full-width blank at about 0.7 em, and the
    // captions count on it: the number box and the foul box stand over runs of them with the
    // closing word still on the same line. The free substitutes set it a full em wide.
    constexpr double kBlankNarrowing = 0.30;
    const qreal blank_width = QFontMetricsF(font()).horizontalAdvance(QChar(0x3000));
    QList<QTextLayout::FormatRange> blanks;
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        if (caption_[i] != QChar(0x3000))
            continue;
        QTextCharFormat narrow;
        narrow.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        narrow.setFontLetterSpacing(-kBlankNarrowing * blank_width);
        blanks.append({int(i), 1, narrow});
    }
    text.setFormats(blanks);
    QTextOption option(alignment_ & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);

    text.beginLayout();
    qreal y = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(width());
        line.setPosition({0, y});
        y += line.height();
    }
    text.endLayout();
}

void Label::paintEvent(QPaintEvent*)
{
    QTextLayout text(caption_, font());
    lay_out(text);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    text.draw(&p, {0, 0});
}

}  // namespace ui
