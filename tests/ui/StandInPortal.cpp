// A stand-in for the desktop portal's color picker on a private session bus.
// Usage: stand_in_portal color R G B | cancel | end | silent | refuse [WHY] | nocolor
// (R, G, B from 0 to 1, or anything strtod reads, "nan" and "inf" among them). It answers PickColor
// with the request path and, a moment later, sends the Response the mode names; "silent" never
// does. Prints "closed" when the caller closes the request.

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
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
        if (mode == QLatin1String("silent"))
            return true;
        QTimer::singleShot(100, [this, path, mode] {
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            uint code = 0;
            if (mode == QLatin1String("color")) {
                QDBusArgument color;
                color.beginStructure();
                color << component(1) << component(2) << component(3);
                color.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(color));
            } else if (mode == QLatin1String("cancel")) {
                code = 1;
            } else if (mode == QLatin1String("end")) {
                code = 2;
            }
            response << code << results;
            QDBusConnection::sessionBus().send(response);
        });
        return true;
    }

private:
    // strtod, which reads "nan", "inf" and "-0" as the C library writes them.
    double component(int i) const
    {
        return std::strtod(mode_.value(i).toUtf8().constData(), nullptr);
    }

    QStringList mode_;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Portal portal(app.arguments().mid(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fputs("stand-in portal: cannot register on the session bus\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}
