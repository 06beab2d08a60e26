// The cost of the main window's handlers, each alone: setting a puzzle, a click on a cell that
// places a colour, one that is a foul and one that solves the puzzle, and a clock tick. Every
// case runs twice: the handler only, and the handler with the repaint it causes (the events
// it posted processed, so the changed controls are painted and the window flushed).
//
// Only the handler, and the repaint where asked, is timed; whatever readies the board for the
// next call (choosing a colour, blanking a cell again, setting a fresh puzzle) happens between
// the timed stretches. Each figure is the median of 11 repetitions.
#include "board/form1.h"
#include "board/rules/play_rules.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Calls timed in each repetition: fixed, because what readies each call costs far more than
// the call, and an open count would spend most of the run on that.
constexpr benchmark::IterationCount kIterations = 300;

// The window all cases play on, shown as the game shows it.
Form1* form = nullptr;

void settle()
{
    QApplication::processEvents();
}

// Runs the timed call, with the repaint that follows it when asked, and reports its time.
template <class Call>
void timed(benchmark::State& state, bool repaint, Call&& call)
{
    const auto t0 = Clock::now();
    call();
    if (repaint)
        QApplication::processEvents();
    const auto t1 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
}

void set_number(int number)
{
    form->Text1->setText(QString::number(number));
}

void select_colour(int code)
{
    // As the player does it: a press and a click on the palette box of that colour.
    form->palette_press(code - 1, 1, 0, 0, 0);
    form->palette_click(code - 1);
}

int solution(int number, int cell) { return (*form->SolutionsTable[number])[cell]; }
int given(int number, int cell) { return (*form->GivensTable[number])[cell]; }

int first_blank(int number)
{
    for (int i = 0; i < puzzles::kCellCount; ++i)
        if (given(number, i) == 0)
            return i;
    return -1;
}

// A fresh board of the given puzzle, painted, with the clock stopped so no tick falls into a
// timed stretch.
void fresh_board(int number)
{
    set_number(number);
    form->set_puzzle();
    form->Timer1->setInterval(0);
    settle();
}

// ---- Setting a puzzle -----------------------------------------------------------------------

// The same puzzle again on a board nobody has played: most colours are already right.
void BM_set_puzzle_again(benchmark::State& state, bool repaint)
{
    fresh_board(1);
    for (auto _ : state) {
        timed(state, repaint, [] { form->set_puzzle(); });
        form->Timer1->setInterval(0);
        settle();
    }
}

// Another puzzle after the last: every cell and marker may change colour.
void BM_set_puzzle_next(benchmark::State& state, bool repaint)
{
    fresh_board(1);
    int number = 1;
    for (auto _ : state) {
        number = number == 1 ? 2 : 1;
        set_number(number);
        settle();
        timed(state, repaint, [] { form->set_puzzle(); });
        form->Timer1->setInterval(0);
        settle();
    }
}

// ---- Clicks on a cell -----------------------------------------------------------------------

// The right colour on a blank cell; the cell is blanked again between calls.
void BM_cell_click_place(benchmark::State& state, bool repaint)
{
    constexpr int kNumber = 1;
    fresh_board(kNumber);
    const int cell = first_blank(kNumber);
    select_colour(solution(kNumber, cell));
    settle();
    for (auto _ : state) {
        timed(state, repaint, [cell] { form->cell_click(cell); });
        form->Picture1[cell].setBackColor(rules::kBlank);
        settle();
    }
}

// A wrong colour on a blank cell: a beep and one foul more. A fresh board comes before the
// count could reach the limit, where a click no longer judges anything.
void BM_cell_click_foul(benchmark::State& state, bool repaint)
{
    constexpr int kNumber = 1;
    const int cell = [] { fresh_board(kNumber); return first_blank(kNumber); }();
    const int wrong = solution(kNumber, cell) % 6 + 1;
    int fouls = 0;
    for (auto _ : state) {
        if (fouls == 0) {
            fresh_board(kNumber);
            select_colour(wrong);
            settle();
        }
        timed(state, repaint, [cell] { form->cell_click(cell); });
        settle();
        fouls = (fouls + 1) % (rules::kFoulLimit - 2);
    }
}

// The click that fills the last blank cell. With a foul on the board there is no celebration;
// without one the celebration window is shown (made once, before the timing starts).
void solve_case(benchmark::State& state, bool repaint, bool with_foul)
{
    constexpr int kNumber = 1;
    fresh_board(kNumber);
    const int last = [] {
        int l = -1;
        for (int i = 0; i < puzzles::kCellCount; ++i)
            if (given(kNumber, i) == 0)
                l = i;
        return l;
    }();
    const auto ready = [&] {
        fresh_board(kNumber);
        if (with_foul) {
            select_colour(solution(kNumber, last) % 6 + 1);
            form->cell_click(last);
        }
        for (int i = 0; i < puzzles::kCellCount; ++i)
            if (i != last && given(kNumber, i) == 0)
                form->Picture1[i].setBackColor(form->Picture3[i].BackColor());
        select_colour(solution(kNumber, last));
        settle();
    };
    // A first solve outside the timing, so that a clean solve finds its window made.
    ready();
    form->cell_click(last);
    settle();
    for (auto _ : state) {
        ready();
        timed(state, repaint, [last] { form->cell_click(last); });
        settle();
    }
}

void BM_cell_click_solve(benchmark::State& state, bool repaint)
{
    solve_case(state, repaint, true);
}

void BM_cell_click_solve_celebrated(benchmark::State& state, bool repaint)
{
    solve_case(state, repaint, false);
}

// ---- The clock ------------------------------------------------------------------------------

void BM_tick(benchmark::State& state, bool repaint)
{
    fresh_board(1);
    int ticks = 0;
    for (auto _ : state) {
        timed(state, repaint, [] { form->tick(); });
        settle();
        // Well before the count tops out, start again.
        if (++ticks == 30000) {
            fresh_board(1);
            ticks = 0;
        }
    }
}

// ---- For scale: the whole window painted ----------------------------------------------------

void BM_full_window_repaint(benchmark::State& state)
{
    fresh_board(1);
    for (auto _ : state)
        timed(state, false, [] { form->repaint(); });
}

void register_case(const char* name, void (*fn)(benchmark::State&, bool))
{
    for (bool repaint : {false, true})
        benchmark::RegisterBenchmark((std::string(name) + (repaint ? "/repaint" : "/alone")).c_str(),
                                     fn, repaint)
            ->UseManualTime()
            ->Iterations(kIterations)
            ->Repetitions(11)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
}

QtMessageHandler default_handler = nullptr;

// The offscreen platform warns at every raise() of the celebration window; one line each time
// would bury the results.
void quiet_raise_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    default_handler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    default_handler = qInstallMessageHandler(quiet_raise_warnings);
    QApplication app(argc, argv);
    ui::apply_platform_look(app);
    auto window = std::make_unique<Form1>();
    form = window.get();
    form->board_load();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;

    register_case("set_puzzle_again", BM_set_puzzle_again);
    register_case("set_puzzle_next", BM_set_puzzle_next);
    register_case("cell_click_place", BM_cell_click_place);
    register_case("cell_click_foul", BM_cell_click_foul);
    register_case("cell_click_solve", BM_cell_click_solve);
    register_case("cell_click_solve_celebrated", BM_cell_click_solve_celebrated);
    register_case("tick", BM_tick);
    benchmark::RegisterBenchmark("full_window_repaint", BM_full_window_repaint)
        ->UseManualTime()
        ->Iterations(kIterations)
        ->Repetitions(11)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
