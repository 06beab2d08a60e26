// What every control shares: colour values, twips, fonts and the platform look, the beep.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <cstdint>

class QApplication;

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

}  // namespace ui
