// The picture display: a built-in picture drawn at its size over black.
#include "controls/picture_display.h"

#include "controls/press_watch.h"

#include <QPainter>

namespace ui {

PictureDisplay::PictureDisplay(QWidget* parent, const TwipsRect& place, const QString& resource,
                               QSize display_size)
    : QWidget(parent)
{
    watch_presses(this);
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

}  // namespace ui
