// The player's steps on the main window, judged by what reaches the screen.
#include "player.h"

#include <X11/keysym.h>

namespace e2e {

using namespace std::chrono_literals;

// Reads the window's position once. Every point that MainWindow hands out is added to this origin,
// so the object goes stale if the window moves later.
MainWindow::MainWindow(Session& s, Window w) : w_(w)
{
    const XWindowAttributes a = s.attributes(w);
    x_ = a.x;
    y_ = a.y;
}

// ---- Checks that wait for the game to catch up ----------------------------------------------

void expect(Session& s, const std::function<bool()>& condition, const std::string& what)
{
    check(s.wait_until(condition), what);
}

void expect_colour(Session& s, Point p, Rgb rgb, const std::string& what)
{
    // The failure message reads the pixel afresh after the time is up, so it reports the colour at
    // that moment.
    if (!s.wait_until([&] { return s.pixel(p.x, p.y) == rgb; }))
        throw Failure(what + ": expected " + hex(rgb) + ", the screen shows " +
                      hex(s.pixel(p.x, p.y)));
}

void expect_bells(Session& s, int count, const std::string& when)
{
    // The result is dropped because the exact count below decides. Too few bells use up the five
    // seconds and fail there.
    s.wait_until([&] { return s.bells() >= count; }, 5s);
    // A condition that never holds turns this into a plain 150 ms wait that still reads events, so
    // a surplus bell gets counted.
    s.wait_until([] { return false; }, 150ms);
    check(s.bells() == count, when + ": expected " + std::to_string(count) + " bells in all, " +
                                  "heard " + std::to_string(s.bells()));
}

MainWindow expect_main_window(Session& s)
{
    Window w = None;
    // The search runs anew on each try, and && keeps viewable() from being asked about None. The
    // last try leaves its window in w.
    expect(s, [&] { return (w = s.find_window(kMainCaption)) != None && s.viewable(w); },
           "the main window comes up with its caption");
    return MainWindow(s, w);
}

// ---- The player's steps ---------------------------------------------------------------------

Rgb laid_colour(const puzzles::CatalogueEntry& puzzle, int i)
{
    const int code = puzzle.givens[i] - '0';
    // Codes run from 1 but the table from 0: '3' gives kCodeColour[2], 0xFFFF00.
    return code == 0 ? kBlank : kCodeColour[code - 1];
}

int solution_code(const puzzles::CatalogueEntry& puzzle, int i)
{
    return puzzle.solution[i] - '0';
}

void set_puzzle(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle)
{
    const Point box = m.number_box();
    s.click(box.x, box.y);
    // Control+A selects what the box holds, so that the digits replace it.
    s.key(XK_a, true);
    s.type(std::to_string(puzzle.number));
    const Point set = m.set_button();
    s.click(set.x, set.y);

    // Every cell shows its given colour or the blank, and every marker is hidden, so the
    // middle of each cell shows the cell's own colour.
    const std::string name = "puzzle " + std::to_string(puzzle.number);
    // These checks are also the wait for the board. Cell 7, for example, is read at its rim 84
    // pixels right of and 92 below the window's origin.
    for (int i = 0; i < puzzles::kCellCount; ++i) {
        expect_colour(s, m.cell_rim(i), laid_colour(puzzle, i),
                      name + ", cell " + std::to_string(i));
        expect_colour(s, m.cell_middle(i), laid_colour(puzzle, i),
                      name + ", hidden marker of cell " + std::to_string(i));
    }
}

void choose_colour(Session& s, const MainWindow& m, int code)
{
    const Point p = m.palette_box(code - 1);
    s.click(p.x, p.y);
    // Waiting here keeps the next board click from overtaking the change of colour.
    expect_colour(s, m.selected_colour(), kCodeColour[code - 1],
                  "the selected-colour window after palette box " + std::to_string(code - 1));
}

void solve(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle,
           bool double_click_first)
{
    // Counts the placements still to come, so that the last one can skip its colour check. With
    // two blanks, the first leaves 1 and is checked, the second leaves 0 and is not.
    int blanks = 0;
    for (char code : puzzle.givens)
        blanks += code == '0';
    for (int code = 1; code <= 6; ++code) {
        choose_colour(s, m, code);
        for (int i = 0; i < puzzles::kCellCount; ++i) {
            // Given cells are never clicked, and each blank waits for the pass of its own code.
            if (puzzle.givens[i] != '0' || solution_code(puzzle, i) != code)
                continue;
            const Point p = m.cell_rim(i);
            if (double_click_first) {
                s.double_click(p.x, p.y);
                // Clears the local copy of the flag, so only the first placement is a double
                // click.
                double_click_first = false;
            } else {
                s.click(p.x, p.y);
            }
            // The last placement brings up the celebration window over the board.
            if (--blanks > 0)
                expect_colour(s, p, kCodeColour[code - 1],
                              "placement on cell " + std::to_string(i));
        }
    }
}

}  // namespace e2e
