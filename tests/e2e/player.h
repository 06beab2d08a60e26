// The main window as the end-to-end tests meet it on the screen, and the steps a player takes
// in it: where its controls stand, the colours the screen shows, setting and solving a puzzle.
// There is no window manager, so every window stands where the game puts it.
#pragma once

#include "puzzles/catalogue.h"
#include "x_session.h"

#include <functional>
#include <string>

namespace e2e {

constexpr int px(int twips) { return twips / 15; }

inline const std::string kMainCaption = "tarvelinギャラリー　トリメアＫＲ72Q(100問）";
inline const std::string kCelebrationCaption = "正解ユピタの祝福";

inline constexpr Rgb kLightGreen = 0xC0FFC0, kPaleCyan = 0xC0FFFF, kBlank = 0xC0C0C0,
                     kBlack = 0x000000;
// The six colour codes' colours on the screen, code 1 first.
inline constexpr Rgb kCodeColour[6] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF00FF};
inline constexpr Rgb kYellow = kCodeColour[2];

inline bool on_diagonal(int i) { return i / 6 == i % 6 || i / 6 + i % 6 == 5; }

// A point on the screen.
struct Point {
    int x, y;
};

class MainWindow {
public:
    MainWindow(Session& s, Window w);
    Window id() const { return w_; }

    // The point of the inner area the given twips in from its top-left corner.
    Point at(int left, int top) const { return {x_ + px(left), y_ + px(top)}; }
    // A few pixels inside the cell's edge, clear of the bars over its edges and of its marker.
    Point cell_rim(int i) const { return cell(i, 60); }
    Point cell_middle(int i) const { return cell(i, 300); }
    Point palette_box(int k) const { return at(480 + 480 * k + 180, 5520 + 180); }
    Point selected_colour() const { return at(3960 + 300, 5400 + 300); }
    Point number_box() const { return at(5760 + 360, 860 + 200); }
    Point set_button() const { return at(7920 + 540, 720 + 300); }
    // Inside the set button's border, clear of its caption.
    Point set_button_face() const { return at(7920 + 75, 720 + 75); }
    Point title() const { return at(4800, 8400); }

private:
    // A point the given twips in from the cell's top-left corner.
    Point cell(int i, int in) const
    {
        return at(480 + 720 * (i % 6) + in, 600 + 720 * (i / 6) + in);
    }
    Window w_;
    int x_ = 0, y_ = 0;
};

// ---- Checks that wait for the game to catch up ----------------------------------------------

void expect(Session& s, const std::function<bool()>& condition, const std::string& what);
void expect_colour(Session& s, Point p, Rgb rgb, const std::string& what);
// Waits for exactly this many bells, and a moment more for any that should not come.
void expect_bells(Session& s, int count, const std::string& when);

// The main window once it is up and viewable with its caption.
MainWindow expect_main_window(Session& s);

// ---- The player's steps ---------------------------------------------------------------------

// The cell's colour in the given puzzle just after it is set: its given colour or the blank.
Rgb laid_colour(const puzzles::CatalogueEntry& puzzle, int i);
int solution_code(const puzzles::CatalogueEntry& puzzle, int i);

// Types the puzzle's number, presses the set button and waits for the board to be laid.
void set_puzzle(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle);
void choose_colour(Session& s, const MainWindow& m, int code);
// Fills every blank cell with its solution's colour, a colour at a time. A player who
// double-clicks by habit may do so on the first cell.
void solve(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle,
           bool double_click_first = false);

}  // namespace e2e
