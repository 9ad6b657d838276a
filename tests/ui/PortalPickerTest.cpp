// The portal way of picking against a stand-in portal on the private session
// bus that dbus-run-session gives this test: a color returned, a cancel, a
// refusal, no portal at all, a portal that never answers, and components that
// are no number from 0 to 1; a cancel told apart from a picker that closed
// by where the keyboard went; Esc that closes the request, and a second pick
// asked for while one is open.

#include "ui/intake/PortalColorPicker.h"
#include "ui/intake/ScreenColorPicker.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace velumo;
using namespace std::chrono_literals;

class PortalPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void portalAnswers_data();
    void portalAnswers();
    void cancelIsTheUsersOnlyWhereTheKeyboardWent_data();
    void cancelIsTheUsersOnlyWhereTheKeyboardWent();
    void escapeClosesTheRequest();
    void secondPickSaysOneIsOpen();
    void silentPortalEndsAtTheTimeLimit();

private:
    void startPortal(const QStringList &mode);
    // Whether the stand-in has printed the word since the last cue.
    [[nodiscard]] bool portalSaid(const char *word)
    {
        return QTest::qWaitFor(
            [&] { return (said_ += portal_->readAllStandardOutput()).contains(word); });
    }
    // Has the stand-in answer, once asked, as the mode says.
    [[nodiscard]] bool cue(const QByteArray &mode)
    {
        if (!portalSaid("asked"))
            return false;
        said_.clear();
        portal_->write(mode + '\n');
        return true;
    }
    QByteArray said_;
    QProcess *portal_ = nullptr;
};

void PortalPickerTest::initTestCase()
{
    // A private bus, never the desktop's: the stand-in takes the portal's name.
    QVERIFY2(qEnvironmentVariableIsSet("VELUMO_PRIVATE_BUS"),
             "run under dbus-run-session through CTest");
    // startPortal and cleanup both ask this connection who holds the portal's name, so it must
    // work before a case runs.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void PortalPickerTest::cleanup()
{
    if (portal_) {
        portal_->kill();
        portal_->waitForFinished();
        delete portal_;
        portal_ = nullptr;
    }
    said_.clear();
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop")));
}

void PortalPickerTest::startPortal(const QStringList &mode)
{
    portal_ = new QProcess;
    // Only the error channel is passed on; standard output stays readable here, and the silent
    // case looks for the word "closed" in it.
    portal_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal_->start(QStringLiteral(VELUMO_STAND_IN_PORTAL), mode);
    QVERIFY(portal_->waitForStarted());
    // A started process does not own the name yet, and a pick made too early would find no portal.
    QTRY_VERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop")));
}

void PortalPickerTest::portalAnswers_data()
{
    QTest::addColumn<QStringList>("mode"); // empty: no portal runs
    QTest::addColumn<QColor>("color");     // invalid: nothing picked
    QTest::addColumn<QString>("why");
    QTest::newRow("color") << QStringList{"color", "0.2", "0.4", "0.6"} << QColor(51, 102, 153)
                           << QString();
    QTest::newRow("negative zero is black")
        << QStringList{"color", "-0", "1", "-0"} << QColor(0, 255, 0) << QString();
    const QString noColor = QStringLiteral("the desktop portal answered without a color");
    const QStringList unusable[] = {
        {"color", "nan", "nan", "nan"}, {"color", "0.5", "inf", "0.5"},
        {"color", "-inf", "0", "0"},    {"color", "-0.5", "0.5", "0.5"},
        {"color", "0.5", "0.5", "1.5"},
    };
    for (const QStringList &answer : unusable)
        QTest::addRow("%s", qPrintable(answer.join(u' '))) << answer << QColor() << noColor;
    // No window here has the keyboard, so no user answered the desktop's picker.
    const QString closed = QStringLiteral("the desktop's picker closed without a color");
    QTest::newRow("cancel") << QStringList{"cancel"} << QColor() << closed;
    QTest::newRow("ended") << QStringList{"end"} << QColor() << closed;
    QTest::newRow("answer without a color") << QStringList{"nocolor"} << QColor() << noColor;
    QTest::newRow("refusal") << QStringList{"refuse"} << QColor()
                             << QStringLiteral(
                                    "the desktop portal refused (picking is not allowed)");
    QTest::newRow("refusal with a direction control")
        << QStringList{"refuse", "\u202Eon"} << QColor()
        << QStringLiteral("the desktop portal refused (<U+202E>on)");
    QTest::newRow("refusal at length")
        << QStringList{"refuse", QString(200, u'x')} << QColor()
        << QStringLiteral("the desktop portal refused (") + QString(80, u'x') + u'\u2026' + u')';
    QTest::newRow("no portal") << QStringList{} << QColor()
                               << QStringLiteral("no desktop portal is running");
}

void PortalPickerTest::portalAnswers()
{
    QFETCH(QStringList, mode);
    QFETCH(QColor, color);
    QFETCH(QString, why);
    if (!mode.isEmpty())
        startPortal(mode);
    QWidget owner;
    // The limit is longer than the 5 seconds that QTRY_COMPARE waits by default, so a time-out
    // cannot pass for the portal's answer.
    ScreenColorPicker picker(ScreenColorPicker::Method::Portal, 10s, &owner);
    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy nothing(&picker, &ScreenColorPicker::nothingPicked);
    picker.pick();
    // Asked, not waited for: the answer comes through the event loop.
    QVERIFY(picker.isPicking());
    // A result sent from inside pick() would already be counted here.
    QCOMPARE(picked.size() + nothing.size(), 0);
    QTRY_COMPARE(picked.size() + nothing.size(), 1);
    QVERIFY(!picker.isPicking());
    if (color.isValid())
        QCOMPARE(picked.at(0).at(0).value<QColor>(), color);
    else
        QCOMPARE(nothing.at(0).at(0).toString(), why);
    // One answer only.
    QVERIFY(!QTest::qWaitFor([&] { return picked.size() + nothing.size() > 1; }, 300));
}

void PortalPickerTest::cancelIsTheUsersOnlyWhereTheKeyboardWent_data()
{
    // Where the keyboard is as the pick starts, and where it goes before the answer:
    // the owner, the desktop's picker (a window of its own), or nowhere new.
    QTest::addColumn<bool>("ownerFirst");
    QTest::addColumn<bool>("pickerTakesIt");
    QTest::addColumn<QString>("why");
    const QString closed = QStringLiteral("the desktop's picker closed without a color");
    QTest::newRow("the desktop's picker took the keyboard")
        << true << true << QStringLiteral("cancelled");
    QTest::newRow("the owner kept the keyboard") << true << false << closed;
    // As when the pick is chosen from a menu that closes.
    QTest::newRow("the keyboard came back to the owner") << false << false << closed;
}

void PortalPickerTest::cancelIsTheUsersOnlyWhereTheKeyboardWent()
{
    QFETCH(bool, ownerFirst);
    QFETCH(bool, pickerTakesIt);
    QFETCH(QString, why);
    startPortal({QStringLiteral("cue")});
    QWidget owner;
    QWidget elsewhere;
    owner.show();
    elsewhere.show();
    QWidget *first = ownerFirst ? &owner : &elsewhere;
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    ScreenColorPicker picker(ScreenColorPicker::Method::Portal, 10s, &owner);
    QSignalSpy nothing(&picker, &ScreenColorPicker::nothingPicked);
    picker.pick();
    QWidget *then = pickerTakesIt ? &elsewhere : &owner;
    then->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(then));
    QVERIFY(cue("cancel"));
    QTRY_COMPARE(nothing.size(), 1);
    QCOMPARE(nothing.at(0).at(0).toString(), why);
}

void PortalPickerTest::escapeClosesTheRequest()
{
    startPortal({QStringLiteral("cue")});
    QWidget owner;
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    ScreenColorPicker picker(ScreenColorPicker::Method::Portal, 10s, &owner);
    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy nothing(&picker, &ScreenColorPicker::nothingPicked);
    // No pick open: Esc is the window's as ever.
    QTest::keyClick(&owner, Qt::Key_Escape);
    QCOMPARE(nothing.size(), 0);

    picker.pick();
    QTest::keyClick(&owner, Qt::Key_Escape);
    QCOMPARE(nothing.size(), 1);
    QCOMPARE(nothing.at(0).at(0).toString(),
             QStringLiteral("cancelled; the desktop's picker was asked to close"));
    QVERIFY(!picker.isPicking());
    QVERIFY(portalSaid("closed"));
    // An answer the portal sends anyway is nobody's, and Esc is the window's again.
    QVERIFY(cue("color 0.2 0.4 0.6"));
    QTest::keyClick(&owner, Qt::Key_Escape);
    QVERIFY(!QTest::qWaitFor([&] { return picked.size() + nothing.size() > 1; }, 300));

    // The next pick is a pick like any other.
    picker.pick();
    QVERIFY(cue("color 0.2 0.4 0.6"));
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(51, 102, 153));
}

void PortalPickerTest::secondPickSaysOneIsOpen()
{
    startPortal({QStringLiteral("cue")});
    QWidget owner;
    ScreenColorPicker picker(ScreenColorPicker::Method::Portal, 10s, &owner);
    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy nothing(&picker, &ScreenColorPicker::nothingPicked);
    QSignalSpy open(&picker, &ScreenColorPicker::alreadyPicking);
    picker.pick();
    picker.pick();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.at(0).at(0).toString(),
             QStringLiteral("A pick is already open: take a color, or press Esc to cancel it"));
    // The pick open goes on, and its answer is the one answer.
    QVERIFY(picker.isPicking());
    QVERIFY(cue("color 1 0 0"));
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
    QVERIFY(!QTest::qWaitFor([&] { return picked.size() + nothing.size() > 1; }, 300));
    QCOMPARE(open.size(), 1);
}

void PortalPickerTest::silentPortalEndsAtTheTimeLimit()
{
    startPortal({QStringLiteral("silent")});
    QWidget owner;
    ScreenColorPicker picker(ScreenColorPicker::Method::Portal, 400ms, &owner);
    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy nothing(&picker, &ScreenColorPicker::nothingPicked);
    picker.pick();
    // Not before the time limit.
    QVERIFY(!QTest::qWaitFor([&] { return !nothing.isEmpty(); }, 200));
    QTRY_COMPARE(nothing.size(), 1);
    QCOMPARE(nothing.at(0).at(0).toString(), QStringLiteral("no color came within 0.4 seconds"));
    QCOMPARE(picked.size(), 0);
    // The portal is told to close its picker.
    QVERIFY(portalSaid("closed"));
    // And a new pick can start.
    picker.pick();
    QVERIFY(picker.isPicking());
}

QTEST_MAIN(PortalPickerTest)
#include "PortalPickerTest.moc"
