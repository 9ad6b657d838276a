/*
 * Notes the widget, button and latest position of a mouse press through an event filter on the
 * application, so CancelMouseCapture() can end the press with a synthetic release at that
 * position. InstallMouseCaptureTracker() has to run first, once the application exists; until then
 * cancelling does nothing.
 */
#include "ui/services/MouseCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace velumo
{

namespace
{

class TMouseCaptureTracker : public QObject
{
public:
    using QObject::QObject;

    void Cancel()
    {
        if (QWidget *grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        // Taken out before sending, because the release passes through this filter again and its
        // handler may call Cancel() once more.
        QPointer<QWidget> target = std::exchange(target_, nullptr);
        if (!target)
            return;
        // The local and the global position describe the same point, as a real event's would.
        QMouseEvent release(QEvent::MouseButtonRelease, localPos_, target->mapToGlobal(localPos_),
                            button_, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            Track(watched, static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Track(QObject *watched, const QMouseEvent *event)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWidgetType())
            return;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (event->buttons() == Qt::NoButton)
                target_ = nullptr;
            return;
        }
        // A move never picks the target: widgets with mouse tracking get moves with no button
        // down.
        if (event->type() != QEvent::MouseMove) {
            target_ = widget;
            button_ = event->button();
        }
        // Positions are in the receiving widget's own coordinates, so another widget's moves would
        // give a wrong point. A press has just set target_ and is stored as well.
        if (widget == target_)
            localPos_ = event->position();
    }

    QPointer<QWidget> target_;
    QPointF localPos_;
    Qt::MouseButton button_ = Qt::LeftButton;
};

// Empties itself when the application deletes the tracker, so a later install can create a new
// one.
QPointer<TMouseCaptureTracker> &TrackerSlot()
{
    static QPointer<TMouseCaptureTracker> tracker;
    return tracker;
}

} // namespace

void InstallMouseCaptureTracker()
{
    QPointer<TMouseCaptureTracker> &tracker = TrackerSlot();
    if (tracker || !qApp)
        return;
    tracker = new TMouseCaptureTracker(qApp);
    qApp->installEventFilter(tracker);
}

void CancelMouseCapture()
{
    if (TMouseCaptureTracker *tracker = TrackerSlot())
        tracker->Cancel();
}

} // namespace velumo
