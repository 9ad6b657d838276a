#include "ui/runtime/GuardedApplication.h"

#include "ui/runtime/ErrorBoundary.h"

#include <exception>

namespace velumo
{

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Every handler runs inside some event's delivery, and Qt documents notify() as the one
    // place to catch what would otherwise unwind through its event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("velumo::GuardedApplication", "Unexpected error"));
    }
    return false;
}

} // namespace velumo
