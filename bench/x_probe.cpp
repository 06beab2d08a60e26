// An X client that watches programs start from outside: it launches each one, waits for its
// top-level window to be mapped (MapNotify on the root window), then reads pixels of the
// window until every given pixel shows its expected colour and keeps it, closes the window
// with WM_DELETE_WINDOW and takes the child's peak memory from wait4. The program under test
// is not changed in any way: all it sees is a display.
//
//   x_probe startup ROUNDS  NAME PIXELS PROGRAM [ARGS...] [--- NAME PIXELS PROGRAM ...]
//       ROUNDS rounds; in each, every subject is started once, in turn. PIXELS is
//       "x,y=RRGGBB[;x,y=RRGGBB...]" in window coordinates. Prints one line a run and then
//       the medians.
//   x_probe idle SECONDS WINDOWS ACTIONS NAME PIXELS PROGRAM [ARGS...]
//       Starts the program, waits for its first complete paint and a second more, does the
//       ACTIONS one after another with a second after each ("-" for none; "focus" gives the
//       window the input focus; "click=x,y" clicks there in the window; joined with "+"),
//       then counts the context switches of all its threads over WINDOWS windows of SECONDS
//       each. Prints the switches per second of each window and their median.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

[[noreturn]] void die(const std::string& why)
{
    std::fprintf(stderr, "x_probe: %s\n", why.c_str());
    std::exit(2);
}

// ---- What is watched ------------------------------------------------------------------------

struct PixelCheck {
    int x, y;
    unsigned long rgb;
};

struct Subject {
    std::string name;
    std::vector<PixelCheck> pixels;
    std::vector<std::string> argv;
};

std::vector<PixelCheck> parse_pixels(const std::string& text)
{
    std::vector<PixelCheck> checks;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        PixelCheck c{};
        char colour[16] = {};
        if (std::sscanf(item.c_str(), "%d,%d=%15s", &c.x, &c.y, colour) != 3)
            die("bad pixel check: " + item);
        c.rgb = std::strtoul(colour, nullptr, 16);
        checks.push_back(c);
    }
    return checks;
}

// ---- The display ----------------------------------------------------------------------------

Display* dpy = nullptr;
Window root = 0;
Atom wm_protocols = 0, wm_delete = 0, net_wm_pid = 0;

int ignore_errors(Display*, XErrorEvent*)
{
    // The window may go away between an event and a request about it; that is not an error
    // of the measurement.
    return 0;
}

void open_display()
{
    dpy = XOpenDisplay(nullptr);
    if (!dpy)
        die("cannot open the display");
    XSetErrorHandler(ignore_errors);
    root = DefaultRootWindow(dpy);
    wm_protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    wm_delete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
}

std::optional<pid_t> window_pid(Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success || !data)
        return std::nullopt;
    std::optional<pid_t> pid;
    if (count == 1 && format == 32)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return pid;
}

bool pixel_is(Window w, const PixelCheck& c)
{
    XImage* img = XGetImage(dpy, w, c.x, c.y, 1, 1, AllPlanes, ZPixmap);
    if (!img)
        return false;
    const unsigned long got = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return got == c.rgb;
}

bool all_pixels(Window w, const std::vector<PixelCheck>& checks)
{
    for (const PixelCheck& c : checks)
        if (!pixel_is(w, c))
            return false;
    return true;
}

// ---- One run --------------------------------------------------------------------------------

struct Launch {
    pid_t pid = -1;
    Window window = 0;
    Clock::time_point started;
    double map_ms = -1, paint_ms = -1;
};

pid_t spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        die("fork failed");
    if (pid == 0) {
        execv(args[0], args.data());
        std::perror("execv");
        _exit(127);
    }
    return pid;
}

// A program started through a wrapper (perf stat, say) is the wrapper's child.
pid_t parent_of(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

// Waits for the child's top-level window to be mapped; the root window reports every map of
// its children, and the window's _NET_WM_PID tells whose it is.
bool wait_for_map(Launch& run)
{
    const auto deadline = run.started + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != MapNotify || ev.xmap.event != root || ev.xmap.override_redirect)
                continue;
            const auto when = Clock::now();
            const std::optional<pid_t> owner = window_pid(ev.xmap.window);
            if (owner && *owner != run.pid && parent_of(*owner) != run.pid)
                continue;
            run.window = ev.xmap.window;
            run.map_ms = ms_since(run.started, when);
            return true;
        }
        // Sleep until the X connection has something to read, 1 ms at most.
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(dpy), &fds);
        timeval tv{0, 1000};
        select(ConnectionNumber(dpy) + 1, &fds, nullptr, nullptr, &tv);
    }
    return false;
}

// The paint counts as complete at the first read where every pixel shows its colour, provided
// they still do 50 ms later: a flash of the right colour that is painted over does not count.
bool wait_for_paint(Launch& run, const std::vector<PixelCheck>& checks)
{
    constexpr auto kSteady = std::chrono::milliseconds(50);
    const auto deadline = run.started + std::chrono::seconds(20);
    std::optional<Clock::time_point> first;
    while (Clock::now() < deadline) {
        const auto when = Clock::now();
        if (all_pixels(run.window, checks)) {
            if (!first)
                first = when;
            else if (when - *first >= kSteady) {
                run.paint_ms = ms_since(run.started, *first);
                return true;
            }
        } else {
            first.reset();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

void send_delete(Window w)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = wm_protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(wm_delete);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
}

// Closes the window as a window manager would and returns the child's peak resident set in
// KiB; a child that does not leave within 5 s is killed and reported as -1.
long close_and_reap(const Launch& run)
{
    if (run.window)
        send_delete(run.window);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        int status = 0;
        rusage usage{};
        const pid_t done = wait4(run.pid, &status, WNOHANG, &usage);
        if (done == run.pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
        if (Clock::now() > deadline) {
            kill(run.pid, SIGKILL);
            waitpid(run.pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A window left on the display from elsewhere would show through the new window before its
// first paint and could pass for it, so every run starts on an empty screen.
void require_empty_screen()
{
    Window parent, root_again;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, root, &root_again, &parent, &children, &count))
        die("cannot list the windows on the display");
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable)
            die("another window is on the display; the probe needs it to itself");
    }
    if (children)
        XFree(children);
}

Launch start(const Subject& s)
{
    // Events left from an earlier run must not be taken for this one's.
    XSync(dpy, True);
    require_empty_screen();
    Launch run;
    run.started = Clock::now();
    run.pid = spawn(s.argv);
    if (!wait_for_map(run))
        std::fprintf(stderr, "x_probe: %s: no window mapped\n", s.name.c_str());
    else if (!wait_for_paint(run, s.pixels))
        std::fprintf(stderr, "x_probe: %s: the expected pixels never appeared\n", s.name.c_str());
    return run;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- startup --------------------------------------------------------------------------------

int run_startup(int rounds, const std::vector<Subject>& subjects)
{
    struct Figures {
        std::vector<double> map, paint, rss;
    };
    std::vector<Figures> figures(subjects.size());
    std::printf("# run subject map_ms paint_ms peak_rss_kib\n");
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            Launch run = start(subjects[i]);
            const long rss = close_and_reap(run);
            std::printf("%d %s %.2f %.2f %ld\n", r, subjects[i].name.c_str(), run.map_ms,
                        run.paint_ms, rss);
            std::fflush(stdout);
            if (run.map_ms < 0 || run.paint_ms < 0 || rss < 0)
                return 1;
            figures[i].map.push_back(run.map_ms);
            figures[i].paint.push_back(run.paint_ms);
            figures[i].rss.push_back(double(rss));
        }
    }
    std::printf("# median over %d runs: subject map_ms paint_ms peak_rss_kib\n", rounds);
    for (std::size_t i = 0; i < subjects.size(); ++i)
        std::printf("median %s %.2f %.2f %.0f\n", subjects[i].name.c_str(),
                    median(figures[i].map), median(figures[i].paint), median(figures[i].rss));
    return 0;
}

// ---- idle -----------------------------------------------------------------------------------

// Voluntary and involuntary context switches of every thread of the process.
long context_switches(pid_t pid)
{
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream status(tasks + "/" + e->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::atol(line.substr(line.find(':') + 1).c_str());
    }
    closedir(dir);
    return total;
}

void click(Window w, int x, int y)
{
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(dpy, w, root, x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

int run_idle(int seconds, int windows, const std::string& actions, const Subject& s)
{
    Launch run = start(s);
    if (run.paint_ms < 0) {
        close_and_reap(run);
        return 1;
    }
    // Park the pointer away from the window so that no hover repaint is counted.
    XTestFakeMotionEvent(dpy, -1, 0, 0, CurrentTime);
    XFlush(dpy);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::stringstream in(actions);
    std::string action;
    while (std::getline(in, action, '+')) {
        int x = 0, y = 0;
        if (action == "-") {
            continue;
        } else if (action == "focus") {
            // What a desktop's window manager does for a window that has just opened.
            XSetInputFocus(dpy, run.window, RevertToParent, CurrentTime);
            XFlush(dpy);
        } else if (std::sscanf(action.c_str(), "click=%d,%d", &x, &y) == 2) {
            click(run.window, x, y);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            XTestFakeMotionEvent(dpy, -1, 0, 0, CurrentTime);
            XFlush(dpy);
        } else {
            die("unknown action: " + action);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    std::vector<double> rates;
    for (int i = 0; i < windows; ++i) {
        const long before = context_switches(run.pid);
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const long after = context_switches(run.pid);
        rates.push_back(double(after - before) / seconds);
        std::printf("%s window %d: %.2f switches/s\n", s.name.c_str(), i, rates.back());
        std::fflush(stdout);
    }
    close_and_reap(run);
    std::printf("median %s %.2f\n", s.name.c_str(), median(rates));
    return 0;
}

// ---- The command line -----------------------------------------------------------------------

std::vector<Subject> parse_subjects(int argc, char** argv, int from)
{
    std::vector<Subject> subjects;
    int i = from;
    while (i < argc) {
        if (argc - i < 3)
            die("a subject needs NAME PIXELS PROGRAM");
        Subject s;
        s.name = argv[i++];
        s.pixels = parse_pixels(argv[i++]);
        while (i < argc && std::strcmp(argv[i], "---") != 0)
            s.argv.push_back(argv[i++]);
        if (i < argc)
            ++i;
        subjects.push_back(std::move(s));
    }
    return subjects;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 6 && std::strcmp(argv[1], "startup") == 0) {
        open_display();
        return run_startup(std::atoi(argv[2]), parse_subjects(argc, argv, 3));
    }
    if (argc >= 8 && std::strcmp(argv[1], "idle") == 0) {
        open_display();
        const std::vector<Subject> s = parse_subjects(argc, argv, 5);
        return run_idle(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], s.at(0));
    }
    std::fprintf(stderr,
                 "usage: x_probe startup ROUNDS NAME PIXELS PROGRAM [ARGS...] [--- ...]\n"
                 "       x_probe idle SECONDS WINDOWS ACTIONS NAME PIXELS PROGRAM [ARGS...]\n");
    return 2;
}
