#include "ui/runtime/CopyOnlyDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QPointer>

namespace velumo
{

namespace
{

// Qt has no way to change the action an event proposes, so the widget is
// handed a copy of the event that offers nothing but a copy, and its answer
// is carried back.
class CopyOnlyDrops : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->possibleActions() == Qt::CopyAction || drag->source() == watched)
            return false;
        if (!(drag->possibleActions() & Qt::CopyAction)) {
            drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            QDropEvent copy(drag->position(), Qt::CopyAction, drag->mimeData(), drag->buttons(),
                            drag->modifiers());
            QCoreApplication::sendEvent(watched, &copy);
            answer(drag, copy);
            return true;
        }
        auto *move = static_cast<QDragMoveEvent *>(event);
        const QPoint at = drag->position().toPoint();
        if (event->type() == QEvent::DragEnter) {
            QDragEnterEvent copy(at, Qt::CopyAction, drag->mimeData(), drag->buttons(),
                                 drag->modifiers());
            QCoreApplication::sendEvent(watched, &copy);
            answerMove(move, copy);
        } else {
            QDragMoveEvent copy(at, Qt::CopyAction, drag->mimeData(), drag->buttons(),
                                drag->modifiers());
            QCoreApplication::sendEvent(watched, &copy);
            answerMove(move, copy);
        }
        return true;
    }

private:
    static void answer(QDropEvent *event, const QDropEvent &copy)
    {
        event->setDropAction(copy.isAccepted() ? copy.dropAction() : Qt::IgnoreAction);
        event->setAccepted(copy.isAccepted());
    }

    static void answerMove(QDragMoveEvent *event, const QDragMoveEvent &copy)
    {
        answer(event, copy);
        if (copy.isAccepted())
            event->accept(copy.answerRect());
        else
            event->ignore(copy.answerRect());
    }
};

QPointer<CopyOnlyDrops> &filterSlot()
{
    static QPointer<CopyOnlyDrops> filter;
    return filter;
}

} // namespace

void installCopyOnlyDrops()
{
    QPointer<CopyOnlyDrops> &filter = filterSlot();
    if (filter || !qApp)
        return;
    filter = new CopyOnlyDrops(qApp);
    qApp->installEventFilter(filter);
}

} // namespace velumo
