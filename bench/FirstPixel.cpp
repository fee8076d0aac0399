// Starts a program and reports how long it takes until a screen pixel turns bright: the
// moment the face is on the screen. Polls the X server directly, so the measurement is
// not blurred by the cost of a screenshot tool.
// Usage: bench_first_pixel X Y COMMAND [ARGS...]   prints milliseconds, then ends the program.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

int redAt(xcb_connection_t* c, xcb_window_t root, int x, int y)
{
    auto cookie = xcb_get_image(
        c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(c, cookie, nullptr);
    if (!reply)
        return 0;
    const uint8_t* data = xcb_get_image_data(reply);
    const int red = xcb_get_image_data_length(reply) >= 3 ? data[2] : 0; // BGRX
    free(reply);
    return red;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    while (redAt(c, root, x, y) > 100) // wait until an earlier run's face is gone
        usleep(1000);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    while (redAt(c, root, x, y) <= 100) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return 1;
        usleep(500);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf(
        "%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
