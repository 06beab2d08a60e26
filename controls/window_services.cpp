// The window services on Qt: how each of the game's controls is made of a Qt widget.
#include "controls/window_services.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace ui {

QColor to_qcolor(ColourValue value)
{
    if (value == kDefaultBoxColour)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QRect to_pixels(const TwipsRect& r)
{
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

// ---- Fonts ----------------------------------------------------------------------------------

namespace {

// Whether the gothic, or a substitute for it, is installed. Every character of the main
// window's texts is in it, so its text needs no font merging: without it Qt would look up, for
// each writing system in a text and each style, a list of other fonts to fall back on, and
// that sorting of every font on the machine is the largest single cost of the first paint.
// Where no such font is installed, merging stays on so that the text still shows.
bool gothic_installed = false;

}  // namespace

QFont font(const char* family, double points, FontStyle style)
{
    QFont f(QString::fromUtf8(family));
    // Sized in pixels through twips, so text keeps its proportion to the twips layout on any
    // screen.
    f.setPixelSize(int(std::lround(points * kTwipsPerPoint / kTwipsPerPixel)));
    f.setBold(style == FontStyle::bold);
    f.setItalic(style == FontStyle::italic);
    if (gothic_installed && std::strcmp(family, kGothic) == 0)
        f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void apply_platform_look(QApplication& app)
{
    // Free fonts of the same metrics and spirit, used where the named ones are missing.
    const QStringList gothic_substitutes{"IPAPGothic", "IPA Pゴシック"};
    QFont::insertSubstitutions(QString::fromUtf8(kGothic), gothic_substitutes);
    // Read from the list of installed families: asking for each name alone would have
    // fontconfig resolve it as an alias, which costs more than the merging it would spare.
    const QStringList installed = QFontDatabase::families();
    gothic_installed = installed.contains(QString::fromUtf8(kGothic)) ||
                       std::any_of(gothic_substitutes.begin(), gothic_substitutes.end(),
                                   [&](const QString& f) { return installed.contains(f); });
    const QStringList pop{"MotoyaLMaru", "IPAPGothic"};
    QFont::insertSubstitutions(QString::fromUtf8(kPop), pop);
    QFont::insertSubstitutions(QString::fromUtf8(kPopProportional), pop);

    // Fusion looks the same on every desktop, and its own light palette keeps the design's
    // colours readable under a dark theme.
    // Where Fusion is the platform's default already (any desktop without a Qt theme of its
    // own), the style the application has is kept rather than a second one made.
    if (app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        app.setStyle(QStyleFactory::create("Fusion"));
    app.setPalette(app.style()->standardPalette());
    app.setFont(font(kGothic, 9));
}

// ---- The beep -------------------------------------------------------------------------------

namespace {
int beeps = 0;
}

void beep()
{
    ++beeps;
    QApplication::beep();
}

int beep_count()
{
    return beeps;
}

// ---- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent, int index, const TwipsRect& place, ColourValue back_color)
    : QWidget(parent), index_(index), back_color_(back_color)
{
    QRect r = to_pixels(place);
    if (auto* holder = qobject_cast<PictureBox*>(parent))
        r.translate(holder->inner_origin());
    setGeometry(r);
}

void PictureBox::setBackColor(ColourValue value)
{
    if (value == back_color_)
        return;
    back_color_ = value;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, to_qcolor(back_color_));
    // The thin sunken border: shadow above and left, light below and right.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

namespace {
int button_code(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return PictureBox::left_button;
    case Qt::RightButton: return PictureBox::right_button;
    case Qt::MiddleButton: return PictureBox::middle_button;
    default: return 0;
    }
}

int shift_code(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        primary_down_ = true;
    report_press(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The window system reports the second press of a double-click as the double-click
    // itself. It is a press like any other, but the game has no double-click handler, so its
    // release is no second Click: a double-click places a colour once and costs no foul.
    report_press(event);
}

void PictureBox::report_press(QMouseEvent* event)
{
    event->accept();
    const QPointF at = event->position() * kTwipsPerPixel;
    emit MouseDown(index_, button_code(event->button()), shift_code(event->modifiers()),
                   float(at.x()), float(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !primary_down_)
        return;
    primary_down_ = false;
    // Qt sends the release to the control that took the press, wherever the pointer is now.
    if (rect().contains(event->position().toPoint()))
        emit Click(index_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

// ---- Label, TextBox, PushButton -------------------------------------------------------------

// A label as a screen reader reads it: static text, named by its caption, whose characters
// stand where the label draws them. It is read-only and has no caret or selection.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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
};

namespace {

QAccessibleInterface* label_interface(const QString& class_name, QObject* object)
{
    auto* label = qobject_cast<Label*>(object);
    if (label && class_name == QLatin1String(Label::staticMetaObject.className()))
        return new AccessibleLabel(label);
    return nullptr;
}

}  // namespace

Label::Label(QWidget* parent, const TwipsRect& place, const QString& caption, const QFont& font,
             Qt::Alignment alignment)
    : QWidget(parent), caption_(caption), alignment_(alignment)
{
    // Qt keeps a factory once however often it is installed, and forgets it with the
    // application, so each label installs it anew.
    QAccessible::installFactory(label_interface);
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

TextBox::TextBox(QWidget* parent, const TwipsRect& place, const QString& text, const QFont& font)
    : QLineEdit(text, parent)
{
    setGeometry(to_pixels(place));
    setFont(font);
    setAlignment(Qt::AlignCenter);
}

PushButton::PushButton(QWidget* parent, const TwipsRect& place, const QString& caption)
    : QPushButton(caption, parent)
{
    setGeometry(to_pixels(place));
    connect(this, &QPushButton::clicked, this, &PushButton::Click);
}

void PushButton::setBackColor(ColourValue value)
{
    back_color_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, to_qcolor(value));
    setPalette(pal);
    update();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // Qt's buttons take Return only inside dialogs; a desktop user presses it on any button.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == 0) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {
// The focus mark stands inside the button's two-pixel edges, a little clear of them.
constexpr int kFocusInset = 4;
// How much lighter and darker than the face the edges are drawn, in percent.
constexpr int kEdgeShade = 150;
}  // namespace

void PushButton::paintEvent(QPaintEvent* event)
{
    // A style shades the face of a button in its own way (Fusion in a gradient); a button of
    // the game's own colour is drawn here instead, so that the colour shows exactly.
    if (!back_color_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QColor face = to_qcolor(*back_color_);
    // A solid face inside a dark outline and an edge of lighter and darker shades of the
    // face: raised, or sunken with the caption moved while the button is pressed.
    QRect r = rect();
    p.fillRect(r, face);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    const QColor light = face.lighter(kEdgeShade), dark = face.darker(kEdgeShade);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (down)
        option.rect.translate(1, 1);
    p.drawControl(QStyle::CE_PushButtonLabel, option);
    // The style's own focus frame tints the whole face, so the mark is a dotted line in the
    // caption's colour instead, shown when the style would show its own.
    if ((option.state & QStyle::State_HasFocus) &&
        (option.state & QStyle::State_KeyboardFocusChange)) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

// ---- IntervalTimer --------------------------------------------------------------------------

IntervalTimer::IntervalTimer(QObject* parent, int interval_ms) : QObject(parent)
{
    // Precise, so that a running clock does not drift against the player's own sense of time.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::Timer);
    setInterval(interval_ms);
}

void IntervalTimer::setInterval(int ms)
{
    interval_ = ms;
    if (ms > 0)
        timer_.start(ms);
    else
        timer_.stop();
}

// ---- PictureDisplay -------------------------------------------------------------------------

PictureDisplay::PictureDisplay(QWidget* parent, const TwipsRect& place, const QString& resource,
                               QSize display_size)
    : QWidget(parent)
{
    setGeometry(to_pixels(place));
    QPixmap image(resource);
    picture_ = image.size() == display_size
                   ? image
                   : image.scaled(display_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The part of the rectangle that the picture leaves free is black.
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, picture_);
}

// ---- Window ---------------------------------------------------------------------------------

Window::Window(const QString& caption, const TwipsRect& outer,
               std::optional<ColourValue> background)
{
    setWindowTitle(caption);
    if (background) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, to_qcolor(*background));
        setPalette(pal);
    }
    setAutoFillBackground(true);
    const QRect r = to_pixels(outer);
    outer_size_ = r.size();
    move(r.topLeft());
    resize(outer_size_);
}

bool Window::event(QEvent* event)
{
    // Read before the base class runs: a deferred delete ends this window inside it.
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
        fit_frame();
    return handled;
}

void Window::fit_frame()
{
    // The window manager's frame is known only once the window is on the screen: shrink the
    // inner area then, once, so that frame and inner area together keep the outer size.
    if (frame_fitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isValid() && !frame.isNull()) {
        frame_fitted_ = true;
        resize(outer_size_ - frame);
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (startup_)
        QCoreApplication::quit();
}

void Window::show_in_front()
{
    // A window that comes up minimised is never seen.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

}  // namespace ui
