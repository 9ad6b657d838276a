/*
 * Takes and gives back the mouse pointer by talking to the X server directly over the connection
 * Qt already has. The grab waits for the server's reply and maps its status to a PointerGrab
 * value; the release is sent without waiting.
 */
#include "ui/intake/PointerGrab.h"

#include "ui/runtime/X11Connection.h"

#include <cstdlib>
#include <xcb/xcb.h>

#include <QWindow>

namespace velumo
{

PointerGrab grabPointer(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return PointerGrab::Unavailable;
    constexpr uint16_t Events =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    // No cursor of its own: the grab window's, which is the picker's cross.
    const xcb_grab_pointer_cookie_t cookie = xcb_grab_pointer(
        connection, 0, static_cast<xcb_window_t>(window->winId()), Events, XCB_GRAB_MODE_ASYNC,
        XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(connection, cookie, nullptr);
    // No reply at all, as when the request fails, counts as frozen and so ends as Refused.
    const uint8_t status = reply ? reply->status : uint8_t{XCB_GRAB_STATUS_FROZEN};
    // xcb leaves the reply to its caller to free, hence the status copied out first.
    std::free(reply);
    switch (status) {
    case XCB_GRAB_STATUS_SUCCESS:
        return PointerGrab::Taken;
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return PointerGrab::NotViewable;
    default:
        return PointerGrab::Refused;
    }
}

void ungrabPointer()
{
    if (xcb_connection_t *connection = x11Connection()) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        // xcb only queues the request; without the flush the pointer could stay grabbed until
        // something else is sent.
        xcb_flush(connection);
    }
}

} // namespace velumo
