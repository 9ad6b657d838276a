#include "ui/intake/GrabColorPicker.h"

#include "ui/intake/Loupe.h"
#include "ui/intake/PointerGrab.h"
#include "ui/intake/PointerPosition.h"

#include <utility>

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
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
    // A helper with an owner is its Qt child and is freed by it.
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
        if (!active_ || attempt != attempt_)
            return;
        // A key or click may have needed the still first.
        if (shown_.isEmpty())
            takeStill();
        if (!aim_)
            aimAt(pointerAt(QCursor::pos()));
    });
}

void GrabColorPicker::takeStill()
{
    shown_ = {};
    for (QScreen *screen : QGuiApplication::screens()) {
        shown_.addMonitor(screen->geometry().topLeft(), screen->devicePixelRatio(),
                          screen->grabWindow(0).toImage());
    }
}

bool GrabColorPicker::haveStill()
{
    // Before the still that waits for a closing menu, the screen as it is now.
    if (shown_.isEmpty())
        takeStill();
    return !shown_.isEmpty();
}

QPoint GrabColorPicker::pointerAt(QPointF logical) const
{
    // The server's own answer also sees every move asked for so far, where a
    // queued motion event may still tell of a place the pointer has left.
    return pointerPixel(helperWindow()).value_or(shown_.pixelAt(logical));
}

QPoint GrabColorPicker::aimedPixel() const
{
    return aim_ ? *aim_ : pointerAt(QCursor::pos());
}

QWindow *GrabColorPicker::helperWindow() const
{
    return helper_ ? helper_->windowHandle() : nullptr;
}

void GrabColorPicker::aimAt(QPoint pixel)
{
    aim_ = shown_.nearestShown(pixel);
    if (!loupe_)
        return;
    loupe_->showAt(shown_.logicalOf(*aim_).toPoint(), shown_.around(*aim_, Loupe::Radius));
    Q_EMIT aimed(loupe_->centreColor());
}

void GrabColorPicker::take(QPoint pixel)
{
    if (!haveStill()) {
        report(tr("the screen could not be read"));
        return;
    }
    const QColor color = shown_.colorAt(shown_.nearestShown(pixel));
    release();
    Q_EMIT picked(color);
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
    shown_ = {};
    aim_.reset();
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
        take(pointerAt(mouse->globalPosition()));
        return true;
    }
    case QEvent::MouseMove:
        // Before the still there is nothing to show.
        if (!shown_.isEmpty())
            aimAt(pointerAt(static_cast<QMouseEvent *>(event)->globalPosition()));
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
        take(aimedPixel());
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
    if (!haveStill())
        return;
    aimAt(shown_.moved(aimedPixel(), move));
    if (!movePointerTo(helperWindow(), *aim_))
        QCursor::setPos(shown_.logicalOf(*aim_).toPoint());
}

} // namespace velumo
