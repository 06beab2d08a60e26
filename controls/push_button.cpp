// The push button: Return and keypad Enter, and a face painted in its own back colour.
#include "controls/push_button.h"

#include "controls/press_watch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ui {

PushButton::PushButton(QWidget* parent, const TwipsRect& place, const QString& caption)
    : QPushButton(caption, parent)
{
    watch_presses(this);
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
        // One press of the key, one press of the button: a held key repeats, as Space does,
        // and those repeats do nothing.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

// How much lighter and darker than the face the edges are drawn, in percent.
constexpr int kEdgeShade = 150;

// A rectangle's frame of the given width: the top and left sides in one colour, then the
// bottom and right sides in another, over the corners they share with the first two.
void fill_frame(QPainter& p, const QRect& r, int width, const QColor& top_left,
                const QColor& bottom_right)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), top_left);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), top_left);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - width, r.width(), width), bottom_right);
    p.fillRect(QRect(r.right() + 1 - width, r.top(), width, r.height()), bottom_right);
}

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
    // The style marks the focus, once the keyboard has moved it, by drawing the button's
    // outline in its focus colour (Fusion's: the highlight darkened by 1.25); so does this one.
    const bool focus_shown = (option.state & QStyle::State_HasFocus) &&
                             (option.state & QStyle::State_KeyboardFocusChange);
    const QColor face = to_qcolor(*back_color_);
    const QColor outline = focus_shown ? palette().color(QPalette::Highlight).darker(125)
                                       : palette().color(QPalette::Shadow);
    const QColor light = face.lighter(kEdgeShade), dark = face.darker(kEdgeShade);

    // A solid face inside an outline and an edge of lighter and darker shades of the face,
    // raised, or sunken while the button is pressed. They are laid on whole device pixels:
    // lines a logical pixel wide fall across device pixels at 150 % and off the right and
    // bottom at 200 %.
    p.save();
    const qreal ratio = devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
    const QRect r(0, 0, qRound(width() * ratio), qRound(height() * ratio));
    const int line = std::max(1, qRound(ratio));
    p.fillRect(r, face);
    fill_frame(p, r, line, outline, outline);
    fill_frame(p, r.adjusted(line, line, -line, -line), line, down ? dark : light,
               down ? light : dark);
    p.restore();

    // The caption moves by one pixel while pressed: the style's label moves it by the style's
    // own shift where it has one (Fusion has none), else it is moved here.
    if (down && style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this) == 0 &&
        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this) == 0)
        option.rect.translate(1, 1);
    p.drawControl(QStyle::CE_PushButtonLabel, option);
}

}  // namespace ui
