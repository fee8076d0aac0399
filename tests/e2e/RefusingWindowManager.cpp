// A window manager that maps every window and grants every size, but refuses every move and
// tells the window nothing, as Weston's XWayland window manager does with a program's own
// moves. Prints "ready" once it manages the screen; runs until the X server goes.
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("refusing-wm: no X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    if (xcb_generic_error_t* error
        = xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fputs("refusing-wm: another window manager runs\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        switch (event->response_type & ~0x80) {
        case XCB_MAP_REQUEST:
            xcb_map_window(c, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST: {
            const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
            uint16_t granted = 0;
            uint32_t values[2];
            int n = 0;
            if (request->value_mask & XCB_CONFIG_WINDOW_WIDTH) {
                granted |= XCB_CONFIG_WINDOW_WIDTH;
                values[n++] = request->width;
            }
            if (request->value_mask & XCB_CONFIG_WINDOW_HEIGHT) {
                granted |= XCB_CONFIG_WINDOW_HEIGHT;
                values[n++] = request->height;
            }
            if (granted)
                xcb_configure_window(c, request->window, granted, values);
            break;
        }
        default:
            break;
        }
        xcb_flush(c);
        std::free(event);
    }
    return 0;
}
