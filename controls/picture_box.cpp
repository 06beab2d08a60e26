// The picture box: its fill and border, and mouse presses turned into MouseDown and Click.
#include "controls/picture_box.h"

#include "controls/press_watch.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent, int index, const TwipsRect& place, ColourValue back_color)
    : QWidget(parent), index_(index), back_color_(back_color)
{
    QRect r = to_pixels(place);
    if (auto* holder = qobject_cast<PictureBox*>(parent))
        r.translate(holder->inner_origin());
    setGeometry(r);
    watch_presses(this);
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
    // A press that Qt calls a double-click is one only when the press before it was on this
    // same control; after a press anywhere else it is an ordinary press, with its Click.
    if (!pressed_before_latest(this)) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double-click is a press like any other, but the game has no
    // double-click handler, so its release is no second Click: a double-click places a colour
    // once and costs no foul.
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

}  // namespace ui
