// The one accessibility factory: each of the game's controls to its accessible side.
#include "controls/accessibility.h"

#include "controls/label.h"
#include "controls/text_box.h"
#include "controls/window.h"

#include <QAccessible>

namespace ui {

namespace {

QAccessibleInterface* game_interface(const QString& class_name, QObject* object)
{
    // Only the class itself: a subclass of a control may have an interface of its own.
    if (class_name == QLatin1String(Label::staticMetaObject.className()))
        return accessible_label(static_cast<Label*>(object));
    if (class_name == QLatin1String(TextBox::staticMetaObject.className()))
        return accessible_text_box(static_cast<TextBox*>(object));
    // Asked class by class up from the most derived, so every window of the game gets it.
    if (class_name == QLatin1String(Window::staticMetaObject.className()))
        if (auto* window = qobject_cast<Window*>(object))
            return accessible_window(window);
    return nullptr;
}

}  // namespace

void install_accessibility()
{
    QAccessible::installFactory(game_interface);
}

}  // namespace ui
