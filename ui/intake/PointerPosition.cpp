/*
 * Reads and moves the mouse pointer in the X server's root window coordinates. Both public
 * functions go through one query, which fails without a connection, a window or a reply; moving
 * needs it to learn the root window that the window's screen has.
 */
#include "ui/intake/PointerPosition.h"

#include "ui/runtime/X11Connection.h"

#include <cstdlib>
#include <xcb/xcb.h>

#include <QWindow>

namespace velumo
{

namespace
{

struct Pointer {
    xcb_window_t root;
    QPoint at;
};

std::optional<Pointer> queryPointer(xcb_connection_t *connection, QWindow *window)
{
    if (!connection || !window)
        return std::nullopt;
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId())),
        nullptr);
    if (!reply)
        return std::nullopt;
    // Copies what is needed, since the reply is freed on the next line.
    const Pointer pointer{reply->root, {reply->root_x, reply->root_y}};
    std::free(reply);
    return pointer;
}

} // namespace

std::optional<QPoint> pointerPixel(QWindow *window)
{
    const std::optional<Pointer> pointer = queryPointer(x11Connection(), window);
    if (!pointer)
        return std::nullopt;
    return pointer->at;
}

bool movePointerTo(QWindow *window, QPoint pixel)
{
    xcb_connection_t *connection = x11Connection();
    const std::optional<Pointer> pointer = queryPointer(connection, window);
    if (!pointer)
        return false;
    // With the root as destination the coordinates are absolute; with no source window the move is
    // unconditional.
    xcb_warp_pointer(connection, XCB_NONE, pointer->root, 0, 0, 0, 0,
                     static_cast<int16_t>(pixel.x()), static_cast<int16_t>(pixel.y()));
    xcb_flush(connection);
    return true;
}

} // namespace velumo
