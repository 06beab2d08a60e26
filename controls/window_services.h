// The window services both windows are built on: colour values, twips, picture boxes,
// labels, text boxes, buttons, the interval timer, picture display, fonts and the beep.
// This is the only code that knows how a Qt widget becomes one of the game's controls.
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QApplication;
class QTextLayout;

namespace ui {

// ---- Colours --------------------------------------------------------------------------------

// A colour as the controls hold it: 0x00BBGGRR, red in the low byte.
using ColourValue = std::uint32_t;

// The colour a picture box has when it names none. It stands for the system's face colour,
// so as a value it can never equal any real colour such as the blank grey, whatever shade it
// is drawn in.
inline constexpr ColourValue kDefaultBoxColour = 0x8000000F;

QColor to_qcolor(ColourValue value);

// ---- Places and sizes -----------------------------------------------------------------------

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

struct TwipsRect {
    int left, top, width, height;
};

QRect to_pixels(const TwipsRect& r);

// ---- Fonts ----------------------------------------------------------------------------------

inline constexpr char kGothic[] = "ＭＳ Ｐゴシック";
inline constexpr char kPop[] = "富士ポップ";
inline constexpr char kPopProportional[] = "富士ポップＰ";

enum class FontStyle { regular, bold, italic };

// The named font at the size given in points. The name is kept, so a machine that has the
// font uses it; elsewhere the substitutes installed by apply_platform_look() stand in.
QFont font(const char* family, double points, FontStyle style = FontStyle::regular);

// Style, palette, default font and font substitutes that every window of the game expects.
void apply_platform_look(QApplication& app);

// ---- The beep -------------------------------------------------------------------------------

// One short system sound; returns at once.
void beep();
// How many times beep() has run since the program started: what tests observe.
int beep_count();

// ---- Controls -------------------------------------------------------------------------------

// A filled rectangle inside a thin sunken border, which may hold child controls. It takes
// every mouse press over it, so a press never falls through to the control that holds it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, int index, const TwipsRect& place,
               ColourValue back_color = kDefaultBoxColour);

    ColourValue BackColor() const { return back_color_; }
    void setBackColor(ColourValue value);

    int index() const { return index_; }

    // The inner area, inside the border, where child controls are placed.
    QPoint inner_origin() const { return {kBorder, kBorder}; }

    // Mouse codes as MouseDown reports them: button 1 primary, 2 secondary, 4 middle; shift 1,
    // ctrl 2, alt 4 added together.
    enum Button : std::int16_t { left_button = 1, right_button = 2, middle_button = 4 };

signals:
    void MouseDown(int index, int button, int shift, float x_twips, float y_twips);
    // A press and a release of the primary button over this same control.
    void Click(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report_press(QMouseEvent* event);

    static constexpr int kBorder = 1;
    int index_;
    ColourValue back_color_;
    bool primary_down_ = false;  // a primary press began here and has not been released
};

// A borderless caption wrapped within its width, on its own background. A screen reader finds
// it as static text whose name and text are the caption, and hears each change of caption.
class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const TwipsRect& place, const QString& caption, const QFont& font,
          Qt::Alignment alignment = Qt::AlignLeft);
    // Without a call the label shows the window's own colours.
    void setColours(ColourValue back, ColourValue fore);

    QString text() const { return caption_; }
    void setText(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class AccessibleLabel;
    // Lays the caption out in lines as it is drawn, so that where a screen reader places each
    // character is where it is painted.
    void lay_out(QTextLayout& text) const;

    QString caption_;
    Qt::Alignment alignment_;
};

// A single-line box the player may type into; the game reads and writes its text whole.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const TwipsRect& place, const QString& text, const QFont& font);
};

// A push button that Return and keypad Enter press as well as Space, as on any desktop.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const TwipsRect& place, const QString& caption);
    // A button with a back colour has its face painted solid in exactly that colour.
    void setBackColor(ColourValue value);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<ColourValue> back_color_;
};

// An interval timer: Interval 0 stops it, above 0 runs it with a Timer event each interval.
// Setting an interval restarts the period, so the first event comes a whole interval later.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent, int interval_ms = 0);
    int Interval() const { return interval_; }
    void setInterval(int ms);

signals:
    void Timer();

private:
    QTimer timer_;
    int interval_ = 0;
};

// A built-in picture drawn at a given size from the control's top-left corner and cut off
// at its edges; where it does not reach, the rectangle is black.
class PictureDisplay : public QWidget {
    Q_OBJECT
public:
    PictureDisplay(QWidget* parent, const TwipsRect& place, const QString& resource,
                   QSize display_size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Controls of one name addressed by index; indices may leave gaps.
template <class Control, int Size>
class ControlArray {
public:
    Control& operator[](int index) const { return *members_.at(index); }
    bool exists(int index) const { return index >= 0 && index < Size && members_[index]; }
    void add(Control* control) { members_.at(control->index()) = control; }
    static constexpr int capacity() { return Size; }

private:
    std::array<Control*, Size> members_{};
};

// ---- Windows --------------------------------------------------------------------------------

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
