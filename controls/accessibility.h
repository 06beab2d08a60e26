// How a screen reader finds the game's own controls: one factory makes the accessible side of
// each of them, and each control's file makes its own.
#pragma once

class QAccessibleInterface;

namespace ui {

class Label;
class TextBox;
class Window;

// Installs the factory; apply_platform_look() calls it once for the application.
void install_accessibility();

// Each made beside its control, the window's in a file of its own.
QAccessibleInterface* accessible_label(Label* label);
QAccessibleInterface* accessible_text_box(TextBox* box);
QAccessibleInterface* accessible_window(Window* window);

}  // namespace ui
