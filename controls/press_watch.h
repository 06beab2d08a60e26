// Which control took the press before the latest one. Qt reports a press close in time and
// place to the one before as a double-click of the control under it, even when the press
// before went to another control; a control asks here whether it really was its own.
#pragma once

class QWidget;

namespace ui {

// Every control of the game calls this once, as it is made.
void watch_presses(QWidget* control);

// Whether the press before the latest one went to this control.
bool pressed_before_latest(const QWidget* control);

}  // namespace ui
