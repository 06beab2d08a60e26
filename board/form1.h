// The main window: the board, the palette, the number box and its step buttons, the clock, the
// fouls and the status line, with the handler of every event they raise. The state of the
// board lives in the controls themselves: a cell's colour, a marker's colour and visibility,
// the selected-colour window's colour.
#pragma once

#include "controls/control_array.h"
#include "controls/interval_timer.h"
#include "controls/label.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/text_box.h"
#include "controls/window.h"
#include "celebration/celebration_switch.h"
#include "puzzles/puzzle_tables.h"

#include <cstdint>

class Form1 : public ui::Window {
    Q_OBJECT
public:
    Form1();

    // ---- Handlers, under the file that holds them ----
    // form1.cpp
    void board_load();
    // set_puzzle.cpp
    void set_puzzle();
    // clock.cpp
    void tick();
    void refresh_time_text();
    // placement.cpp
    void palette_press(int index, int button, int shift, float x, float y);
    void palette_click(int index);
    void cell_click(int index);
    // number_stepper.cpp
    void number_up();
    void number_down();
    void number_up_ten();
    void number_down_ten();
    // show_answer.cpp
    void show_answer();
    // how_to_play.cpp
    void toggle_help();

    // ---- The puzzle tables' procedures ----
    void monset() { puzzles::monset(GivensTable); }
    void koset() { puzzles::koset(SolutionsTable); }
    void monset1() { puzzles::monset1(GivensTable); }
    void koset1() { puzzles::koset1(SolutionsTable); }

    // ---- What the window holds, read by tests ----
    std::int16_t selected_slot() const { return selected_slot_; }
    std::int16_t fouls() const { return fouls_; }
    std::int16_t blanks_left() const { return blanks_left_; }
    std::int16_t elapsed_seconds() const { return elapsed_seconds_; }
    const QString& time_text() const { return time_text_; }
    const CelebrationSwitch& celebration() const { return celebration_; }

    // ---- Controls ----
    ui::ControlArray<ui::PictureBox, puzzles::kCellCount> Picture1;  // the cells
    ui::ControlArray<ui::PictureBox, puzzles::kCellCount> Picture3;  // the answer markers, one inside each cell
    ui::ControlArray<ui::PictureBox, 10> Picture2;  // the palette 0..5 and the selected colour 9
    ui::TextBox* Text1;                             // the puzzle number
    ui::TextBox* Text2;                             // the fouls
    ui::TextBox* Text3;                             // the time
    ui::Label* Label3;                              // the status line
    ui::Label* Label13;                             // the how-to-play text
    ui::PushButton* Command1;                       // set
    ui::PushButton* Command2;                       // show the answer
    ui::PushButton* Command3;                       // +1
    ui::PushButton* Command4;                       // -1
    ui::PushButton* Command5;                       // how to play
    ui::PushButton* Command6;                       // +10
    ui::PushButton* Command7;                       // -10
    ui::IntervalTimer* Timer1;

    puzzles::PuzzleTable GivensTable;
    puzzles::PuzzleTable SolutionsTable;

private:
    void lay_out_controls();
    void connect_handlers();

    std::int16_t selected_slot_ = 0;
    std::int16_t fouls_ = 0;
    std::int16_t blanks_left_ = 0;
    std::int16_t elapsed_seconds_ = 0;
    QString time_text_;
    CelebrationSwitch celebration_;
};
