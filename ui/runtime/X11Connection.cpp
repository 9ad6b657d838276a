/*
 * Borrows Qt's own xcb connection; needs a live QGuiApplication, and callers must not disconnect
 * it.
 */
#include "ui/runtime/X11Connection.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace velumo
{

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace velumo
