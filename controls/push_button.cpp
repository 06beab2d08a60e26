#include "controls/push_button.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

PushButton::PushButton(QWidget* parent, const TwipsRect& place, const QString& caption)
    : QPushButton(caption, parent)
{
    setGeometry(to_pixels(place));
    connect(this, &QPushButton::clicked, this, &PushButton::Click);
}

void PushButton::setBackColor(ColourValue value)
{
    back_color_ = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, to_qcolor(value));
    setPalette(pal);
    update();
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // Qt's buttons take Return only inside dialogs; a desktop user presses it on any button.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == 0) {
        event->accept();
        // One press of the key, one press of the button: a held key repeats, as Space does,
        // and those repeats do nothing.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {
// The focus mark stands inside the button's two-pixel edges, a little clear of them.
constexpr int kFocusInset = 4;
// How much lighter and darker than the face the edges are drawn, in percent.
constexpr int kEdgeShade = 150;
}  // namespace

void PushButton::paintEvent(QPaintEvent* event)
{
    // A style shades the face of a button in its own way (Fusion in a gradient); a button of
    // the game's own colour is drawn here instead, so that the colour shows exactly.
    if (!back_color_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QColor face = to_qcolor(*back_color_);
    // A solid face inside a dark outline and an edge of lighter and darker shades of the
    // face: raised, or sunken with the caption moved while the button is pressed.
    QRect r = rect();
    p.fillRect(r, face);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    const QColor light = face.lighter(kEdgeShade), dark = face.darker(kEdgeShade);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (down)
        option.rect.translate(1, 1);
    p.drawControl(QStyle::CE_PushButtonLabel, option);
    // The style's own focus frame tints the whole face, so the mark is a dotted line in the
    // caption's colour instead, shown when the style would show its own.
    if ((option.state & QStyle::State_HasFocus) &&
        (option.state & QStyle::State_KeyboardFocusChange)) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

}  // namespace ui
