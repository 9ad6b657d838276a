#pragma once

#include <QApplication>

namespace velumo
{

// The application of the program entry. Handlers report their own errors;
// this is the safety net for an exception none of them should raise, which
// Qt's event loop must never see.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);

    // Delivers the event; an exception that escapes its handler is shown in
    // the error box, and the event counts as not handled.
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace velumo
