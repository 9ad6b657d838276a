#pragma once

#include <optional>

#include <QPoint>

class QWindow;

namespace velumo
{

// The mouse pointer in the X server's own device pixels. Qt reads and moves
// it in logical positions, rounded, so above a device pixel ratio of 1 it
// can neither tell every device pixel nor step onto each.

// Where the pointer stands on the screen the window is on; nothing off X11.
std::optional<QPoint> pointerPixel(QWindow *window);

// Moves the pointer onto the device pixel; false off X11.
bool movePointerTo(QWindow *window, QPoint pixel);

} // namespace velumo
