// Colours, places, fonts, the platform look and the beep on Qt.
#include "controls/platform.h"

#include "controls/accessibility.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

QColor to_qcolor(ColourValue value)
{
    if (value == kDefaultBoxColour)
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QRect to_pixels(const TwipsRect& r)
{
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

// ---- Fonts ----------------------------------------------------------------------------------

namespace {

// Whether the gothic, or a substitute for it, is installed. Every character of the main
// window's texts is in it, so its text needs no font merging: without it Qt would look up, for
// each writing system in a text and each style, a list of other fonts to fall back on, and
// that sorting of every font on the machine is the largest single cost of the first paint.
// Where no such font is installed, merging stays on so that the text still shows.
bool gothic_installed = false;

}  // namespace

QFont font(const char* family, double points, FontStyle style)
{
    QFont f(QString::fromUtf8(family));
    // Sized in pixels through twips, so text keeps its proportion to the twips layout on any
    // screen.
    f.setPixelSize(int(std::lround(points * kTwipsPerPoint / kTwipsPerPixel)));
    f.setBold(style == FontStyle::bold);
    f.setItalic(style == FontStyle::italic);
    if (gothic_installed && std::strcmp(family, kGothic) == 0)
        f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void apply_platform_look(QApplication& app)
{
    // Free fonts of the same metrics and spirit, used where the named ones are missing.
    const QStringList gothic_substitutes{"IPAPGothic", "IPA Pゴシック"};
    QFont::insertSubstitutions(QString::fromUtf8(kGothic), gothic_substitutes);
    // Read from the list of installed families: asking for each name alone would have
    // fontconfig resolve it as an alias, which costs more than the merging it would spare.
    const QStringList installed = QFontDatabase::families();
    gothic_installed = installed.contains(QString::fromUtf8(kGothic)) ||
                       std::any_of(gothic_substitutes.begin(), gothic_substitutes.end(),
                                   [&](const QString& f) { return installed.contains(f); });
    const QStringList pop{"MotoyaLMaru", "IPAPGothic"};
    QFont::insertSubstitutions(QString::fromUtf8(kPop), pop);
    QFont::insertSubstitutions(QString::fromUtf8(kPopProportional), pop);

    // Fusion looks the same on every desktop, and its own light palette keeps the design's
    // colours readable under a dark theme.
    // Where Fusion is the platform's default already (any desktop without a Qt theme of its
    // own), the style the application has is kept rather than a second one made.
    if (app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        app.setStyle(QStyleFactory::create("Fusion"));
    app.setPalette(app.style()->standardPalette());
    app.setFont(font(kGothic, 9));
    install_accessibility();
}

// ---- The beep -------------------------------------------------------------------------------

namespace {
int beeps = 0;
}

void beep()
{
    ++beeps;
    QApplication::beep();
}

int beep_count()
{
    return beeps;
}

}  // namespace ui
