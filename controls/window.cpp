// The top-level window: placed by its outer rectangle, shown in front, closed.
#include "controls/window.h"

#include "controls/press_watch.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace ui {

Window::Window(const QString& caption, const TwipsRect& outer,
               std::optional<ColourValue> background)
{
    watch_presses(this);
    setWindowTitle(caption);
    if (background) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, to_qcolor(*background));
        setPalette(pal);
    }
    setAutoFillBackground(true);
    const QRect r = to_pixels(outer);
    outer_size_ = r.size();
    move(r.topLeft());
    resize(outer_size_);
}

bool Window::event(QEvent* event)
{
    // Read before the base class runs: a deferred delete ends this window inside it.
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
        fit_frame();
    return handled;
}

void Window::fit_frame()
{
    // The window manager's frame is known only once the window is on the screen: shrink the
    // inner area then, once, so that frame and inner area together keep the outer size.
    if (frame_fitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isValid() && !frame.isNull()) {
        frame_fitted_ = true;
        resize(outer_size_ - frame);
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
    if (startup_)
        QCoreApplication::quit();
}

void Window::show_in_front()
{
    // A window that comes up minimised is never seen.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

}  // namespace ui
