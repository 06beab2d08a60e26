// The window services on Qt: how each of the game's controls is made of a Qt widget.
#include "controls/window_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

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

    // Fusion draws a button in its palette colour on every desktop, so the red set button stays
    // red; its own light palette keeps the design's colours readable under a dark theme.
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
    event->accept();
    if (event->button() == Qt::LeftButton)
        primary_down_ = true;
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

Label::Label(QWidget* parent, const TwipsRect& place, const QString& caption, const QFont& font,
             Qt::Alignment alignment)
    : QWidget(parent), caption_(caption), alignment_(alignment)
{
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
    caption_ = caption;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    // The Japanese gothic of the design sets its full-width blank at about 0.7 em, and the
    // captions count on it: the number box and the foul box stand over runs of them with the
    // closing word still on the same line. The free substitutes set it a full em wide.
    constexpr double kBlankNarrowing = 0.30;
    QTextLayout text(caption_, font());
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
    QPalette pal = palette();
    pal.setColor(QPalette::Button, to_qcolor(value));
    setPalette(pal);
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
    show();
    raise();
    activateWindow();
}

}  // namespace ui
