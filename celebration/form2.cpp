// The celebration window and its two handlers.
#include "celebration/form2.h"

namespace {

constexpr ui::ColourValue kBlack = 0x00000000;
constexpr ui::ColourValue kRed = 0x000000FF;
constexpr ui::TwipsRect kWindow{1845, 2580, 9420, 9795};

}  // namespace

Form2::Form2() : ui::Window(QString::fromUtf8("正解ユピタの祝福"), kWindow, kBlack)
{
    setObjectName("Form2");
    // The close box destroys the window; the next celebration makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    // Created bottom first, so each control lies over the ones made before it.
    Label1 = new ui::Label(this, {1200, 8400, 4695, 615}, QString::fromUtf8("正　解　で　す　！　"),
                           ui::font(ui::kPopProportional, 26.25));
    Label1->setObjectName("Label1");
    Label1->setColours(kBlack, kRed);

    OLE1 = new ui::PictureDisplay(this, {120, 120, 9255, 8055}, ":/assets/aquarium.jpg", {626, 532});
    OLE1->setObjectName("OLE1");

    OLE2 = new ui::PictureDisplay(this, {240, 240, 9015, 7695}, ":/assets/goddesses.jpg", {595, 507});
    OLE2->setObjectName("OLE2");

    Command1 = new ui::PushButton(this, {6720, 8400, 1575, 615}, QString::fromUtf8("戻る"));
    Command1->setObjectName("Command1");
    Command1->setFont(ui::font(ui::kPop, 18));
    connect(Command1, &ui::PushButton::Click, this, &Form2::celebration_back);

    // The back button is the one control that takes the focus.
    setFocusProxy(Command1);
}

void Form2::celebration_load()
{
    OLE2->setVisible(true);
}

void Form2::celebration_back()
{
    setVisible(false);
}
