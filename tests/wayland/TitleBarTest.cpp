// On Wayland the windows draw their own title bars: the main window's offers
// to minimise and to close it, the About box's only to close it, and neither
// offers to maximise. Run on a real compositor by title_bar_test.sh.

#include "ui/widgets/TitleBar.h"

#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace velumo;

class TitleBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowMinimisesAndCloses();
    void aboutBoxOnlyCloses();

private:
    static QStringList buttonsOf(const QWidget *window);
};

void TitleBarTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    setUpProgram();
}

QStringList TitleBarTest::buttonsOf(const QWidget *window)
{
    const auto *bar = window->findChild<TitleBar *>(QStringLiteral("titleBar"));
    if (!bar)
        return {QStringLiteral("no title bar")};
    QStringList names;
    for (const QToolButton *button : bar->findChildren<QToolButton *>())
        names << button->objectName();
    names.sort();
    return names;
}

void TitleBarTest::mainWindowMinimisesAndCloses()
{
    MainWindow window(120.0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Nothing of Qt's own decoration, which would offer to maximise.
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(buttonsOf(&window), (QStringList{QStringLiteral("closeTitleButton"),
                                              QStringLiteral("minimiseTitleButton")}));
    // The client area keeps its fixed size, below the title bar and the menu bar.
    QCOMPARE(window.centralWidget()->size(), QSize(511, 395));
    QVERIFY(window.menuWidget()->findChild<QMenuBar *>());
    QCOMPARE(window.minimumSize(), window.maximumSize());

    window.grab().save(qEnvironmentVariable("VELUMO_TITLE_BAR_PICTURES") +
                       QStringLiteral("/main-window.png"));
    window.findChild<QToolButton *>(QStringLiteral("closeTitleButton"))->click();
    QTRY_VERIFY(!window.isVisible());
}

void TitleBarTest::aboutBoxOnlyCloses()
{
    AboutBox box(120.0);
    QStringList buttons;
    QSize size;
    QTimer::singleShot(200, this, [&] {
        buttons = buttonsOf(&box);
        size = box.size();
        box.grab().save(qEnvironmentVariable("VELUMO_TITLE_BAR_PICTURES") +
                        QStringLiteral("/about-box.png"));
        box.findChild<QToolButton *>(QStringLiteral("closeTitleButton"))->click();
    });
    QCOMPARE(box.showModal(), QDialog::Rejected);
    QCOMPARE(buttons, QStringList{QStringLiteral("closeTitleButton")});
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    const int bar = box.findChild<TitleBar *>(QStringLiteral("titleBar"))->height();
    QCOMPARE(size, QSize(327, 267 + bar));
}

QTEST_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
