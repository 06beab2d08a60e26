// The main window's controls, laid out from the design tables, wired to their handlers, and
// the window's load handler.
#include "board/form1.h"

#include "board/form1_layout.h"

#include <QApplication>
#include <QIcon>

using namespace layout;

Form1::Form1() : ui::Window(QString::fromUtf8(kCaption), kWindow)
{
    setObjectName("Form1");
    // The icon is the program's, so it is set for the whole application: every window of the
    // game, the celebration's too, carries it in its caption bar.
    QIcon icon(":/assets/icon-32.png");
    icon.addFile(":/assets/icon-16.png");
    QApplication::setWindowIcon(icon);
    make_startup_window();
    lay_out_controls();
    connect_handlers();
    // The window opens with the set button in focus, not the number box: no caret blinks at
    // an idle window, and Space, Return or keypad Enter sets the first puzzle at once.
    Command1->setFocus();
}

namespace {

QString object_name(const char* name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

ui::Label* make_label(QWidget* parent, const LabelDesign& d)
{
    auto* label = new ui::Label(parent, d.place, QString::fromUtf8(d.caption),
                                ui::font(ui::kGothic, d.points, d.style), d.alignment);
    label->setObjectName(d.name);
    if (d.own_colours)
        label->setColours(d.back, d.fore);
    return label;
}

}  // namespace

void Form1::lay_out_controls()
{
    // Labels lie beneath every other control: the number box and the foul box stand over the
    // blanks left for them in their labels.
    for (const LabelDesign& d : kDecoration)
        make_label(this, d);
    Label3 = make_label(this, kStatusLine);
    Label3->make_status_line();
    Label13 = make_label(this, kHowToPlayText);

    for (int i = 0; i < puzzles::kCellCount; ++i) {
        auto* cell = new ui::PictureBox(this, i, cell_place(i),
                                        on_diagonal(i) ? kLightGreen : ui::kDefaultBoxColour);
        cell->setObjectName(object_name("Picture1", i));
        Picture1.add(cell);
        auto* marker = new ui::PictureBox(cell, i, kMarkerPlace,
                                          on_diagonal(i) ? kPaleCyan : ui::kDefaultBoxColour);
        marker->setObjectName(object_name("Picture3", i));
        Picture3.add(marker);
    }

    // The bars come after the cells: each lies over the edges of the cells beside it.
    for (const Bar& b : kBars) {
        auto* bar = new ui::PictureBox(this, b.index, b.place, b.colour);
        bar->setObjectName(object_name(b.name, b.index));
    }

    for (int k = 0; k < 6; ++k) {
        auto* box = new ui::PictureBox(this, k, palette_place(k), kPalette[k]);
        box->setObjectName(object_name("Picture2", k));
        Picture2.add(box);
    }
    auto* selected = new ui::PictureBox(this, 9, kSelectedColourPlace, kYellow);
    selected->setObjectName(object_name("Picture2", 9));
    Picture2.add(selected);

    Text1 = new ui::TextBox(this, kNumberBox, "1", ui::font(ui::kGothic, 14.25));
    Text1->setObjectName("Text1");
    Text2 = new ui::TextBox(this, kFoulBox, "", ui::font(ui::kGothic, 11.25));
    Text2->setObjectName("Text2");
    Text3 = new ui::TextBox(this, kTimeBox, "", ui::font(ui::kGothic, 18, ui::FontStyle::bold));
    Text3->setObjectName("Text3");

    std::array<ui::PushButton*, kButtons.size()> buttons{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonDesign& d = kButtons[i];
        buttons[i] = new ui::PushButton(this, d.place, QString::fromUtf8(d.caption));
        buttons[i]->setObjectName(d.name);
        if (d.points > 0)
            buttons[i]->setFont(ui::font(ui::kGothic, d.points));
    }
    Command1 = buttons[0];
    Command2 = buttons[1];
    Command3 = buttons[2];
    Command4 = buttons[3];
    Command5 = buttons[4];
    Command6 = buttons[5];
    Command7 = buttons[6];
    Command1->setBackColor(kRed);

    // Tab runs the way the window reads: the number box, its step buttons row by row (△ ▲,
    // then ▽ ▼), the set, show-answer and how-to-play buttons, then the foul and time boxes.
    // Creation order would jump across the window.
    const std::array<QWidget*, 10> tab_order{Text1,    Command6, Command3, Command7, Command4,
                                             Command1, Command2, Command5, Text2,    Text3};
    for (std::size_t i = 1; i < tab_order.size(); ++i)
        QWidget::setTabOrder(tab_order[i - 1], tab_order[i]);

    // Laid out running at 100 ms; board_load stops it before the event loop can deliver a tick.
    Timer1 = new ui::IntervalTimer(this, 100);
    Timer1->setObjectName("Timer1");
}

void Form1::connect_handlers()
{
    connect(Command1, &ui::PushButton::Click, this, &Form1::set_puzzle);
    connect(Command2, &ui::PushButton::Click, this, &Form1::show_answer);
    connect(Command3, &ui::PushButton::Click, this, &Form1::number_up);
    connect(Command4, &ui::PushButton::Click, this, &Form1::number_down);
    connect(Command5, &ui::PushButton::Click, this, &Form1::toggle_help);
    connect(Command6, &ui::PushButton::Click, this, &Form1::number_up_ten);
    connect(Command7, &ui::PushButton::Click, this, &Form1::number_down_ten);
    for (int i = 0; i < puzzles::kCellCount; ++i)
        connect(&Picture1[i], &ui::PictureBox::Click, this, &Form1::cell_click);
    for (int k : {0, 1, 2, 3, 4, 5, 9}) {
        connect(&Picture2[k], &ui::PictureBox::MouseDown, this, &Form1::palette_press);
        connect(&Picture2[k], &ui::PictureBox::Click, this, &Form1::palette_click);
    }
    connect(Timer1, &ui::IntervalTimer::Timer, this, &Form1::tick);
}

void Form1::board_load()
{
    Timer1->setInterval(0);
    elapsed_seconds_ = -1;
    refresh_time_text();
}
