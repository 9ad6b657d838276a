/*
 * Filters a widget's drag events and answers them in its place, so the widget's own drag handlers
 * don't see them. Entering and moving test whether the data may hold a color; the drop tests
 * again, reads it and emits dropped().
 */
#include "ui/intake/ColorDropTarget.h"

#include <QDropEvent>
#include <QWidget>

namespace velumo
{

ColorDropTarget::ColorDropTarget(QWidget *target) : QObject(target)
{
    setObjectName(QStringLiteral("colorDropTarget"));
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool ColorDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Copy, never move, from the first event on: the source keeps its text.
        if (mayHoldColor(drag->mimeData())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!mayHoldColor(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Read during the event, while the mime data is sure to exist. The result may hold no
        // color, so slots must check.
        Q_EMIT dropped(colorFromMimeData(drop->mimeData(), Intake::Drop));
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace velumo
