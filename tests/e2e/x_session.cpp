// The X side of the end-to-end test: Xvfb, the game's process, screen pixels, synthetic input
// through XTest and the bell through XKB.
#include "x_session.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

using namespace std::chrono_literals;

void check(bool condition, const std::string& what)
{
    // Callers build the message before the call, so its text is put together even when the
    // condition holds.
    if (!condition)
        throw Failure(what);
}

std::string hex(Rgb rgb)
{
    char text[16];
    // Pads to six digits, so 0x0000FF reads "0000FF". Even a full 32-bit value takes eight digits
    // and fits the buffer.
    std::snprintf(text, sizeof text, "%06X", unsigned(rgb));
    return text;
}

// ---- ChildProcess ---------------------------------------------------------------------------

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, int keep_fd)
{
    // Taken before the fork so that the child can compare it with its own parent.
    const pid_t parent = getpid();
    pid_ = fork();
    check(pid_ >= 0, "fork failed");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would send no death signal. The child then
        // has a different parent and ends by itself.
        if (getppid() != parent)
            _exit(127);
        // putenv keeps the pointer it is given, so each entry gets its own copy that lasts until
        // exec.
        for (const std::string& entry : env)
            putenv(strdup(entry.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        // Only the descriptor the child is meant to write to stays open across exec.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keep_fd)
                close(fd);
        // Returns only on failure. The parent gets no exception for that: it sees a child that
        // ended with code 127.
        execvp(args[0], args.data());
        std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
        // _exit skips the exit handlers and stdio buffers that the fork copied from the test.
        _exit(127);
    }
}

// A child that has ended is reaped by running(). Otherwise SIGKILL cannot be ignored, so the
// blocking wait ends and no zombie stays behind.
ChildProcess::~ChildProcess()
{
    if (!running())
        return;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
}

bool ChildProcess::running()
{
    // Once reaped, the process id may belong to another process, so it is not waited for again and
    // status_ keeps its value.
    if (reaped_)
        return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_)
        reaped_ = true;
    return !reaped_;
}

int ChildProcess::wait_for_exit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        // The deadline is looked at only while the child runs, so one that has already ended gives
        // its status even with a zero timeout. On a throw the child is left running.
        check(std::chrono::steady_clock::now() < deadline,
              "process " + std::to_string(pid_) + " did not end in time");
        std::this_thread::sleep_for(10ms);
    }
    return status_;
}

void ChildProcess::stop(std::chrono::milliseconds grace)
{
    if (!running())
        return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    // The loop ends either because the child is gone or because the grace is over, so this asks
    // again which it was.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        // Keeps the destructor from signalling or waiting for this process id again.
        reaped_ = true;
    }
}

std::optional<std::string> read_line(int fd, std::chrono::milliseconds timeout)
{
    std::string line;
    pollfd p{fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The time left is worked out anew for every byte, so the timeout bounds the whole line
        // and not each wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A negative timeout would make poll wait forever, hence the test before it.
        if (left.count() <= 0 || poll(&p, 1, int(left.count())) <= 0)
            return std::nullopt;
        char c;
        // Reading one byte at a time leaves whatever follows the newline in the descriptor. At end
        // of file an unfinished line is dropped.
        if (read(fd, &c, 1) != 1)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
}

// ---- VirtualServer --------------------------------------------------------------------------

VirtualServer::VirtualServer(const std::string& xvfb)
{
    int fds[2];
    check(pipe(fds) == 0, "pipe failed");
    // Xvfb picks a free display itself and writes its number here once it takes connections.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x900x24", "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{}, fds[1]);
    // With the parent's write end closed, an Xvfb that dies early ends the pipe, and read_line
    // returns at once instead of after 20 seconds.
    close(fds[1]);

    const std::optional<std::string> number = read_line(fds[0], 20s);
    // Closed before the check, which may throw.
    close(fds[0]);
    check(number && !number->empty(), "Xvfb did not start and give its display number");
    // A line "99" becomes the display name ":99".
    display_ = ":" + *number;
}

// ---- Session --------------------------------------------------------------------------------

Session::Session(const std::string& display)
{
    display_ = XOpenDisplay(display.c_str());
    check(display_ != nullptr, "cannot open display " + display);

    int opcode = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    check(XkbQueryExtension(display_, &opcode, &xkb_event_base_, &error_base, &major, &minor),
          "the server has no XKB");
    // XKB bell events arrive only after being selected; read_events() counts them.
    check(XkbSelectEvents(display_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask),
          "cannot watch the bell");
    int event_base = 0;
    check(XTestQueryExtension(display_, &event_base, &error_base, &major, &minor),
          "the server has no XTest");

    // pixel() uses raw pixel values as 0xRRGGBB, which holds only with exactly these masks.
    const Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
    check(visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 &&
              visual->blue_mask == 0xFF,
          "the screen is not 24-bit true colour");
    // The round trip makes sure the server has taken the bell selection before the constructor
    // returns. False keeps queued events.
    XSync(display_, False);
}

Session::~Session()
{
    XCloseDisplay(display_);
}

namespace {

std::string text_property(Display* d, Window w, Atom property, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length is in 32-bit units, so up to 4096 bytes are read. A missing property or one of
    // another type or format gives an empty string.
    if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && actual == type && format == 8)
        text.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

}  // namespace

Window Session::find_window(const std::string& caption)
{
    const Atom net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    // Only direct children of the root are searched, which is enough while no window manager wraps
    // windows in frames of its own.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        std::string name = text_property(display_, children[i], net_wm_name, utf8);
        // The older property is asked only when the UTF-8 name is missing or empty.
        if (name.empty())
            name = text_property(display_, children[i], XA_WM_NAME, XA_STRING);
        if (name == caption)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

XWindowAttributes Session::attributes(Window w)
{
    XWindowAttributes a{};
    check(XGetWindowAttributes(display_, w, &a), "cannot read a window's attributes");
    return a;
}

bool Session::viewable(Window w)
{
    // IsViewable means that the window and all its ancestors are mapped; other windows may still
    // cover it.
    return attributes(w).map_state == IsViewable;
}

Rgb Session::pixel(int x, int y)
{
    // Read from the root, so what is seen is what is on the screen, whichever window drew it.
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    check(image != nullptr, "cannot read the screen");
    // Drops any bits above the 24 colour bits, so the value compares directly with an Rgb
    // constant.
    const Rgb rgb = Rgb(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return rgb;
}

void Session::click(int x, int y)
{
    // The pointer moves first because the button events take effect wherever it stands.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    // Sends the requests without waiting for the game to act on them; callers poll for the
    // outcome.
    XFlush(display_);
}

void Session::double_click(int x, int y)
{
    click(x, y);
    click(x, y);
}

void Session::key(unsigned long keysym, bool with_control)
{
    const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    // Keycode 0 means that the keyboard map has no key for this keysym.
    check(code != 0, "no key for keysym " + std::to_string(keysym));
    if (with_control)
        XTestFakeKeyEvent(display_, control, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Control is released after the key, so it is down for the whole stroke and does not affect
    // later ones.
    if (with_control)
        XTestFakeKeyEvent(display_, control, False, CurrentTime);
    XFlush(display_);
}

void Session::type(const std::string& digits)
{
    for (char c : digits) {
        check(c >= '0' && c <= '9', "only digits are typed");
        // The digit keysyms are consecutive, so '7' gives XK_0 + 7, which is XK_7.
        key(XK_0 + (c - '0'));
    }
}

void Session::request_close(Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, whatever
    // events it selected.
    XSendEvent(display_, w, False, NoEventMask, &e);
    XFlush(display_);
}

void Session::read_events()
{
    // The round trip brings in everything the server has sent so far, so the loop below sees bells
    // rung before this call.
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent e;
        XNextEvent(display_, &e);
        // All XKB events share one type number, so the bell is told apart by its subtype. Other
        // events are discarded.
        if (e.type == xkb_event_base_ &&
            reinterpret_cast<XkbEvent*>(&e)->any.xkb_type == XkbBellNotify)
            ++bells_;
    }
}

int Session::bells()
{
    read_events();
    return bells_;
}

bool Session::wait_until(const std::function<bool()>& condition,
                         std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Events are read before each try, so a condition on bells is up to date. The condition is
        // tried at least once, even with a zero timeout.
        read_events();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace e2e
