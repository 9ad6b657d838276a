#pragma once

#include <functional>

class QObject;
class QWidget;

namespace velumo
{

enum class ControlEvent {
    Click,       // buttons: clicked; options: became checked; labels and panels: clicked
    DoubleClick, // labels and panels
    Change,      // edits: text changed; scroll bars: position changed
};

// Runs the handler, inside the error boundary, whenever the control reports
// the event. The handler stops running when the context is destroyed.
// Returns false when the control has no such event.
bool connectEvent(QWidget *control, ControlEvent event, QObject *context,
                  std::function<void()> handler);

} // namespace velumo
