// A top-level window's accessible side: a window named by its caption.
#include "controls/accessibility.h"
#include "controls/window.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

// A top-level window as a screen reader finds it: a window (a frame over AT-SPI) named by its
// caption. Qt's own interface for a plain widget makes it a client area ("filler"), and a
// screen reader then finds no window above the focus to read the title or status bar of.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(Window* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text type) const override
    {
        // The caption, minimised or not; a name given to the widget itself wins.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(type);
    }
};

}  // namespace

QAccessibleInterface* accessible_window(Window* window)
{
    return new AccessibleWindow(window);
}

}  // namespace ui
