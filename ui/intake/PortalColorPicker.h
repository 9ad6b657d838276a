#pragma once

#include "ui/intake/ColorPickMethod.h"

#include <QDBusConnection>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace velumo
{

// Picks through the desktop portal's Screenshot.PickColor: the portal shows
// its own picker and answers later with a Response signal on a request
// object, which this listens to before it asks, so no early answer is lost.
// The portal answers "cancelled" both for the user's Esc and for a picker
// that failed; only the first is reported as cancelled, told apart by the
// keyboard: a user answers the desktop's picker while it holds the keyboard,
// so the owner window has lost it meanwhile.
class PortalColorPicker : public ColorPickMethod
{
    Q_OBJECT

public:
    // owner: the window the pick is asked from.
    PortalColorPicker(QDBusConnection bus, QWidget *owner, QObject *parent = nullptr);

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
    QPointer<QWidget> owner_;
    // The keyboard went elsewhere than the owner window during the pick.
    bool keyboardLeft_ = false;
    QString requestPath_;
    // Tells the reply of the current call from one that a cancel outlived.
    unsigned attempt_ = 0;
    bool active_ = false;
};

} // namespace velumo
