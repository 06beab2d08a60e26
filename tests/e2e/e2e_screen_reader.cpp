// What a screen reader reads of the game: the real program on its own virtual X server, with a
// session bus and an accessibility bus of the test's own, played with the mouse while the
// status line is read through AT-SPI, as a screen reader reads it, and its changes heard.
//
//   e2e_screen_reader GAME XVFB DBUS_DAEMON AT_SPI_BUS_LAUNCHER
//
// Exits with 77, which CTest reports as skipped, only when the buses cannot be started here.
#include "player.h"
#include "x_session.h"

#include <atspi/atspi.h>
#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

constexpr int kSkipped = 77;

// The buses a screen reader needs could not be started on this machine.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::string kOpeningMessage = "お手つきは１０回までです。";
const std::string kSolvedBefore = "正解です。時間は", kSolvedAfter = "でした。";
const std::string kCelebrationLabel = "正　解　で　す　！　";

// The status line's place in the main window, in twips.
constexpr int kStatusLeft = 5640, kStatusTop = 2520, kStatusWidth = 3255, kStatusHeight = 735;

// ---- The buses ------------------------------------------------------------------------------

// A directory of the test's own, gone with everything in it when the test ends.
class PrivateDirectory {
public:
    PrivateDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trimea-a11y-XXXXXX");
        check(mkdtemp(pattern.data()) != nullptr, "cannot make a private directory");
        path_ = pattern;
    }
    ~PrivateDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void require_program(const std::string& path, const std::string& what)
{
    if (access(path.c_str(), X_OK) != 0)
        throw Unavailable("no " + what + " to run (looked for " + path + ")");
}

// A session bus of the test's own, as a desktop session starts one.
class SessionBus {
public:
    explicit SessionBus(const std::string& dbus_daemon)
    {
        require_program(dbus_daemon, "dbus-daemon");
        int fds[2];
        check(pipe(fds) == 0, "pipe failed");
        daemon_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{dbus_daemon, "--session", "--nofork", "--nopidfile",
                                     "--print-address=" + std::to_string(fds[1])},
            std::vector<std::string>{}, fds[1]);
        close(fds[1]);
        const std::optional<std::string> address = read_line(fds[0], 10s);
        close(fds[0]);
        if (!address || address->empty())
            throw Unavailable("the session bus did not start");
        address_ = *address;
    }
    const std::string& address() const { return address_; }

    // Whether a client of the bus owns the name.
    bool owned(const char* name) const
    {
        DBusError error;
        dbus_error_init(&error);
        DBusConnection* connection = dbus_connection_open_private(address_.c_str(), &error);
        bool owned = false;
        if (connection) {
            owned = dbus_bus_register(connection, &error) &&
                    dbus_bus_name_has_owner(connection, name, &error);
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
        dbus_error_free(&error);
        return owned;
    }

private:
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};

// The accessibility bus, found through the session bus as every toolkit and screen reader
// finds it. Its launcher starts the bus itself, and ends it when asked to end.
class AccessibilityBus {
public:
    AccessibilityBus(const std::string& launcher, const SessionBus& session,
                     const std::vector<std::string>& environment)
    {
        require_program(launcher, "at-spi-bus-launcher");
        launcher_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{launcher, "--launch-immediately"}, environment);
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!session.owned("org.a11y.Bus")) {
            if (!launcher_->running() || std::chrono::steady_clock::now() > deadline)
                throw Unavailable("the accessibility bus did not start");
            std::this_thread::sleep_for(20ms);
        }
    }
    ~AccessibilityBus() { launcher_->stop(5s); }

private:
    std::unique_ptr<ChildProcess> launcher_;
};

// ---- Reading through AT-SPI -----------------------------------------------------------------

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

// Takes a string AT-SPI hands over, or nothing when the call failed.
std::optional<std::string> take(gchar* text, GError* error)
{
    std::optional<std::string> result;
    if (!error && text)
        result = text;
    g_free(text);
    if (error)
        g_error_free(error);
    return result;
}

std::optional<std::string> name_of(AtspiAccessible* object)
{
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_name(object, &error);
    return take(name, error);
}

// The whole text of the object's text interface, or nothing when it has none.
std::optional<std::string> text_of(AtspiAccessible* object)
{
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
    if (!text)
        return std::nullopt;
    GError* error = nullptr;
    const gint count = atspi_text_get_character_count(text.get(), &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    gchar* all = atspi_text_get_text(text.get(), 0, count, &error);
    return take(all, error);
}

AtspiRole role_of(AtspiAccessible* object)
{
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (error) {
        g_error_free(error);
        return ATSPI_ROLE_INVALID;
    }
    return role;
}

std::string role_name_of(AtspiAccessible* object)
{
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_role_name(object, &error);
    return take(name, error).value_or("(unknown)");
}

// Static text as toolkits give it: Qt names it a label.
bool static_text(AtspiAccessible* object)
{
    const AtspiRole role = role_of(object);
    return role == ATSPI_ROLE_STATIC || role == ATSPI_ROLE_LABEL;
}

bool showing(AtspiAccessible* object)
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
}

struct Extents {
    int x, y, width, height;
    bool operator==(const Extents&) const = default;
};

std::optional<Extents> extents_of(AtspiAccessible* object)
{
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(object));
    if (!component)
        return std::nullopt;
    GError* error = nullptr;
    AtspiRect* r = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error);
    std::optional<Extents> extents;
    if (!error && r)
        extents = Extents{r->x, r->y, r->width, r->height};
    g_free(r);
    if (error)
        g_error_free(error);
    return extents;
}

// The children of an object that the bus gives, in order; one it cannot give is passed over.
std::vector<Ref<AtspiAccessible>> children_of(AtspiAccessible* object)
{
    std::vector<Ref<AtspiAccessible>> children;
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object, &error);
    if (error) {
        g_error_free(error);
        return children;
    }
    for (gint i = 0; i < count; ++i) {
        Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(object, i, &error));
        if (error) {
            g_error_free(error);
            error = nullptr;
            continue;
        }
        if (child)
            children.push_back(std::move(child));
    }
    return children;
}

// The first object at or below the given one, in the order a screen reader walks them, that
// the test accepts; nothing when none is.
Ref<AtspiAccessible> find(AtspiAccessible* object,
                          const std::function<bool(AtspiAccessible*)>& wanted)
{
    if (wanted(object))
        return Ref<AtspiAccessible>(ATSPI_ACCESSIBLE(g_object_ref(object)));
    for (const Ref<AtspiAccessible>& child : children_of(object))
        if (Ref<AtspiAccessible> found = find(child.get(), wanted))
            return found;
    return nullptr;
}

// Every object at or below the given one that the test accepts, in the order a screen reader
// walks them.
void find_all(AtspiAccessible* object, const std::function<bool(AtspiAccessible*)>& wanted,
              std::vector<Ref<AtspiAccessible>>& found)
{
    if (wanted(object))
        found.emplace_back(ATSPI_ACCESSIBLE(g_object_ref(object)));
    for (const Ref<AtspiAccessible>& child : children_of(object))
        find_all(child.get(), wanted, found);
}

// What a screen reader has: the desktop of every accessible application on the bus, and the
// names it has heard announced.
class ScreenReader {
public:
    ScreenReader()
    {
        if (atspi_init() > 1)
            throw Unavailable("AT-SPI cannot start");
        desktop_.reset(atspi_get_desktop(0));
        GError* error = nullptr;
        atspi_accessible_get_child_count(desktop_.get(), &error);
        if (error) {
            const std::string message = error->message;
            g_error_free(error);
            throw Unavailable("the accessibility registry does not answer: " + message);
        }
        listener_.reset(atspi_event_listener_new(&heard, this, nullptr));
        check(atspi_event_listener_register(listener_.get(), "object:property-change:accessible-name",
                                            nullptr),
              "cannot listen for changes of name");
    }
    ~ScreenReader()
    {
        atspi_event_listener_deregister(listener_.get(), "object:property-change:accessible-name",
                                        nullptr);
        listener_.reset();
        desktop_.reset();
        atspi_exit();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The application of that name once it has joined the desktop.
    Ref<AtspiAccessible> wait_for_application(const std::string& name)
    {
        Ref<AtspiAccessible> found;
        wait_until([&] {
            GError* error = nullptr;
            const gint count = atspi_accessible_get_child_count(desktop_.get(), &error);
            for (gint i = 0; !error && i < count && !found; ++i) {
                Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop_.get(), i,
                                                                             &error));
                if (app && name_of(app.get()) == name)
                    found = std::move(app);
            }
            if (error)
                g_error_free(error);
            return found != nullptr;
        });
        check(found != nullptr, "the game " + name + " joins the accessible desktop");
        return found;
    }

    // Lets the announcements that have come in reach the listener, until the condition holds
    // or the time is up.
    bool wait_until(const std::function<bool()>& condition,
                    std::chrono::milliseconds timeout = 15s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            if (condition())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(20ms);
        }
    }

    // The names announced for the object so far, oldest first.
    std::vector<std::string> names_announced(AtspiAccessible* object) const
    {
        std::vector<std::string> names;
        for (const Announcement& a : announced_) {
            if (a.source.get() != object)
                continue;
            // The new name comes with the event from some toolkits, Qt's among them not; from
            // those the reader asks the source for it, as it asks before it speaks.
            names.push_back(a.name ? *a.name : name_of(object).value_or(""));
        }
        return names;
    }

private:
    static void heard(AtspiEvent* event, void* self)
    {
        // Events come in while a call to the application waits for its answer, so nothing
        // here calls the application again.
        auto* reader = static_cast<ScreenReader*>(self);
        if (event->source) {
            std::optional<std::string> name;
            if (G_VALUE_HOLDS_STRING(&event->any_data) && g_value_get_string(&event->any_data))
                name = g_value_get_string(&event->any_data);
            reader->announced_.push_back(
                {Ref<AtspiAccessible>(ATSPI_ACCESSIBLE(g_object_ref(event->source))), name});
        }
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    Ref<AtspiAccessible> desktop_;
    Ref<AtspiEventListener> listener_;
    struct Announcement {
        Ref<AtspiAccessible> source;
        std::optional<std::string> name;
    };
    std::vector<Announcement> announced_;
};

// ---- The checks -----------------------------------------------------------------------------

std::string quoted(const std::optional<std::string>& text)
{
    return text ? "\"" + *text + "\"" : "(nothing)";
}

// Reads the status line as the reader has it, its name and its text, and checks that it was
// announced since the reader had heard the given number of announcements of it. Returns how
// many it has heard now.
std::size_t expect_status(ScreenReader& reader, AtspiAccessible* status,
                          const std::function<bool(const std::string&)>& wanted,
                          const std::string& when, std::size_t heard_before)
{
    const bool read = reader.wait_until([&] {
        const std::optional<std::string> name = name_of(status);
        return name && wanted(*name);
    });
    const std::optional<std::string> name = name_of(status), text = text_of(status);
    std::printf("the status line after %s: role %s, name %s, text %s\n", when.c_str(),
                role_name_of(status).c_str(), quoted(name).c_str(), quoted(text).c_str());
    check(read, "after " + when + " the status line reads " + quoted(name));
    check(text == name, "after " + when + " the status line's text is its name, not " +
                            quoted(text));
    check(showing(status), "after " + when + " the status line is showing");
    std::vector<std::string> names;
    const bool announced = reader.wait_until([&] {
        names = reader.names_announced(status);
        return names.size() > heard_before && names.back() == *name;
    }, 5s);
    check(announced, "after " + when + " the new status line is announced");
    return names.size();
}

// ---- Reading piece by piece ------------------------------------------------------------------

// What a walk through the texts asked, and the slowest answer it had.
struct Walk {
    int queries = 0;
    std::chrono::microseconds slowest{0};
};

// The code points from start to end of a UTF-8 text, as AT-SPI counts offsets.
std::string code_points(const std::string& text, int start, int end)
{
    gchar* slice = g_utf8_substring(text.c_str(), start, end);
    std::string result = slice;
    g_free(slice);
    return result;
}

// Reads the object's text by character, word, sentence and line before, at and after each
// offset a reader may ask at: the end (-1), the start, the middle, the last character, the end
// and past it. Each query must be answered, with the piece its offsets name; a game caught in
// a loop answers none, and the first that times out fails the walk.
void read_piece_by_piece(AtspiAccessible* object, Walk& walk)
{
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
    const std::string all = text_of(object).value_or("");
    const int length = int(g_utf8_strlen(all.c_str(), -1));
    const std::string what = role_name_of(object) + " " + quoted(std::optional<std::string>(all));

    using Query = AtspiTextRange* (*)(AtspiText*, gint, AtspiTextBoundaryType, GError**);
    const struct {
        const char* name;
        Query query;
    } kinds[] = {{"GetTextBeforeOffset", atspi_text_get_text_before_offset},
                 {"GetTextAtOffset", atspi_text_get_text_at_offset},
                 {"GetTextAfterOffset", atspi_text_get_text_after_offset}};
    const AtspiTextBoundaryType boundaries[] = {
        ATSPI_TEXT_BOUNDARY_CHAR,           ATSPI_TEXT_BOUNDARY_WORD_START,
        ATSPI_TEXT_BOUNDARY_WORD_END,       ATSPI_TEXT_BOUNDARY_SENTENCE_START,
        ATSPI_TEXT_BOUNDARY_SENTENCE_END,   ATSPI_TEXT_BOUNDARY_LINE_START,
        ATSPI_TEXT_BOUNDARY_LINE_END};
    for (const auto& kind : kinds) {
        for (AtspiTextBoundaryType boundary : boundaries) {
            for (int offset : {-1, 0, length / 2, length - 1, length, length + 1}) {
                const std::string query = std::string(kind.name) + "(" + std::to_string(offset) +
                                          ", boundary " + std::to_string(int(boundary)) +
                                          ") on " + what;
                GError* error = nullptr;
                const auto asked = std::chrono::steady_clock::now();
                AtspiTextRange* range = kind.query(text.get(), offset, boundary, &error);
                const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - asked);
                ++walk.queries;
                walk.slowest = std::max(walk.slowest, took);
                std::string failure;
                if (error) {
                    failure = error->message;
                    g_error_free(error);
                }
                check(failure.empty() && range, query + " is answered" +
                                                    (failure.empty() ? "" : ": " + failure));
                const std::string content = range->content ? range->content : "";
                const int start = range->start_offset, end = range->end_offset;
                g_boxed_free(ATSPI_TYPE_TEXT_RANGE, range);
                const std::string piece = " gives \"" + content + "\" [" +
                                          std::to_string(start) + ", " + std::to_string(end) +
                                          "]";
                if (start == -1 || start == end) {
                    check(content.empty(), query + piece + ", text with no place");
                    continue;
                }
                check(0 <= start && start < end && end <= length, query + piece + " in range");
                check(content == code_points(all, start, end),
                      query + piece + ", which is not the text between those offsets");
            }
        }
    }
}

// "正解です。時間は" and the clock as the time box shows it, " H: M: S", then "でした。".
bool is_solve_message(const std::string& name)
{
    const std::size_t around = kSolvedBefore.size() + kSolvedAfter.size();
    if (name.size() <= around || !name.starts_with(kSolvedBefore) || !name.ends_with(kSolvedAfter))
        return false;
    static const std::regex clock(" [0-9]+: [0-9]+: [0-9]+");
    return std::regex_match(name.substr(kSolvedBefore.size(), name.size() - around), clock);
}

void run(const std::string& game, const std::string& xvfb, const std::string& dbus_daemon,
         const std::string& launcher)
{
    PrivateDirectory runtime;
    VirtualServer server(xvfb);
    SessionBus session(dbus_daemon);
    // Every client is pointed at these buses alone, whatever the environment the test has.
    const std::vector<std::string> environment{
        "DISPLAY=" + server.display(), "DBUS_SESSION_BUS_ADDRESS=" + session.address(),
        "AT_SPI_BUS_ADDRESS=", "XDG_RUNTIME_DIR=" + runtime.path(),
        // The settings the launcher reads are the defaults, not the machine's.
        "GSETTINGS_BACKEND=memory"};
    for (const std::string& entry : environment)
        putenv(strdup(entry.c_str()));
    AccessibilityBus bus(launcher, session, environment);
    ScreenReader reader;

    std::vector<std::string> game_environment = environment;
    game_environment.push_back("QT_QPA_PLATFORM=xcb");
    // As a desktop with a screen reader running tells every application.
    game_environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
    ChildProcess process({game}, game_environment);

    Session s(server.display());
    const MainWindow m = expect_main_window(s);
    const Ref<AtspiAccessible> app =
        reader.wait_for_application(std::filesystem::path(game).filename());

    // The status line is the window's status bar, standing where the design puts it.
    const Point corner = m.at(kStatusLeft, kStatusTop);
    const Extents place{corner.x, corner.y, px(kStatusWidth), px(kStatusHeight)};
    Ref<AtspiAccessible> status;
    reader.wait_until([&] {
        status = find(app.get(), [&](AtspiAccessible* o) {
            return role_of(o) == ATSPI_ROLE_STATUS_BAR && extents_of(o) == place;
        });
        return status != nullptr;
    });
    check(status != nullptr, "the status line stands in the tree as the status bar at its place");
    check(name_of(status.get()) == "", "the status line opens empty, not " +
                                           quoted(name_of(status.get())));

    // ---- A set: the opening message ----
    const puzzles::CatalogueEntry& first = puzzles::kCatalogue[0];
    std::size_t heard = reader.names_announced(status.get()).size();
    set_puzzle(s, m, first);
    heard = expect_status(reader, status.get(),
                          [](const std::string& name) { return name == kOpeningMessage; },
                          "the set", heard);

    // ---- A solve: the solve message with the time ----
    solve(s, m, first);
    expect_status(reader, status.get(), is_solve_message, "the solve", heard);

    // The celebration window comes up at the clean solve, made while the reader listens; its
    // label reads as static text too.
    Ref<AtspiAccessible> celebration;
    reader.wait_until([&] {
        celebration = find(app.get(), [](AtspiAccessible* o) {
            return static_text(o) && name_of(o) == kCelebrationLabel && showing(o);
        });
        return celebration != nullptr;
    });
    check(celebration != nullptr, "the celebration's label reads as static text, showing");
    check(text_of(celebration.get()) == kCelebrationLabel, "the celebration's label's text");

    // ---- Every text of both windows, read piece by piece ----
    std::vector<Ref<AtspiAccessible>> texts;
    find_all(app.get(), [](AtspiAccessible* o) {
        return Ref<AtspiText>(atspi_accessible_get_text_iface(o)) != nullptr;
    }, texts);
    int boxes = 0, labels = 0, status_bars = 0;
    bool celebration_read = false;
    Walk walk;
    for (const Ref<AtspiAccessible>& object : texts) {
        const AtspiRole role = role_of(object.get());
        boxes += role == ATSPI_ROLE_TEXT || role == ATSPI_ROLE_ENTRY;
        labels += static_text(object.get());
        status_bars += role == ATSPI_ROLE_STATUS_BAR;
        celebration_read |= name_of(object.get()) == kCelebrationLabel;
        read_piece_by_piece(object.get(), walk);
    }
    std::printf("read piece by piece: %zu texts (%d labels, %d status bar, %d text boxes), %d "
                "queries, the slowest answered in %.1f ms\n",
                texts.size(), labels, status_bars, boxes, walk.queries,
                walk.slowest.count() / 1000.0);
    check(boxes == 3, "the three text boxes are read, not " + std::to_string(boxes));
    check(celebration_read, "the celebration's label is read");
    // The game answers still: a reader's question now, and the close of its window below.
    check(name_of(status.get()).has_value(), "the game answers after the walk");

    // ---- The game ends as it always does ----
    // Keys pressed just before the close: the game ends while the bridge still waits to hear
    // whether the reader takes them.
    s.type("12");
    s.request_close(m.id());
    const int exit_status = process.wait_for_exit(20s);
    check(WIFEXITED(exit_status) && WEXITSTATUS(exit_status) == 0,
          "the game ends by itself with exit code 0");
}

// Waits a while for whatever the buses started of their own, which the test adopted when its
// parent ended.
void reap_orphans()
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (waitpid(-1, nullptr, WNOHANG) >= 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s GAME XVFB DBUS_DAEMON AT_SPI_BUS_LAUNCHER\n", argv[0]);
        return 2;
    }
    // What the buses start is adopted by the test when its parent ends, so none is left behind.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int result = 0;
    try {
        run(argv[1], argv[2], argv[3], argv[4]);
        std::printf("e2e: the status line read as a screen reader reads it\n");
    } catch (const Unavailable& u) {
        std::printf("SKIP: %s, so nothing could be read as a screen reader reads it\n", u.what());
        result = kSkipped;
    } catch (const Failure& f) {
        std::fprintf(stderr, "FAIL: %s\n", f.what());
        result = 1;
    }
    reap_orphans();
    return result;
}
