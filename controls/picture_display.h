#pragma once

#include "controls/platform.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

// A built-in picture drawn at a given size from the control's top-left corner and cut off
// at its edges; where it does not reach, the rectangle is black.
class PictureDisplay : public QWidget {
    Q_OBJECT
public:
    PictureDisplay(QWidget* parent, const TwipsRect& place, const QString& resource,
                   QSize display_size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace ui
