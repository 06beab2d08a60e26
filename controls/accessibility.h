// How a screen reader finds the game's own controls: one factory makes the accessible side of
// each of them, and each control's file makes its own.
#pragma once

class QAccessibleInterface;

namespace ui {

class Label;
class TextBox;

// Installs the factory; apply_platform_look() calls it once for the application.
void install_accessibility();

QAccessibleInterface* accessible_label(Label* label);
QAccessibleInterface* accessible_text_box(TextBox* box);

}  // namespace ui
