// A stand-in for the desktop portal's color picker on a private session bus.
// Usage: stand_in_portal color R G B | cancel | end | silent | refuse [WHY] | nocolor | cue
// (R, G, B from 0 to 1, or anything strtod reads, "nan" and "inf" among them). It answers PickColor
// with the request path and, a moment later, sends the Response the mode names; "silent" never
// does, and "cue" waits for a line on its standard input that names the answer as a mode does.
// Prints "asked" once it has answered PickColor, and "closed" when the caller closes the request.

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QTimer>

namespace
{

class Portal : public QDBusVirtualObject
{
public:
    explicit Portal(QStringList mode) : mode_(std::move(mode)) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == QLatin1String("Close")) {
            std::puts("closed");
            std::fflush(stdout);
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != QLatin1String("org.freedesktop.portal.Screenshot") ||
            message.member() != QLatin1String("PickColor"))
            return false;
        const QString mode = mode_.value(0);
        if (mode == QLatin1String("refuse")) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                         mode_.value(1, QStringLiteral("picking is not allowed"))));
            return true;
        }
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             QLatin1Char('/') +
                             options.value(QStringLiteral("handle_token")).toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        std::puts("asked");
        std::fflush(stdout);
        if (mode == QLatin1String("silent"))
            return true;
        if (mode == QLatin1String("cue")) {
            cuedPath_ = path;
            return true;
        }
        QTimer::singleShot(100, [this, path] { answer(path, mode_); });
        return true;
    }

    // The answer a line of standard input names, to the request last asked for.
    void cue(const QByteArray &line)
    {
        if (!cuedPath_.isEmpty())
            answer(cuedPath_, QString::fromUtf8(line.trimmed()).split(u' '));
    }

private:
    static void answer(const QString &path, const QStringList &mode)
    {
        QDBusMessage response = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        QVariantMap results;
        uint code = 0;
        const QString kind = mode.value(0);
        if (kind == QLatin1String("color")) {
            QDBusArgument color;
            color.beginStructure();
            color << component(mode, 1) << component(mode, 2) << component(mode, 3);
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
        } else if (kind == QLatin1String("cancel")) {
            code = 1;
        } else if (kind == QLatin1String("end")) {
            code = 2;
        }
        response << code << results;
        QDBusConnection::sessionBus().send(response);
    }

    // strtod, which reads "nan", "inf" and "-0" as the C library writes them.
    static double component(const QStringList &mode, int i)
    {
        return std::strtod(mode.value(i).toUtf8().constData(), nullptr);
    }

    QStringList mode_;
    QString cuedPath_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Portal portal(app.arguments().mid(1));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            portal.cue(pending.left(end));
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("stand-in portal: cannot register on the session bus\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}
