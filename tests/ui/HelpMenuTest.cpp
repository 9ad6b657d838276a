// Help, Contents and F1 in the main window: the program's help setting and the viewer it opens.

#include "HelpFixture.h"
#include "MainWindowFixture.h"
#include "ui/help/HelpContents.h"
#include "ui/help/HelpViewer.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/Application.h"

#include <memory>

#include <QAction>
#include <QApplication>

using namespace velumo;

// Drives the main window with keys and menu actions and checks the help viewer it opens. Set-up
// runs once and keeps the help setting the program was given. Each test then builds its own main
// window, opens help by F1 or the menu action, and asks HelpViewer::existingFor() for the viewer
// belonging to that window. The help setting is shared by the whole application, so cleanup() puts
// it back after each test and each data row.
class HelpMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void setUpGivesTheBuiltInHelp();
    void mainWindowOpensContents_data();
    void mainWindowOpensContents();
    void secondF1ReusesTheViewer();
    void closingTheViewerGivesTheMainWindowTheKeyboard();
    void emptySettingOpensNothing();

private:
    // The setting as setUpProgram() left it, read once before a test can change it.
    QString programsHelpFile_;
    // The main window, shown and active.
    std::unique_ptr<MainWindow> mainWindow();
};

void HelpMenuTest::initTestCase()
{
    setUpProgram();
    programsHelpFile_ = Application::helpFile();
}

void HelpMenuTest::cleanup()
{
    // QVERIFY and QCOMPARE leave a failing test at once, so restoring here, not at a test's end,
    // keeps an empty setting from reaching the next test.
    Application::setHelpFile(programsHelpFile_);
}

// Returns null when the window does not become active in time, so callers check the pointer before
// using it. The caller owns the window.
std::unique_ptr<MainWindow> HelpMenuTest::mainWindow()
{
    auto form = std::make_unique<MainWindow>(120.0);
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

void HelpMenuTest::setUpGivesTheBuiltInHelp()
{
    QCOMPARE(programsHelpFile_, builtInHelpFile());
    QVERIFY(QFileInfo(QStringLiteral(":/velumo/help/contents.html")).isFile());
}

void HelpMenuTest::mainWindowOpensContents_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help, Contents") << false;
}

void HelpMenuTest::mainWindowOpensContents()
{
    QFETCH(bool, byKey);
    auto form = mainWindow();
    QVERIFY(form);
    QVERIFY(!HelpViewer::existingFor(form.get())); // built on first use only
    if (byKey) {
        // The key goes to the window's handle, so the test need not know which control has the
        // focus.
        QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    } else {
        auto *item = form->findChild<QAction *>(QStringLiteral("contentsAction"));
        QVERIFY(item);
        item->trigger();
    }
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->browser()->source(), helpPageUrl(QStringLiteral("contents.html")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help: Contents"));
    QVERIFY(viewer->browser()
                ->document()
                ->find(QStringLiteral("Mixing a color"))
                .charFormat()
                .isAnchor());
    // The main window goes on taking input while the help is open.
    QVERIFY(!QApplication::activeModalWidget());
}

void HelpMenuTest::secondF1ReusesTheViewer()
{
    auto form = mainWindow();
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *first = HelpViewer::existingFor(form.get());
    QVERIFY(first);
    QVERIFY(clickLink(first->browser(), QStringLiteral("The sample page")));
    QCOMPARE(pageName(first->browser()), QStringLiteral("samples.html"));

    // The viewer may have taken the activation, so the main window is made active again and waited
    // for before the second key.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    QCOMPARE(HelpViewer::existingFor(form.get()), first);
    // The search goes through all descendants, so a second viewer under the same window would make
    // the count 2.
    QCOMPARE(form->findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(pageName(first->browser()), QStringLiteral("contents.html"));
    QVERIFY(first->browser()->isBackwardAvailable()); // the same window, history and all
}

void HelpMenuTest::closingTheViewerGivesTheMainWindowTheKeyboard()
{
    auto form = mainWindow();
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    // As a window manager would, the viewer takes the keyboard when it opens.
    QApplication::setActiveWindow(viewer);
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    // Activation can change a little after the viewer hides, so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
}

void HelpMenuTest::emptySettingOpensNothing()
{
    Application::setHelpFile(QString());
    auto form = mainWindow();
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    form->findChild<QAction *>(QStringLiteral("contentsAction"))->trigger();
    QVERIFY(!HelpViewer::existingFor(form.get()));
    // existingFor() answers for this one window only; the sweep over all top-level windows also
    // catches a viewer opened with another owner or none.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpViewer *>(window));
}

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
