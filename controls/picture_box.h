#pragma once

#include "controls/platform.h"

#include <QWidget>

#include <cstdint>

namespace ui {

// A filled rectangle inside a thin sunken border, which may hold child controls. It takes
// every mouse press over it, so a press never falls through to the control that holds it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, int index, const TwipsRect& place,
               ColourValue back_color = kDefaultBoxColour);

    ColourValue BackColor() const { return back_color_; }
    void setBackColor(ColourValue value);

    int index() const { return index_; }

    // The inner area, inside the border, where child controls are placed.
    QPoint inner_origin() const { return {kBorder, kBorder}; }

    // Mouse codes as MouseDown reports them: button 1 primary, 2 secondary, 4 middle; shift 1,
    // ctrl 2, alt 4 added together.
    enum Button : std::int16_t { left_button = 1, right_button = 2, middle_button = 4 };

signals:
    void MouseDown(int index, int button, int shift, float x_twips, float y_twips);
    // A press and a release of the primary button over this same control.
    void Click(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report_press(QMouseEvent* event);

    static constexpr int kBorder = 1;
    int index_;
    ColourValue back_color_;
    bool primary_down_ = false;  // a primary press began here and has not been released
};

}  // namespace ui
