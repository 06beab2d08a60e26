#pragma once

#include "controls/platform.h"

#include <QWidget>

#include <optional>

namespace ui {

// A top-level window placed and sized by its outer rectangle, frame included, in twips.
class Window : public QWidget {
    Q_OBJECT
public:
    // Without a background colour the window takes the platform's own.
    Window(const QString& caption, const TwipsRect& outer,
           std::optional<ColourValue> background = std::nullopt);
    // Closing the start-up window ends the program, whatever other windows are open.
    void make_startup_window() { startup_ = true; }
    // Shows the window, or brings it to the front when it is shown already; a minimised
    // window comes back to its normal state.
    void show_in_front();

signals:
    // The window has been closed, by its close box or otherwise. A window that is destroyed
    // on close is still there until the event loop comes round to delete it.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fit_frame();

    QSize outer_size_;
    bool frame_fitted_ = false;
    bool startup_ = false;
};

}  // namespace ui
