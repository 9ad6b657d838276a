#pragma once

#include "ui/intake/ColorPickMethod.h"

#include <QDBusConnection>
#include <QString>
#include <QVariantMap>

namespace velumo
{

// Picks through the desktop portal's Screenshot.PickColor: the portal shows
// its own picker and answers later with a Response signal on a request
// object, which this listens to before it asks, so no early answer is lost.
class PortalColorPicker : public ColorPickMethod
{
    Q_OBJECT

public:
    PortalColorPicker(QDBusConnection bus, QObject *parent = nullptr);

    void start() override;
    void cancel() override;

private Q_SLOTS:
    // Public D-Bus signals reach a receiver only through a slot's signature.
    void response(uint code, const QVariantMap &results);

private:
    void listen(const QString &requestPath);
    void stopListening();
    void report(const QString &why);

    QDBusConnection bus_;
    QString requestPath_;
    // Tells the reply of the current call from one that a cancel outlived.
    unsigned attempt_ = 0;
    bool active_ = false;
};

} // namespace velumo
