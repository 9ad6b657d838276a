/*
 * Asks the desktop portal for a color over D-Bus and turns its later answer into picked or
 * nothingPicked. A start subscribes to the request path it expects, sends the call, and moves the
 * subscription if the reply names another path; the Response signal then ends the pick. The active
 * flag makes late signals harmless, and the attempt number does the same for late call replies.
 * The subscription always belongs to the current request path, so it must be dropped before that
 * path changes.
 */
#include "ui/intake/PortalColorPicker.h"

#include "ui/runtime/ShownText.h"

#include <cmath>

#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace velumo
{

namespace
{

// Enough for any reason a portal gives.
constexpr qsizetype MaxQuoted = 80;

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A NaN would survive a clamp and round to black, so anything outside 0-1 is no color at all.
bool isChannel(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// Expects a value that passed isChannel. Rounds to the nearest step, halves upwards: 0.5 gives
// 127.5 and so 128.
int channel(double value)
{
    return static_cast<int>(std::lround(value * 255.0));
}

// Groups D-Bus errors by what the user can make of them: no portal, a portal without this call, or
// no answer. Only the remaining errors quote the portal's own message, cut to MaxQuoted.
QString callError(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QCoreApplication::translate("velumo::PortalColorPicker",
                                           "no desktop portal is running");
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QCoreApplication::translate("velumo::PortalColorPicker",
                                           "the desktop portal cannot pick colors");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QCoreApplication::translate("velumo::PortalColorPicker",
                                           "the desktop portal did not answer");
    default:
        // The portal's words are outside text like any other.
        return QCoreApplication::translate("velumo::PortalColorPicker",
                                           "the desktop portal refused (%1)")
            .arg(shownAsGiven(error.message(), MaxQuoted));
    }
}

} // namespace

PortalColorPicker::PortalColorPicker(QDBusConnection bus, QWidget *owner, QObject *parent)
    : ColorPickMethod(parent), bus_(std::move(bus)), owner_(owner)
{
    // Focus that comes back to the owner, as from a menu just closed, is no
    // other picker's.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        // A null focus window, when no window of this program has the keyboard, counts as having
        // left. The flag stays set even if the focus returns before the answer does.
        if (active_ && (!owner_ || !focus || focus != owner_->window()->windowHandle()))
            keyboardLeft_ = true;
    });
}

void PortalColorPicker::start()
{
    // Ends a pick still open, so that its subscription and its picker do not linger beside the new
    // one.
    cancel();
    if (!bus_.isConnected()) {
        Q_EMIT nothingPicked(tr("there is no session bus to reach the desktop portal"));
        return;
    }
    active_ = true;
    keyboardLeft_ = false;
    // Captured by the reply handler below and also part of the token, so successive picks of this
    // object get different request paths.
    const unsigned attempt = ++attempt_;
    // The portal names the request after our unique name and this token.
    const QString token = QStringLiteral("velumo%1").arg(attempt);
    // The bus name :1.42 becomes 1_42, which with the third attempt gives a path ending in
    // /request/1_42/velumo3.
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(PortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, attempt] {
        // Comes before the early return, so the watcher of an outdated call is freed too;
        // deleteLater because its own signal is still being delivered.
        watcher->deleteLater();
        if (!active_ || attempt != attempt_)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            report(callError(reply.error()));
            return;
        }
        // An older portal chooses the path itself.
        if (const QString path = reply.value().path(); path != requestPath_) {
            // The order matters: listen overwrites requestPath_, which stopListening needs to drop
            // the old subscription.
            stopListening();
            listen(path);
        }
    });
}

void PortalColorPicker::cancel()
{
    // Emits nothing, so whoever cancels has to tell the user. Without an open pick there is no
    // request to close.
    if (!active_)
        return;
    // The portal closes its picker; nobody waits for the answer.
    bus_.asyncCall(QDBusMessage::createMethodCall(PortalService, requestPath_, RequestInterface,
                                                  QStringLiteral("Close")));
    stopListening();
    active_ = false;
}

void PortalColorPicker::listen(const QString &requestPath)
{
    requestPath_ = requestPath;
    bus_.connect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(response(uint, QVariantMap)));
}

// Must name the same service, path, interface, signal and slot as listen did, or the connection
// stays.
void PortalColorPicker::stopListening()
{
    bus_.disconnect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(response(uint, QVariantMap)));
}

void PortalColorPicker::report(const QString &why)
{
    // The pick is fully over before the signal goes out, so a receiver may start a new one from
    // its handler.
    stopListening();
    active_ = false;
    Q_EMIT nothingPicked(why);
}

void PortalColorPicker::response(uint code, const QVariantMap &results)
{
    if (!active_)
        return;
    // Code 1 is the portal's "cancelled". If the keyboard never left the owner window, it falls
    // through to the next check and is reported as a picker that closed without a color.
    if (code == 1 && keyboardLeft_) {
        report(tr("cancelled"));
        return;
    }
    if (code != 0) {
        report(tr("the desktop's picker closed without a color"));
        return;
    }
    const QVariant color = results.value(QStringLiteral("color"));
    if (!color.canConvert<QDBusArgument>()) {
        report(tr("the desktop portal answered without a color"));
        return;
    }
    const auto argument = color.value<QDBusArgument>();
    // Three doubles in a structure are the only layout the reads below fit, so the signature is
    // checked before the argument is opened.
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        report(tr("the desktop portal answered without a color"));
        return;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // One bad channel rejects the whole color instead of being clamped into a plausible wrong one.
    if (!isChannel(red) || !isChannel(green) || !isChannel(blue)) {
        report(tr("the desktop portal answered without a color"));
        return;
    }
    stopListening();
    active_ = false;
    Q_EMIT picked(QColor(channel(red), channel(green), channel(blue)));
}

} // namespace velumo
