#pragma once

class QWindow;

namespace velumo
{

// The server's answer to a grab of the mouse pointer for a window.
enum class PointerGrab {
    Taken,
    NotViewable, // the window is not mapped yet
    Refused,     // another client holds the pointer, or it is frozen
    Unavailable, // not on X11: the platform's own grab is all there is
};

// Grabs the pointer for the window on X11, so that every press and motion goes to it, and
// says what the server answered. Qt's own grab under XInput 2 reports success even when the
// server refused it, and then hands the program's own clicks to the grabbing widget.
PointerGrab grabPointer(QWindow *window);

// Gives back a pointer grab that grabPointer took.
void ungrabPointer();

} // namespace velumo
