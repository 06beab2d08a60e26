#include "controls/accessibility.h"

#include "controls/label.h"
#include "controls/text_box.h"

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
    return nullptr;
}

}  // namespace

void install_accessibility()
{
    QAccessible::installFactory(game_interface);
}

}  // namespace ui
