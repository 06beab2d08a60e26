#pragma once

#include "controls/platform.h"

#include <QLineEdit>

namespace ui {

// A single-line box the player may type into; the game reads and writes its text whole. A
// screen reader finds it as editable text, read and edited as Qt's own line edits are.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const TwipsRect& place, const QString& text, const QFont& font);

private:
    friend class AccessibleTextBox;
};

}  // namespace ui
