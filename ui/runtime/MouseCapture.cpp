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
        QPointer<QWidget> target = std::exchange(target_, nullptr);
        if (!target)
            return;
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
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWidgetType())
            return;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (event->buttons() == Qt::NoButton)
                target_ = nullptr;
            return;
        }
        if (event->type() != QEvent::MouseMove) {
            target_ = widget;
            button_ = event->button();
        }
        if (widget == target_)
            localPos_ = event->position();
    }

    QPointer<QWidget> target_;
    QPointF localPos_;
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
