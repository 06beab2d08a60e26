#include "controls/text_box.h"

namespace ui {

TextBox::TextBox(QWidget* parent, const TwipsRect& place, const QString& text, const QFont& font)
    : QLineEdit(text, parent)
{
    setGeometry(to_pixels(place));
    setFont(font);
    setAlignment(Qt::AlignCenter);
}

}  // namespace ui
