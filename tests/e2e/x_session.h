// What the end-to-end test needs of X: a private virtual X server, the game as a child process,
// and a client connection that finds windows by caption, reads screen pixels, moves and clicks
// the pointer, presses keys and counts the bells rung on the core keyboard.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

// Any failed check: the message says what was expected and what was found.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void check(bool condition, const std::string& what);

// A colour as the screen shows it: 0xRRGGBB.
using Rgb = std::uint32_t;
std::string hex(Rgb rgb);

// A child process that is killed when this object goes, unless it has ended by then. The child
// also dies with the test, so a crashed test leaves nothing running.
class ChildProcess {
public:
    // Runs argv[0] (looked up in PATH when it has no slash) with extra environment entries.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                 int keep_fd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The raw wait status once the child has ended within the timeout; throws otherwise.
    int wait_for_exit(std::chrono::milliseconds timeout);
    // Asks the child to end, as a session's end asks it, so that it can end what it started
    // itself; kills it when it has not ended within the time.
    void stop(std::chrono::milliseconds grace);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// The next line written to the descriptor, without its newline, or nothing when the writer
// closes it or the time runs out first.
std::optional<std::string> read_line(int fd, std::chrono::milliseconds timeout);

// Xvfb on a display number of its own choosing, ready once the constructor returns.
class VirtualServer {
public:
    explicit VirtualServer(const std::string& xvfb);
    const std::string& display() const { return display_; }

private:
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
};

// One client connection to the server, with the bell watched from the moment it opens.
class Session {
public:
    explicit Session(const std::string& display);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A top-level window whose _NET_WM_NAME (or else WM_NAME) is the caption, or None.
    Window find_window(const std::string& caption);
    bool viewable(Window w);
    XWindowAttributes attributes(Window w);

    Rgb pixel(int x, int y);

    void click(int x, int y);
    // Two clicks at once, well inside any desktop's double-click time.
    void double_click(int x, int y);
    void key(unsigned long keysym, bool with_control = false);
    void type(const std::string& digits);

    // Sends the window manager's close request, as a close box would.
    void request_close(Window w);

    // Bells rung since the session opened, as far as the events read so far tell.
    int bells();

    // Polls the condition, reading events between tries, until it holds or the time is up.
    bool wait_until(const std::function<bool()>& condition,
                    std::chrono::milliseconds timeout = std::chrono::seconds(15));

private:
    void read_events();

    Display* display_ = nullptr;
    int xkb_event_base_ = 0;
    int bells_ = 0;
};

}  // namespace e2e
