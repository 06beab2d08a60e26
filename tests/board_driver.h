// Helpers that drive the real main window as a player does, for the tests of the play and of
// the buttons beside it: clicks at points of the window, so the press lands on whatever control
// lies under the pointer, and the stored puzzles, to know which colour each cell wants.
#pragma once

#include "board/form1.h"
#include "board/form1_layout.h"
#include "board/rules/play_rules.h"
#include "celebration/form2.h"
#include "puzzles/catalogue.h"

#include <QTest>

#include <array>
#include <memory>

namespace driver {

// The main window as the program opens it: made, loaded, then shown.
inline std::unique_ptr<Form1> open_main_window()
{
    auto form = std::make_unique<Form1>();
    form->board_load();
    form->show();
    return form;
}

constexpr ui::ColourValue kCyan = 0x00FFFF00, kYellow = 0x0000FFFF, kRed = 0x000000FF;

// The palette box that holds colour code c (1..6) of a puzzle.
constexpr int box_of(int code) { return code - 1; }

inline const puzzles::CatalogueEntry& puzzle(int number)
{
    const puzzles::CatalogueEntry& entry = puzzles::kCatalogue.at(number - 1);
    Q_ASSERT(entry.number == number);
    return entry;
}
inline int solution_code(int number, int cell) { return puzzle(number).solution[cell] - '0'; }
inline bool is_given(int number, int cell) { return puzzle(number).givens[cell] != '0'; }

// The first cell of the puzzle that is blank and whose solution is (or is not) the code.
inline int blank_cell(int number, int code, bool wanted = true)
{
    for (int i = 0; i < puzzles::kCellCount; ++i)
        if (!is_given(number, i) && (solution_code(number, i) == code) == wanted)
            return i;
    return -1;
}
inline int given_cell(int number)
{
    for (int i = 0; i < puzzles::kCellCount; ++i)
        if (is_given(number, i))
            return i;
    return -1;
}

// Everything the play could change, to show what a click or a press left alone.
struct GameState {
    std::array<ui::ColourValue, puzzles::kCellCount> cells, markers;
    std::array<bool, puzzles::kCellCount> markers_shown;
    ui::ColourValue selected_colour;
    int interval, fouls, elapsed;
    QString foul_box, time_box, status, time_text, number_box;
    bool help_shown;
    QString help_caption;
    bool celebration_exists;
    bool operator==(const GameState&) const = default;
};

inline GameState state_of(const Form1& f)
{
    GameState s{};
    for (int i = 0; i < puzzles::kCellCount; ++i) {
        s.cells[i] = f.Picture1[i].BackColor();
        s.markers[i] = f.Picture3[i].BackColor();
        s.markers_shown[i] = !f.Picture3[i].isHidden();
    }
    s.selected_colour = f.Picture2[rules::kSelectedColourWindow].BackColor();
    s.interval = f.Timer1->Interval();
    s.fouls = f.fouls();
    s.elapsed = f.elapsed_seconds();
    s.foul_box = f.Text2->text();
    s.time_box = f.Text3->text();
    s.status = f.Label3->text();
    s.time_text = f.time_text();
    s.number_box = f.Text1->text();
    s.help_shown = !f.Label13->isHidden();
    s.help_caption = f.Command5->text();
    s.celebration_exists = f.celebration().window() != nullptr;
    return s;
}

inline QString solve_message(const QString& time)
{
    return QString::fromUtf8(rules::kSolvedBefore) + time + QString::fromUtf8(rules::kSolvedAfter);
}

// Puts the number in the number box and presses the set button.
inline void set(Form1& f, int number)
{
    f.Text1->setText(QString::number(number));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
}

// The point of the window under a point of one of its controls.
inline QPoint window_point(const Form1& f, const QWidget& control, QPoint local)
{
    return control.mapTo(&f, local);
}

// A full click through the window, as the pointer gives it: the window finds the control.
inline void click_at(Form1& f, const QWidget& control, QPoint local)
{
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, window_point(f, control, local));
}
inline void click(Form1& f, const QWidget& control)
{
    click_at(f, control, control.rect().center());
}

// The part of a cell around its marker, left of it, halfway down.
inline QPoint rim_of(const Form1& f, int cell)
{
    const QRect marker = f.Picture3[cell].geometry();
    return {marker.left() / 2, marker.center().y()};
}
inline void click_rim(Form1& f, int cell) { click_at(f, f.Picture1[cell], rim_of(f, cell)); }

// Chooses palette box k and clicks cell i, both with real clicks.
inline void place(Form1& f, int box, int cell)
{
    click(f, f.Picture2[box]);
    click(f, f.Picture1[cell]);
}

// The same through the handlers, for reaching a board state without the event loop: no
// timer event can come between these calls.
inline void place_directly(Form1& f, int box, int cell)
{
    f.palette_press(box, ui::PictureBox::left_button, 0, 0, 0);
    f.palette_click(box);
    f.cell_click(cell);
}

// Fills every blank cell of the puzzle on the board but the last with its solution, directly.
// Returns the last blank cell.
inline int fill_all_but_last(Form1& f, int number)
{
    int last = -1;
    for (int i = 0; i < puzzles::kCellCount; ++i) {
        if (is_given(number, i))
            continue;
        if (last >= 0)
            place_directly(f, box_of(solution_code(number, last)), last);
        last = i;
    }
    return last;
}

inline void ticks(Form1& f, int seconds)
{
    for (int s = 0; s < seconds; ++s)
        f.tick();
}

}  // namespace driver
