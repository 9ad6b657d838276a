// Takes the X11 clipboard and the primary selection and never answers a
// request for either, as a hung program would. Prints "owner" once it holds
// both, then "request SELECTION TARGET" for each request and "lost SELECTION"
// when another client takes one; ends when it has lost both or is killed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

namespace
{

// Interns name, creating the atom if the server has none yet, and blocks until the reply comes. A
// failed request gives XCB_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

// Asks the server for the atom's name, a full round trip. Events that arrive meanwhile stay queued
// in xcb, so main can call this from its event loop without losing any.
std::string atomName(xcb_connection_t *connection, xcb_atom_t atom)
{
    xcb_get_atom_name_reply_t *reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (!reply)
        return "?";
    // The name in the reply has no terminating zero, so its length must be passed, and it is
    // copied before the reply is freed.
    std::string name(xcb_get_atom_name_name(reply),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)));
    std::free(reply);
    return name;
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("silent clipboard owner: no X display\n", stderr);
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    // A selection needs a window as its owner. This one is never mapped, so nothing appears on the
    // screen.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selections[] = {atom(connection, "CLIPBOARD"), XCB_ATOM_PRIMARY};
    for (const xcb_atom_t selection : selections) {
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        // Setting an owner brings no reply, so the server is asked who owns the selection now.
        // Waiting for that answer also flushes the request before it.
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const bool owns = owner && owner->owner == window;
        std::free(owner);
        if (!owns) {
            std::fprintf(stderr, "silent clipboard owner: could not take %s\n",
                         atomName(connection, selection).c_str());
            return 1;
        }
    }
    std::puts("owner");
    std::fflush(stdout);
    // Must equal the number of entries in selections: each clear event takes one off, so 2 goes to
    // 1, then 0 ends the loop.
    int held = 2;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // The top bit only marks events another client sent with SendEvent; masking it leaves the
        // plain type.
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
            // The request is only printed. No SelectionNotify goes back, which leaves the
            // requestor waiting.
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            std::printf("request %s %s\n", atomName(connection, request->selection).c_str(),
                        atomName(connection, request->target).c_str());
        } else if (type == XCB_SELECTION_CLEAR) {
            const auto *clear = reinterpret_cast<xcb_selection_clear_event_t *>(event);
            std::printf("lost %s\n", atomName(connection, clear->selection).c_str());
            --held;
        }
        // Into a pipe stdout is block buffered, so without this a reader would not see the lines
        // while the program runs.
        std::fflush(stdout);
        std::free(event);
        if (held == 0)
            break;
    }
    return 0;
}
