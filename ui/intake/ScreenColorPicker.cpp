/*
 * Runs one pick at a time through the backend that suits the platform, and adds what the backends
 * share: a time limit, the Esc shortcut and the guard against a second pick. A pick ends by the
 * backend's own signal, by the timer or by Esc, and each way goes through finish before the
 * outcome is announced. Receivers therefore find the picker idle and may ask for another pick at
 * once.
 */
#include "ui/intake/ScreenColorPicker.h"

#include "ui/intake/ColorPickMethod.h"
#include "ui/intake/GrabColorPicker.h"
#include "ui/intake/PortalColorPicker.h"

#include <QColor>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace velumo
{

// The prefix also matches variants such as wayland-egl, while xcb must match exactly; any other
// platform gets no backend.
ScreenColorPicker::Method ScreenColorPicker::methodFor(const QString &platformName)
{
    if (platformName.startsWith(QLatin1String("wayland")))
        return Method::Portal;
    if (platformName == QLatin1String("xcb"))
        return Method::PointerGrab;
    return Method::None;
}

std::chrono::milliseconds ScreenColorPicker::defaultTimeLimit()
{
    // An unset, unreadable, zero or negative value falls back to 60000 ms.
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELUMO_PICK_TIME_LIMIT_MS", &ok);
    return std::chrono::milliseconds(ok && ms > 0 ? ms : 60000);
}

ScreenColorPicker::ScreenColorPicker(QWidget *owner)
    : ScreenColorPicker(methodFor(QGuiApplication::platformName()), defaultTimeLimit(), owner)
{
}

ScreenColorPicker::ScreenColorPicker(Method method, std::chrono::milliseconds timeLimit,
                                     QWidget *owner)
    : QObject(owner), method_(method), timeLimit_(timeLimit), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("screenColorPicker"));
    timer_->setSingleShot(true);
    switch (method_) {
    case Method::Portal:
        backend_ = new PortalColorPicker(QDBusConnection::sessionBus(), owner, this);
        if (owner) {
            escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), owner);
            // Enabled only while a pick runs, so that Esc keeps its usual meaning in the owner
            // window at other times.
            escape_->setEnabled(false);
            connect(escape_, &QShortcut::activated, this, &ScreenColorPicker::callOff);
        }
        break;
    case Method::PointerGrab:
        backend_ = new GrabColorPicker(owner, this);
        break;
    case Method::None:
        break;
    }
    if (backend_) {
        connect(backend_, &ColorPickMethod::picked, this, [this](const QColor &color) {
            finish();
            Q_EMIT picked(color);
        });
        connect(backend_, &ColorPickMethod::aimed, this, &ScreenColorPicker::aimed);
        connect(backend_, &ColorPickMethod::nothingPicked, this, [this](const QString &why) {
            finish();
            Q_EMIT nothingPicked(why);
        });
    }
    connect(timer_, &QTimer::timeout, this, [this] {
        // Shown in seconds in the user's number format: 1500 ms reads as 1.5, with the locale's
        // decimal sign.
        giveUp(tr("no color came within %1 seconds")
                   .arg(QLocale().toString(static_cast<double>(timeLimit_.count()) / 1000.0)));
    });
}

void ScreenColorPicker::pick()
{
    if (picking_) {
        Q_EMIT alreadyPicking(
            tr("A pick is already open: take a color, or press Esc to cancel it"));
        return;
    }
    if (!backend_) {
        Q_EMIT nothingPicked(tr("the %1 platform offers no way to pick from the screen")
                                 .arg(QGuiApplication::platformName()));
        return;
    }
    // State, timer and shortcut are set before the backend starts, because it may report failure
    // from within start, as the portal one does without a session bus. Set afterwards, they would
    // undo finish and leave a pick open that nobody answers.
    picking_ = true;
    timer_->start(timeLimit_);
    if (escape_)
        escape_->setEnabled(true);
    backend_->start();
}

void ScreenColorPicker::callOff()
{
    if (picking_)
        giveUp(tr("cancelled; the desktop's picker was asked to close"));
}

void ScreenColorPicker::giveUp(const QString &why)
{
    // Cancelled first, so the backend is no longer picking when the receivers hear of the end. The
    // portal backend cancels silently, which leaves the signal below as the only report.
    if (backend_)
        backend_->cancel();
    finish();
    Q_EMIT nothingPicked(why);
}

// Shared by every ending; it emits nothing, so the caller announces the outcome afterwards.
void ScreenColorPicker::finish()
{
    picking_ = false;
    timer_->stop();
    if (escape_)
        escape_->setEnabled(false);
}

} // namespace velumo
