#pragma once

#include "controls/platform.h"

#include <QPushButton>

#include <optional>

namespace ui {

// A push button that Return and keypad Enter press as well as Space, as on any desktop.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const TwipsRect& place, const QString& caption);
    // A button with a back colour has its face painted solid in exactly that colour.
    void setBackColor(ColourValue value);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ColourValue> back_color_;
};

}  // namespace ui
