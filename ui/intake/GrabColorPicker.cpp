#include "ui/intake/GrabColorPicker.h"

#include "ui/intake/Loupe.h"
#include "ui/intake/PointerGrab.h"

#include <utility>

#include <QColor>
#include <QCursor>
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
// Long enough for a menu just closed to leave the screen before the still.
constexpr int StillDelayMs = 100;
} // namespace

GrabColorPicker::GrabColorPicker(QWidget *owner, QObject *parent)
    : ColorPickMethod(parent),
      // Bypassing the window manager maps it at once and keeps it off the taskbar.
      helper_(new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint |
                                     Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint)),
      ownsHelper_(owner == nullptr), loupe_(new Loupe(helper_))
{
    helper_->setObjectName(QStringLiteral("pickHelper"));
    helper_->setAttribute(Qt::WA_ShowWithoutActivating);
    helper_->setCursor(Qt::CrossCursor);
    // Moves without a button held aim the loupe.
    helper_->setMouseTracking(true);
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
        Q_EMIT nothingPicked(tr("the window is closing"));
        return;
    }
    active_ = true;
    // Off the screen, so the pixel it would cover is never the one picked.
    helper_->setGeometry(-10, -10, 1, 1);
    helper_->show();
    tryGrab(GrabTries);
    QTimer::singleShot(StillDelayMs, this, [this, attempt = ++attempt_] {
        if (active_ && attempt == attempt_)
            takeStill();
    });
}

void GrabColorPicker::takeStill()
{
    stills_.clear();
    for (QScreen *screen : QGuiApplication::screens())
        stills_.push_back({screen->geometry(), screen->grabWindow(0).toImage()});
    aimAt(QCursor::pos());
}

QImage GrabColorPicker::pixelsAround(QPoint at) const
{
    for (const ScreenStill &still : stills_) {
        if (!still.geometry.contains(at))
            continue;
        const qreal ratio = still.image.devicePixelRatio();
        const QPoint pixel = ((at - still.geometry.topLeft()) * ratio);
        // Past the screen's edge the copy is black.
        QImage around = still.image.copy(pixel.x() - Loupe::Radius, pixel.y() - Loupe::Radius,
                                         Loupe::Side, Loupe::Side);
        around.setDevicePixelRatio(1);
        return around;
    }
    return {};
}

void GrabColorPicker::aimAt(QPoint at)
{
    const QImage around = pixelsAround(at);
    if (around.isNull() || !loupe_)
        return;
    loupe_->showAt(at, around);
    Q_EMIT aimed(loupe_->centreColor());
}

void GrabColorPicker::pickAt(QPoint at)
{
    const QImage around = pixelsAround(at);
    release();
    if (!around.isNull()) {
        Q_EMIT picked(around.pixelColor(Loupe::Radius, Loupe::Radius));
        return;
    }
    // Before the still, the screen as it is now.
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) {
        Q_EMIT nothingPicked(tr("the screen could not be read"));
        return;
    }
    Q_EMIT picked(pixel.pixelColor(0, 0));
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
        report(tr("the mouse pointer could not be taken for picking"));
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
    stills_.clear();
    if (std::exchange(ownsPointer_, false))
        ungrabPointer();
    if (!helper_)
        return;
    loupe_->hide();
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
            report(tr("cancelled"));
            return true;
        }
        pickAt(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        aimAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::KeyPress:
        keyPressed(*static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
        return true;
    default:
        return ColorPickMethod::eventFilter(watched, event);
    }
}

void GrabColorPicker::keyPressed(const QKeyEvent &key)
{
    const int step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint move;
    switch (key.key()) {
    case Qt::Key_Escape:
        report(tr("cancelled"));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pickAt(QCursor::pos());
        return;
    case Qt::Key_Left:
        move = {-step, 0};
        break;
    case Qt::Key_Right:
        move = {step, 0};
        break;
    case Qt::Key_Up:
        move = {0, -step};
        break;
    case Qt::Key_Down:
        move = {0, step};
        break;
    default:
        return;
    }
    const QPoint at = QCursor::pos() + move;
    QCursor::setPos(at);
    aimAt(at);
}

} // namespace velumo
