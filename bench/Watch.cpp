// Watches a program on the X screen from outside, as a user sees it: when its face is on the
// screen, how often its windows are drawn, and what it costs to drag over it, wheel over it
// or open a window from it. Every top-level window gets a Damage object, so each drawing
// request the X server carries out for it arrives here as an event; the face's centre pixel
// is read when something was drawn, with a slow poll besides so that nothing can hang.
//
// Usage (times in milliseconds, printed on one line):
//   bench_watch start X Y COMMAND [ARGS...]  launch, print the time until the face is drawn,
//                                             end the program and wait until its face is gone
//   bench_watch wait X Y SECONDS             until the face is drawn (exit 1 on time-out)
//   bench_watch idle PID SECONDS             processor seconds, wake-ups a second, repaints
//   bench_watch drag PID X Y MOVES           processor ms, repaints and window moves of a drag
//                                             of MOVES mouse moves
//   bench_watch key KEYSYM TITLE             press a key; time of the last drawing of the
//                                             burst on the window called TITLE
//   bench_watch click X Y TITLE              the same for a mouse click at (X, Y)
//   bench_watch wheel X Y QUIET_MS           one Ctrl + wheel-up step; repaints and the time
//                                             of the burst's last drawing
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// One drawing seen on a window: which window and when.
struct Drawing {
    xcb_window_t window;
    Clock::time_point at;
};

class Screen {
public:
    Screen()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            std::fprintf(stderr, "bench_watch: no X display\n");
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "bench_watch: the X server has no Damage extension\n");
            std::exit(2);
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));

        // New top-level windows are announced on the root; the ones there already are
        // watched from now on.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        if (auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr)) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                watch(children[i]);
                if (auto* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, children[i]), nullptr)) {
                    m_geometry[children[i]] = { g->x, g->y, g->width, g->height };
                    free(g);
                }
            }
            free(tree);
        }
        // A new Damage object reports the whole of a shown window once: nothing was drawn.
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c))
            free(event);
    }

    ~Screen() { xcb_disconnect(m_c); }

    // The red channel of one screen pixel: the face is bright there, the empty screen black.
    int redAt(int x, int y)
    {
        auto cookie = xcb_get_image(
            m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(m_c, cookie, nullptr);
        if (!reply)
            return 0;
        const uint8_t* data = xcb_get_image_data(reply);
        const int red = xcb_get_image_data_length(reply) >= 3 ? data[2] : 0; // BGRX
        free(reply);
        return red;
    }
    bool faceAt(int x, int y) { return redAt(x, y) > 100; }

    // Waits for the next drawing until the deadline; std::nullopt when none came. Map and
    // create notices are handled on the way.
    std::optional<Drawing> nextDrawing(Clock::time_point deadline)
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                std::optional<Drawing> drawing = handle(event);
                free(event);
                if (drawing)
                    return drawing;
            }
            if (xcb_connection_has_error(m_c)) {
                std::fprintf(stderr, "bench_watch: lost the X connection\n");
                std::exit(2);
            }
            const double left = msSince(Clock::now(), deadline);
            if (left <= 0)
                return std::nullopt;
            pollfd fd { xcb_get_file_descriptor(m_c), POLLIN, 0 };
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    // Waits until the face is drawn at (x, y); false on time-out. Checks at every drawing
    // and, in case a drawing went unseen, every 50 ms.
    bool waitForFace(int x, int y, Clock::time_point deadline, pid_t child = 0)
    {
        while (!faceAt(x, y)) {
            if (Clock::now() >= deadline)
                return false;
            if (child > 0 && waitpid(child, nullptr, WNOHANG) == child)
                return false;
            nextDrawing(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
        }
        return true;
    }

    // The window's title; "" when it has none (or is gone).
    std::string title(xcb_window_t window)
    {
        auto cookie = xcb_get_property(m_c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_c, cookie, nullptr);
        if (!reply)
            return {};
        std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
            static_cast<size_t>(xcb_get_property_value_length(reply)));
        free(reply);
        return text;
    }

    // Input as a user gives it, through the XTest extension.
    void moveTo(int x, int y)
    {
        xcb_test_fake_input(
            m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
    }
    void button(uint8_t number, bool down)
    {
        xcb_test_fake_input(
            m_c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, number, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    }
    void key(uint8_t keycode, bool down)
    {
        xcb_test_fake_input(m_c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    }

    // The key that gives a key symbol (0 when the keyboard has none).
    uint8_t keycodeFor(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        uint8_t found = 0;
        for (int i = 0; i < count && !found; ++i)
            for (int j = 0; j < reply->keysyms_per_keycode; ++j)
                if (syms[i * reply->keysyms_per_keycode + j] == keysym) {
                    found = static_cast<uint8_t>(setup->min_keycode + i);
                    break;
                }
        free(reply);
        return found;
    }

    // Windows moved whole (not drawn by their program) since the start.
    int moves = 0;

    // Sends what is queued and waits until the server has carried it out.
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

private:
    void watch(xcb_window_t window)
    {
        const xcb_damage_damage_t damage = xcb_generate_id(m_c);
        // Raw rectangles: an event for every drawing, with no need to acknowledge any.
        xcb_damage_create(m_c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }

    std::optional<Drawing> handle(xcb_generic_event_t* event)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_create_notify_event_t*>(event);
            watch(notify->window);
            m_geometry[notify->window] = { notify->x, notify->y, notify->width, notify->height };
            xcb_flush(m_c);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (m_debug)
                std::fprintf(stderr, "%.1f configure 0x%x %d,%d %dx%d\n", msSince(m_begin), notify->window, notify->x,
                    notify->y, notify->width, notify->height);
            // A window moved whole: the server copies its contents to the new place and
            // reports that as damage of the whole window. The client drew nothing.
            const Geometry now { notify->x, notify->y, notify->width, notify->height };
            auto known = m_geometry.find(notify->window);
            if (known != m_geometry.end() && known->second.width == now.width && known->second.height == now.height
                && (known->second.x != now.x || known->second.y != now.y))
                m_moved[notify->window] = true;
            m_geometry[notify->window] = now;
            // Damage after a change of place or size belongs to a new request.
            m_lastDamage.erase(notify->window);
        } else if (type == m_damageEvent) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (m_debug)
                std::fprintf(stderr, "%.1f damage 0x%x t %u level %d area %d,%d %dx%d\n", msSince(m_begin),
                    notify->drawable, notify->timestamp, notify->level, notify->area.x, notify->area.y,
                    notify->area.width, notify->area.height);
            // One drawing request may damage several rectangles: the high bit of the level
            // says more of the same request follow, and a shaped window (the face without a
            // compositor) is damaged one rectangle of its shape after another, each an
            // event of its own with the request's server time. A drawing is counted once.
            if (notify->level & 0x80)
                return std::nullopt;
            const auto last = m_lastDamage.find(notify->drawable);
            if (last != m_lastDamage.end() && last->second == notify->timestamp)
                return std::nullopt;
            m_lastDamage[notify->drawable] = notify->timestamp;
            // The first damage after a move is the server's copy of the window to its new
            // place: the whole window, or the rectangles of its shape.
            if (m_moved[notify->drawable]) {
                m_moved[notify->drawable] = false;
                ++moves;
                return std::nullopt;
            }
            return Drawing { notify->drawable, Clock::now() };
        }
        return std::nullopt;
    }

    struct Geometry {
        int16_t x, y;
        uint16_t width, height;
    };
    std::map<xcb_window_t, Geometry> m_geometry;
    std::map<xcb_window_t, bool> m_moved;
    // The server time of each window's last damage counted.
    std::map<xcb_drawable_t, xcb_timestamp_t> m_lastDamage;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    // BENCH_WATCH_DEBUG=1: every notice on the standard error, to see what was counted.
    bool m_debug = std::getenv("BENCH_WATCH_DEBUG") != nullptr;
    Clock::time_point m_begin = Clock::now();
};

// Processor time of a process, all its threads, in nanoseconds (the scheduler's own count,
// finer than the clock ticks of /proc/PID/stat).
double cpuNs(pid_t pid)
{
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

// utime + stime of /proc/PID/stat, in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')'); // the name may hold blanks
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) { // field 3 is the state
        if (i == 14)
            utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Voluntary context switches of each of the process's threads: each is a sleep that ended
// in a wake-up. Being preempted by another program is not counted.
std::map<std::string, long> contextSwitches(pid_t pid)
{
    std::map<std::string, long> threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "status");
        std::string line;
        long total = 0;
        while (std::getline(in, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(line.find(':') + 1));
        threads[task.path().filename().string()] = total;
    }
    return threads;
}

// The switches since the first count. A thread that ended takes its count with it, so only
// the threads there at the end are summed (a new one with all of its switches).
long switchesSince(const std::map<std::string, long>& before, const std::map<std::string, long>& after)
{
    long total = 0;
    for (const auto& [thread, count] : after) {
        const auto earlier = before.find(thread);
        total += count - (earlier == before.end() ? 0 : earlier->second);
    }
    return total;
}

// The drawings an action causes: how many, and when the last one came.
struct Burst {
    int drawings = 0;
    std::optional<Clock::time_point> last;
};

// Collects drawings until none came for quietMs (after the first one; waiting at most
// timeoutMs for it). Only the windows keep accepts count.
template <typename Keep>
Burst collectBurst(Screen& screen, Keep keep, double quietMs, double timeoutMs)
{
    Burst burst;
    const auto start = Clock::now();
    for (;;) {
        const auto deadline = burst.last ? *burst.last + std::chrono::microseconds(static_cast<long>(quietMs * 1000))
                                         : start + std::chrono::microseconds(static_cast<long>(timeoutMs * 1000));
        const std::optional<Drawing> drawing = screen.nextDrawing(deadline);
        if (!drawing)
            return burst;
        if (keep(drawing->window)) {
            ++burst.drawings;
            burst.last = drawing->at;
        }
    }
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int start(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    Screen screen;
    // An earlier run's face must be gone, or the time would be zero.
    const auto gone = Clock::now() + std::chrono::seconds(10);
    while (screen.faceAt(x, y) && Clock::now() < gone)
        sleepMs(5);
    if (screen.faceAt(x, y)) {
        std::fprintf(stderr, "bench_watch: a face is on the screen already\n");
        return 1;
    }
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    const bool drawn = screen.waitForFace(x, y, begin + std::chrono::seconds(60), child);
    const double elapsed = msSince(begin);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // The next start must find an empty screen.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (screen.faceAt(x, y) && Clock::now() < deadline)
        sleepMs(2);
    if (!drawn) {
        std::fprintf(stderr, "bench_watch: the face was never drawn\n");
        return 1;
    }
    std::printf("%.1f\n", elapsed);
    return 0;
}

int wait(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    Screen screen;
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[4]));
    return screen.waitForFace(std::atoi(argv[2]), std::atoi(argv[3]), deadline) ? 0 : 1;
}

int idle(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const pid_t pid = std::atoi(argv[2]);
    const double seconds = std::atof(argv[3]);
    Screen screen;
    const double cpuBefore = cpuSeconds(pid);
    const auto switchesBefore = contextSwitches(pid);
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::microseconds(static_cast<long>(seconds * 1e6));
    int drawings = 0;
    while (screen.nextDrawing(end))
        ++drawings;
    const double elapsed = msSince(begin) / 1000;
    std::printf("%.3f %.2f %d\n", cpuSeconds(pid) - cpuBefore,
        static_cast<double>(switchesSince(switchesBefore, contextSwitches(pid))) / elapsed, drawings);
    return 0;
}

int drag(int argc, char** argv)
{
    if (argc < 6)
        return 2;
    const pid_t pid = std::atoi(argv[2]);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int moves = std::atoi(argv[5]);
    Screen screen;
    screen.moveTo(x, y);
    screen.sync();
    sleepMs(100);
    // Drawings of the time before (the pointer's arrival) are not the drag's.
    while (screen.nextDrawing(Clock::now() + std::chrono::milliseconds(50))) { }

    const double before = cpuNs(pid);
    int drawings = 0;
    auto count = [&](int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (screen.nextDrawing(until))
            ++drawings;
    };
    screen.button(1, true);
    screen.sync();
    count(20);
    // Small steps right, then back, so that a widget that follows the mouse ends where it
    // began. Each move is given time to be handled, as a hand's moves would be.
    for (int i = 1; i <= moves; ++i) {
        const int step = i <= moves / 2 ? i : moves - i;
        screen.moveTo(x + step, y);
        screen.sync();
        count(8);
    }
    screen.button(1, false);
    screen.sync();
    count(300);
    std::printf("%.2f %d %d\n", (cpuNs(pid) - before) / 1e6, drawings, screen.moves);
    return 0;
}

// Time from the action to the last drawing of the burst it causes on the window called
// title; -1 when that window drew nothing within 10 s.
int burstOn(Screen& screen, const std::string& wanted, Clock::time_point action)
{
    std::map<xcb_window_t, bool> isWanted;
    auto keep = [&](xcb_window_t window) {
        auto found = isWanted.find(window);
        if (found == isWanted.end())
            found = isWanted.emplace(window, screen.title(window) == wanted).first;
        return found->second;
    };
    const auto burst = collectBurst(screen, keep, 50, 10000);
    if (!burst.last) {
        std::printf("-1\n");
        return 1;
    }
    std::printf("%.1f\n", msSince(action, *burst.last));
    return 0;
}

int keyPress(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    Screen screen;
    const uint8_t keycode = screen.keycodeFor(static_cast<xcb_keysym_t>(std::strtoul(argv[2], nullptr, 0)));
    if (!keycode)
        return 2;
    screen.key(keycode, true);
    screen.key(keycode, false);
    screen.sync();
    return burstOn(screen, argv[3], Clock::now());
}

int click(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    Screen screen;
    screen.moveTo(std::atoi(argv[2]), std::atoi(argv[3]));
    screen.sync();
    sleepMs(100);
    while (screen.nextDrawing(Clock::now() + std::chrono::milliseconds(50))) { }
    // Press and release together: the time counts from the release, and a tab that changes
    // on the press gives no drawing before it.
    screen.button(1, true);
    screen.button(1, false);
    screen.sync();
    return burstOn(screen, argv[4], Clock::now());
}

int wheel(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    Screen screen;
    const uint8_t control = screen.keycodeFor(0xffe3); // Control_L
    screen.moveTo(std::atoi(argv[2]), std::atoi(argv[3]));
    screen.sync();
    screen.key(control, true);
    screen.button(4, true);
    screen.button(4, false);
    screen.key(control, false);
    screen.sync();
    const auto action = Clock::now();
    const auto burst = collectBurst(
        screen, [](xcb_window_t) { return true; }, std::atof(argv[4]), 120000);
    std::printf("%d %.1f\n", burst.drawings, burst.last ? msSince(action, *burst.last) : -1.0);
    return burst.drawings > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    if (mode == "start")
        return start(argc, argv);
    if (mode == "wait")
        return wait(argc, argv);
    if (mode == "idle")
        return idle(argc, argv);
    if (mode == "drag")
        return drag(argc, argv);
    if (mode == "key")
        return keyPress(argc, argv);
    if (mode == "click")
        return click(argc, argv);
    if (mode == "wheel")
        return wheel(argc, argv);
    std::fprintf(stderr, "bench_watch: unknown mode %s\n", mode.c_str());
    return 2;
}
