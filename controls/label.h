#pragma once

#include "controls/platform.h"

#include <QWidget>

class QTextLayout;

namespace ui {

// A borderless caption wrapped within its width, on its own background. A screen reader finds
// it as static text whose name and text are the caption, and hears each change of caption.
// The window's status line stands there as the window's status bar instead.
class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const TwipsRect& place, const QString& caption, const QFont& font,
          Qt::Alignment alignment = Qt::AlignLeft);
    // Without a call the label shows the window's own colours.
    void setColours(ColourValue back, ColourValue fore);

    QString text() const { return caption_; }
    void setText(const QString& caption);

    // Makes the label its window's status line.
    void make_status_line() { status_line_ = true; }
    bool is_status_line() const { return status_line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class AccessibleLabel;
    // Lays the caption out in lines as it is drawn, so that where a screen reader places each
    // character is where it is painted.
    void lay_out(QTextLayout& text) const;

    QString caption_;
    Qt::Alignment alignment_;
    bool status_line_ = false;
};

}  // namespace ui
