#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace velumo
{

// Where a window of the given frame size goes when it should stand at wanted:
// there, or moved in just as far as it takes to lie wholly inside the screen's
// available area (its top-left corner first, when the frame is larger).
QPoint keptOnScreen(QPoint wanted, QSize frame, const QRect &available);

// Moves a shown window, frame included, inside its screen's available area.
void keepOnScreen(QWidget *window);

// One rule for every window of the program, from its first showing on: its
// position names the top-left corner of its frame (north-west gravity), under
// a window manager as without one. Qt asks for that only of a window moved
// before it was created; any later move, its own placing of a dialog too,
// makes the position name the client area's corner instead.
void installFrameCornerPlacement();

// Puts a window's top-left corner at a place given in the screen's own
// pixels, for its first showing. Qt places windows in logical pixels, which a
// device pixel ratio of 2 doubles, and cannot name an odd screen pixel at all;
// on X11 the window is put there directly before it is first mapped.
void placeAtScreenPixels(QWidget *window, QPoint place);

} // namespace velumo
