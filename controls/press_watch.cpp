// The press watcher: one event filter on every control, noting where each press went.
#include "controls/press_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Watches each control on its own rather than the whole application, so that nothing of the
// game runs among the application's event filters.
class PressWatcher : public QObject {
public:
    using QObject::QObject;

    const QWidget* before_latest() const { return before_latest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Only the first delivery is spontaneous: a press that a control leaves goes on to
        // the control that holds it as a copy that is not.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            event->spontaneous()) {
            before_latest_ = latest_;
            latest_ = static_cast<QWidget*>(watched);
        }
        return false;
    }

private:
    QPointer<QWidget> latest_, before_latest_;
};

// One watcher for the application, made with the first control and ended with the
// application.
QPointer<PressWatcher> watcher;

}  // namespace

void watch_presses(QWidget* control)
{
    if (!watcher && QCoreApplication::instance())
        watcher = new PressWatcher(QCoreApplication::instance());
    if (watcher)
        control->installEventFilter(watcher);
}

bool pressed_before_latest(const QWidget* control)
{
    return watcher && watcher->before_latest() == control;
}

}  // namespace ui
