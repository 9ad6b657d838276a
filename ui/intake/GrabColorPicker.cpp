#include "ui/intake/GrabColorPicker.h"

#include "ui/intake/PointerGrab.h"

#include <utility>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velumo
{

namespace
{
// A window manager may map the helper late; the grab waits for it this long.
constexpr int GrabTries = 20;
constexpr int GrabRetryMs = 50;
} // namespace

GrabColorPicker::GrabColorPicker(QWidget *owner, QObject *parent)
    : ColorPickMethod(parent),
      // Bypassing the window manager maps it at once and keeps it off the taskbar.
      helper_(new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint |
                                     Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint)),
      ownsHelper_(owner == nullptr)
{
    helper_->setObjectName(QStringLiteral("pickHelper"));
    helper_->setAttribute(Qt::WA_ShowWithoutActivating);
    helper_->setCursor(Qt::CrossCursor);
    helper_->installEventFilter(this);
}

GrabColorPicker::~GrabColorPicker()
{
    if (active_)
        release();
    if (ownsHelper_)
        delete helper_;
}

void GrabColorPicker::start()
{
    cancel();
    if (!helper_) {
        Q_EMIT nothingPicked(QStringLiteral("the window is closing"));
        return;
    }
    active_ = true;
    // Off the screen, so the pixel it would cover is never the one picked.
    helper_->setGeometry(-10, -10, 1, 1);
    helper_->show();
    tryGrab(GrabTries);
}

void GrabColorPicker::tryGrab(int triesLeft)
{
    if (!active_)
        return;
    QWindow *window = helper_ ? helper_->windowHandle() : nullptr;
    const PointerGrab grab = window ? grabPointer(window) : PointerGrab::NotViewable;
    if (grab == PointerGrab::Taken ||
        (grab == PointerGrab::Unavailable && window->setMouseGrabEnabled(true))) {
        ownsPointer_ = grab == PointerGrab::Taken;
        if (!ownsPointer_)
            helper_->grabMouse(Qt::CrossCursor);
        helper_->grabKeyboard();
        window->setKeyboardGrabEnabled(true);
        return;
    }
    // Another client's grab may last for good: say so now, and take no click meant for us.
    if (grab == PointerGrab::Refused || triesLeft <= 1) {
        report(QStringLiteral("the mouse pointer could not be taken for picking"));
        return;
    }
    QTimer::singleShot(GrabRetryMs, this, [this, triesLeft] { tryGrab(triesLeft - 1); });
}

void GrabColorPicker::cancel()
{
    if (active_)
        release();
}

void GrabColorPicker::release()
{
    active_ = false;
    if (std::exchange(ownsPointer_, false))
        ungrabPointer();
    if (!helper_)
        return;
    if (QWidget::mouseGrabber() == helper_)
        helper_->releaseMouse();
    if (QWidget::keyboardGrabber() == helper_)
        helper_->releaseKeyboard();
    if (QWindow *window = helper_->windowHandle()) {
        window->setMouseGrabEnabled(false);
        window->setKeyboardGrabEnabled(false);
    }
    helper_->hide();
}

void GrabColorPicker::report(const QString &why)
{
    release();
    Q_EMIT nothingPicked(why);
}

bool GrabColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != helper_ || !active_)
        return ColorPickMethod::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) {
            report(QStringLiteral("cancelled"));
            return true;
        }
        const QPoint at = mouse->globalPosition().toPoint();
        QScreen *screen = QGuiApplication::screenAt(at);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        release();
        const QPoint local = at - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        if (pixel.isNull()) {
            Q_EMIT nothingPicked(QStringLiteral("the screen could not be read"));
            return true;
        }
        Q_EMIT picked(pixel.pixelColor(0, 0));
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            report(QStringLiteral("cancelled"));
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
        return true;
    default:
        return ColorPickMethod::eventFilter(watched, event);
    }
}

} // namespace velumo
