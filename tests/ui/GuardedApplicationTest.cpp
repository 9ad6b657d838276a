// The application's last resort: an exception that escapes an event handler
// is shown like any error, and the event loop goes on delivering events.

#include "ui/runtime/GuardedApplication.h"

#include "ui/runtime/ErrorBoundary.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTest>

using namespace velumo;

namespace
{

// Throws from inside event handlers running under a GuardedApplication, then checks that the
// message reaches the error reporter and that later events are still delivered. The reporter set
// in init() appends to errors_, which the tests read back. Receiver picks its reaction by event
// type, so one object can fail on one event and count the next. main() builds the application
// before the tests run, since sending and posting events goes through it.
const auto Throwing = static_cast<QEvent::Type>(QEvent::User);
const auto Counted = static_cast<QEvent::Type>(QEvent::User + 1);

// Runs its action on a Throwing event and counts Counted ones.
class Receiver : public QObject
{
public:
    explicit Receiver(std::function<void()> action) : action_(std::move(action)) {}
    int counted = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == Throwing) {
            action_();
            return true;
        }
        if (event->type() == Counted) {
            ++counted;
            return true;
        }
        return QObject::event(event);
    }

private:
    std::function<void()> action_;
};

} // namespace

class GuardedApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        errors_.clear();
        // The lambda captures this, so cleanup() puts an empty reporter in its place after each
        // test row.
        setErrorReporter([this](const QString &message) { errors_ << message; });
    }
    void cleanup() { setErrorReporter({}); }

    void escapedExceptionIsShownAndTheLoopGoesOn_data();
    void escapedExceptionIsShownAndTheLoopGoesOn();
    void eventWithoutExceptionIsDeliveredAsUsual();

private:
    QStringList errors_;
};

void GuardedApplicationTest::escapedExceptionIsShownAndTheLoopGoesOn_data()
{
    QTest::addColumn<std::function<void()>>("action");
    QTest::addColumn<QString>("shown");
    // The message is shown as a sentence: "Out of paint" gains a full stop.
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("Out of paint"); })
        << QStringLiteral("Out of paint.");
    // An int has no what() to show, so the general text is expected.
    QTest::newRow("anything else")
        << std::function<void()>([] { throw 7; }) << QStringLiteral("Unexpected error.");
}

void GuardedApplicationTest::escapedExceptionIsShownAndTheLoopGoesOn()
{
    QFETCH(std::function<void()>, action);
    QFETCH(QString, shown);
    Receiver receiver(action);

    QEvent direct(Throwing);
    // The handler throws before its return true, so false is the result seen here.
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &direct));
    QCOMPARE(errors_, QStringList{shown});

    // Through the event loop: the events posted after the failing one still arrive.
    QCoreApplication::postEvent(&receiver, new QEvent(Throwing));
    QCoreApplication::postEvent(&receiver, new QEvent(Counted));
    QCoreApplication::postEvent(&receiver, new QEvent(Counted));
    // Posted events wait for the loop, which QTRY_COMPARE keeps running until both have been
    // counted.
    QTRY_COMPARE(receiver.counted, 2);
    // One entry comes from the direct send, the other from the posted event.
    QCOMPARE(errors_, (QStringList{shown, shown}));
}

void GuardedApplicationTest::eventWithoutExceptionIsDeliveredAsUsual()
{
    int ran = 0;
    Receiver receiver([&ran] { ++ran; });
    QEvent event(Throwing);
    QVERIFY(QCoreApplication::sendEvent(&receiver, &event));
    QCOMPARE(ran, 1);
    QVERIFY(errors_.isEmpty());
}

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GuardedApplicationTest.moc"
