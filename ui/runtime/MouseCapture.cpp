/*
 * An event filter on the application object notes the widget and button of the latest mouse press,
 * and cancelMouseCapture() turns that note into a synthetic release. The tracker sits in one
 * static slot and belongs to the application. It must be installed before the press: without a
 * tracker, or with no press noted, no release is sent.
 */
#include "ui/runtime/MouseCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace velumo
{

namespace
{

class MouseCaptureTracker : public QObject
{
public:
    using QObject::QObject;

    void cancel()
    {
        if (QWidget *grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        // Emptied before the event goes out, since sendEvent() passes through this same filter and
        // a handler may cancel again; a nested call then finds no target. The QPointer is null if
        // the widget has been destroyed meanwhile.
        QPointer<QWidget> target = std::exchange(target_, nullptr);
        if (!target)
            return;
        // Released away from the control: a button or an option draws itself
        // up and runs nothing, a sample takes no click, and a slider still
        // ends its drag, which does not depend on where the button comes up.
        const QPointF away(-1.0e6, -1.0e6);
        QMouseEvent release(QEvent::MouseButtonRelease, away, target->mapToGlobal(away), button_,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            track(watched, static_cast<QMouseEvent *>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    void track(QObject *watched, const QMouseEvent *event)
    {
        // The application's filter also sees events sent to window objects that are not widgets;
        // those cannot be the target.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWidgetType())
            return;
        if (event->type() == QEvent::MouseButtonRelease) {
            // With left and right both down, letting go of left still leaves right in buttons(),
            // so the press stays noted until the last button is up.
            if (event->buttons() == Qt::NoButton)
                target_ = nullptr;
            return;
        }
        target_ = widget;
        button_ = event->button();
    }

    QPointer<QWidget> target_;
    Qt::MouseButton button_ = Qt::LeftButton;
};

QPointer<MouseCaptureTracker> &trackerSlot()
{
    static QPointer<MouseCaptureTracker> tracker;
    return tracker;
}

} // namespace

void installMouseCaptureTracker()
{
    QPointer<MouseCaptureTracker> &tracker = trackerSlot();
    if (tracker || !qApp)
        return;
    tracker = new MouseCaptureTracker(qApp);
    qApp->installEventFilter(tracker);
}

void cancelMouseCapture()
{
    if (MouseCaptureTracker *tracker = trackerSlot())
        tracker->cancel();
}

} // namespace velumo
