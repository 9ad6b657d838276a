/*
 * Filters a control's mouse events and turns them into click signals, with one flag remembering a
 * left press between events.
 */
#include "ui/widgets/ClickEvents.h"

#include <QMouseEvent>
#include <QWidget>

namespace velumo
{

ClickEvents::ClickEvents(QWidget *control) : QObject(control)
{
    control->installEventFilter(this);
}

bool ClickEvents::eventFilter(QObject *watched, QEvent *event)
{
    const auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Another button pressed while the left is held clears the flag, so that left release is
        // no click.
        pressed_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                           control->rect().contains(mouse->position().toPoint());
        // Cleared before the signal, so a handler that runs its own event loop finds no press
        // pending.
        pressed_ = false;
        if (click)
            Q_EMIT clicked();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        pressed_ = false;
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Q_EMIT doubleClicked();
        return true;
    default:
        return false;
    }
}

} // namespace velumo
