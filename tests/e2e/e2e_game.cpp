// The whole game from outside: the real program on its own virtual X server, played with the
// mouse and keyboard as a player would, and judged by what reaches the screen and the bell.
// There is no window manager, so every window stands where the game puts it.
//
//   e2e_game GAME XVFB
#include "puzzles/catalogue.h"
#include "x_session.h"

#include <X11/keysym.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// ---- The windows as the game lays them out --------------------------------------------------

constexpr int px(int twips) { return twips / 15; }

const std::string kMainCaption = "tarvelinギャラリー　トリメアＫＲ72Q(100問）";
const std::string kCelebrationCaption = "正解ユピタの祝福";

constexpr Rgb kLightGreen = 0xC0FFC0, kPaleCyan = 0xC0FFFF, kBlank = 0xC0C0C0,
              kBlack = 0x000000;
// The six colour codes' colours on the screen, code 1 first.
constexpr Rgb kCodeColour[6] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xFF00FF};
constexpr Rgb kYellow = kCodeColour[2];

bool on_diagonal(int i) { return i / 6 == i % 6 || i / 6 + i % 6 == 5; }

// A point of the main window's inner area, or of the celebration window's, on the screen.
struct Point {
    int x, y;
};

class MainWindow {
public:
    MainWindow(Session& s, Window w) : w_(w)
    {
        const XWindowAttributes a = s.attributes(w);
        x_ = a.x;
        y_ = a.y;
    }
    Window id() const { return w_; }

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
    Point at(int left, int top) const { return {x_ + px(left), y_ + px(top)}; }
    // A point the given twips in from the cell's top-left corner.
    Point cell(int i, int in) const
    {
        return at(480 + 720 * (i % 6) + in, 600 + 720 * (i / 6) + in);
    }
    Window w_;
    int x_ = 0, y_ = 0;
};

// ---- Checks that wait for the game to catch up ----------------------------------------------

void expect(Session& s, const std::function<bool()>& condition, const std::string& what)
{
    check(s.wait_until(condition), what);
}

void expect_colour(Session& s, Point p, Rgb rgb, const std::string& what)
{
    if (!s.wait_until([&] { return s.pixel(p.x, p.y) == rgb; }))
        throw Failure(what + ": expected " + hex(rgb) + ", the screen shows " +
                      hex(s.pixel(p.x, p.y)));
}

// Waits for exactly this many bells, and a moment more for any that should not come.
void expect_bells(Session& s, int count, const std::string& when)
{
    s.wait_until([&] { return s.bells() >= count; }, 5s);
    s.wait_until([] { return false; }, 150ms);
    check(s.bells() == count, when + ": expected " + std::to_string(count) + " bells in all, " +
                                  "heard " + std::to_string(s.bells()));
}

// The cell's colour in the given puzzle just after it is set: its given colour or the blank.
Rgb laid_colour(const puzzles::CatalogueEntry& puzzle, int i)
{
    const int code = puzzle.givens[i] - '0';
    return code == 0 ? kBlank : kCodeColour[code - 1];
}

int solution_code(const puzzles::CatalogueEntry& puzzle, int i)
{
    return puzzle.solution[i] - '0';
}

// ---- The player's steps ---------------------------------------------------------------------

void set_puzzle(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle)
{
    const Point box = m.number_box();
    s.click(box.x, box.y);
    s.key(XK_a, true);
    s.type(std::to_string(puzzle.number));
    const Point set = m.set_button();
    s.click(set.x, set.y);

    // Every cell shows its given colour or the blank, and every marker is hidden, so the
    // middle of each cell shows the cell's own colour.
    const std::string name = "puzzle " + std::to_string(puzzle.number);
    for (int i = 0; i < 36; ++i) {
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
    expect_colour(s, m.selected_colour(), kCodeColour[code - 1],
                  "the selected-colour window after palette box " + std::to_string(code - 1));
}

// Fills every blank cell with its solution's colour, a colour at a time. A player who
// double-clicks by habit does so on the first cell.
void solve(Session& s, const MainWindow& m, const puzzles::CatalogueEntry& puzzle,
           bool double_click_first = false)
{
    int blanks = 0;
    for (char code : puzzle.givens)
        blanks += code == '0';
    for (int code = 1; code <= 6; ++code) {
        choose_colour(s, m, code);
        for (int i = 0; i < 36; ++i) {
            if (puzzle.givens[i] != '0' || solution_code(puzzle, i) != code)
                continue;
            const Point p = m.cell_rim(i);
            if (double_click_first) {
                s.double_click(p.x, p.y);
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
    Window main_id = None;
    expect(s,
           [&] { return (main_id = s.find_window(kMainCaption)) != None && s.viewable(main_id); },
           "the main window comes up with its caption");
    const XWindowAttributes a = s.attributes(main_id);
    check(a.x == px(1290) && a.y == px(2250) && a.width == px(9495) && a.height == px(9825),
          "the main window stands at 1290, 2250 twips, 9495 x 9825");
    const MainWindow m(s, main_id);

    for (int i = 0; i < 36; ++i) {
        if (!on_diagonal(i))
            continue;
        expect_colour(s, m.cell_rim(i), kLightGreen, "diagonal cell " + std::to_string(i));
        expect_colour(s, m.cell_middle(i), kPaleCyan,
                      "marker of diagonal cell " + std::to_string(i));
    }
    for (int i = 0; i < 36; ++i) {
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
    for (int i = 0; i < 36; ++i)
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
