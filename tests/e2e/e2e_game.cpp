// The whole game from outside: the real program on its own virtual X server, played with the
// mouse and keyboard as a player would, and judged by what reaches the screen and the bell.
// There is no window manager, so every window stands where the game puts it.
//
//   e2e_game GAME XVFB
#include "player.h"
#include "x_session.h"

#include <X11/keysym.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// ---- The celebration window -----------------------------------------------------------------

Window expect_celebration(Session& s)
{
    Window w = None;
    expect(s, [&] { return (w = s.find_window(kCelebrationCaption)) != None && s.viewable(w); },
           "the celebration window comes up");
    const XWindowAttributes a = s.attributes(w);
    // The goddess picture, 240 twips in from the inner area's corner, 595 x 507 pixels.
    int lit = 0, samples = 0;
    expect(s,
           [&] {
               lit = samples = 0;
               for (int gx = 1; gx < 8; ++gx)
                   for (int gy = 1; gy < 8; ++gy, ++samples)
                       if (s.pixel(a.x + px(240) + 595 * gx / 8, a.y + px(240) + 507 * gy / 8) !=
                           kBlack)
                           ++lit;
               return lit == samples;
           },
           "the goddess picture is drawn");
    return w;
}

void back_from_celebration(Session& s, Window celebration)
{
    const XWindowAttributes a = s.attributes(celebration);
    s.click(a.x + px(6720 + 780), a.y + px(8400 + 300));
    expect(s, [&] { return !s.viewable(celebration); }, "the back button hides the celebration");
}

// ---- The game, start to end -----------------------------------------------------------------

int run(const std::string& game, const std::string& xvfb)
{
    VirtualServer server(xvfb);
    Session s(server.display());
    ChildProcess process({game}, {"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"});

    // ---- The window as it opens ----
    const MainWindow m = expect_main_window(s);
    const Window main_id = m.id();
    const XWindowAttributes a = s.attributes(main_id);
    check(a.x == px(1290) && a.y == px(2250) && a.width == px(9495) && a.height == px(9825),
          "the main window stands at 1290, 2250 twips, 9495 x 9825");

    for (int i = 0; i < puzzles::kCellCount; ++i) {
        if (!on_diagonal(i))
            continue;
        expect_colour(s, m.cell_rim(i), kLightGreen, "diagonal cell " + std::to_string(i));
        expect_colour(s, m.cell_middle(i), kPaleCyan,
                      "marker of diagonal cell " + std::to_string(i));
    }
    for (int i = 0; i < puzzles::kCellCount; ++i) {
        const Point p = m.cell_rim(i);
        check(s.pixel(p.x, p.y) != kBlank, "no cell is blank before a set");
    }
    for (int k = 0; k < 6; ++k)
        expect_colour(s, m.palette_box(k), kCodeColour[k], "palette box " + std::to_string(k));
    expect_colour(s, m.selected_colour(), kYellow, "the selected-colour window at start");
    expect_colour(s, m.set_button_face(), kCodeColour[0], "the set button's face");
    check(s.bells() == 0, "no bell at start");

    // ---- Return on the set button, in focus as the window opens, lays puzzle 1 ----
    const Point title = m.title();
    s.click(title.x, title.y);  // the pointer over the window, focus left where it is
    s.key(XK_Return);
    for (int i = 0; i < puzzles::kCellCount; ++i)
        expect_colour(s, m.cell_rim(i), laid_colour(puzzles::kCatalogue[0], i),
                      "Return on the set button: puzzle 1, cell " + std::to_string(i));

    // ---- A typed number, set, and two fouls ----
    const puzzles::CatalogueEntry& first = puzzles::kCatalogue[36];
    set_puzzle(s, m, first);
    check(s.bells() == 0, "a set rings no bell");

    choose_colour(s, m, 1);
    int given = 0;
    while (first.givens[given] == '0')
        ++given;
    Point p = m.cell_rim(given);
    s.click(p.x, p.y);
    expect_bells(s, 1, "a click on a given cell");
    expect_colour(s, p, laid_colour(first, given), "the given cell after the foul");

    int wrong = 0;
    while (first.givens[wrong] != '0' || solution_code(first, wrong) == 1)
        ++wrong;
    p = m.cell_rim(wrong);
    s.click(p.x, p.y);
    expect_bells(s, 2, "a wrong colour on a blank cell");
    expect_colour(s, p, kBlank, "the blank cell after the wrong colour");

    // ---- The same puzzle set afresh and solved without a foul ----
    set_puzzle(s, m, first);
    solve(s, m, first, true);
    expect_bells(s, 3, "the solve with a double-click on its first cell");
    const Window celebration = expect_celebration(s);
    const XWindowAttributes c = s.attributes(celebration);
    check(c.x == px(1845) && c.y == px(2580), "the celebration window stands at 1845, 2580 twips");

    back_from_celebration(s, celebration);
    check(s.find_window(kCelebrationCaption) == celebration,
          "the back button keeps the celebration window in existence");

    // ---- Another puzzle solved; the main window closed over the celebration ----
    const puzzles::CatalogueEntry& second = puzzles::kCatalogue[99];
    set_puzzle(s, m, second);
    solve(s, m, second);
    expect_bells(s, 4, "the second solve");
    expect_celebration(s);

    s.request_close(main_id);
    const int status = process.wait_for_exit(20s);
    check(WIFEXITED(status), "the game ends by itself, not by a signal");
    check(WEXITSTATUS(status) == 0,
          "the game ends with exit code 0, not " + std::to_string(WEXITSTATUS(status)));
    expect(s,
           [&] {
               return s.find_window(kMainCaption) == None &&
                      s.find_window(kCelebrationCaption) == None;
           },
           "no window is left once the game has ended");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME XVFB\n", argv[0]);
        return 2;
    }
    try {
        run(argv[1], argv[2]);
    } catch (const Failure& f) {
        std::fprintf(stderr, "FAIL: %s\n", f.what());
        return 1;
    }
    std::printf("e2e: the game played through to its close\n");
    return 0;
}
