#include "ui/runtime/CopyOnlyDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QPointer>

namespace velumo
{

namespace
{

// Qt has no way to change the action a drag event proposes, and on X11 the
// proposal stays the source's even when the event offers nothing else. So the
// widget is handed the event here, and whatever it accepted leaves as a copy.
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
        // The window passes each drag event on to the widget under the pointer, which answers.
        if (event == handedOn_ || !watched->isWidgetType())
            return false;
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->source() == watched)
            return false;
        handedOn_ = event;
        QCoreApplication::sendEvent(watched, event);
        handedOn_ = nullptr;
        if (drag->isAccepted() && drag->dropAction() != Qt::IgnoreAction)
            drag->setDropAction(Qt::CopyAction);
        return true;
    }

private:
    const QEvent *handedOn_ = nullptr;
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
