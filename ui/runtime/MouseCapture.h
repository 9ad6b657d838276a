#pragma once

namespace velumo
{

// Keeps track of the widget that holds a mouse press, so an error box can
// break off a press or drag in progress: a modal box would otherwise swallow
// the release and leave, say, a slider dragging with no button held.
// Qt keeps the implicit grab of a press to itself: QWidget::mouseGrabber()
// knows only explicit grabs.
void installMouseCaptureTracker();

// Sends the pressing widget the release it would otherwise never get, away
// from the widget, so the press is broken off rather than completed.
void cancelMouseCapture();

} // namespace velumo
