// The way to the help: where the program finds its help file, and the main window opening it.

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
#include <QTemporaryDir>

using namespace velumo;

// Checks how the help file's path is found and what the main window does with it. The window tests
// pass a path to mainWindow(), which stores it as the application's help setting, and then open
// help by F1 or the menu action. The path tests need no window: they call helpFileFor() on folders
// laid out in a temporary directory, or on the real build folder. The setting is shared by the
// whole application, so cleanup() empties it after each test.
class HelpPathTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void mainWindowOpensContents_data();
    void mainWindowOpensContents();
    void secondF1ReusesTheViewer();
    void closingTheViewerGivesTheMainWindowTheKeyboard();
    void mainWindowWithMissingFileShowsMessage();
    void emptySettingOpensNothing();
    void helpFilePrefersInstalledCopy();
    void helpFileFallsBackToBuildTree();
    void defaultHelpFileStandsBesideExecutable();
    void builtProgramFindsTheBuiltHelp();

private:
    // The main window, shown and active, with the given help file setting.
    std::unique_ptr<MainWindow> mainWindow(const QString &file);
};

void HelpPathTest::initTestCase()
{
    setUpProgram();
}

void HelpPathTest::cleanup()
{
    Application::setHelpFile(QString());
}

// The setting is stored before the window exists, so it is in place whenever the window reads it.
// Returns null when the window does not become active in time; callers check for that first.
std::unique_ptr<MainWindow> HelpPathTest::mainWindow(const QString &file)
{
    Application::setHelpFile(file);
    auto form = std::make_unique<MainWindow>(120.0);
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

void HelpPathTest::mainWindowOpensContents_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help, Contents") << false;
}

void HelpPathTest::mainWindowOpensContents()
{
    QFETCH(bool, byKey);
    auto form = mainWindow(helpFile());
    QVERIFY(form);
    QVERIFY(!HelpViewer::existingFor(form.get())); // built on first use only
    if (byKey) {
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
    // The expected path is cleaned, since URLs are compared as written and a leftover ".." would
    // make the same file look different.
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(QDir::cleanPath(helpFile())));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Mixing a colour")));
    // The main window goes on taking input while the help is open.
    QVERIFY(!QApplication::activeModalWidget());
}

void HelpPathTest::secondF1ReusesTheViewer()
{
    auto form = mainWindow(helpFile());
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *first = HelpViewer::existingFor(form.get());
    QVERIFY(first);
    QVERIFY(clickLink(first->browser(), QStringLiteral("The sample page")));

    // The second F1 must reach the main window, so it is made active again and waited for.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    QCOMPARE(HelpViewer::existingFor(form.get()), first);
    QCOMPARE(form->findChildren<HelpViewer *>().size(), 1);
    // The second F1 leads back to the contents, whichever page the viewer was showing.
    QCOMPARE(pageName(first->browser()), QStringLiteral("contents.html"));
    QVERIFY(first->browser()->isBackwardAvailable()); // the same window, history and all
}

void HelpPathTest::mainWindowWithMissingFileShowsMessage()
{
    QTemporaryDir dir;
    // The folder is real but the file is never created, so only the file itself is missing.
    const QString missing = dir.filePath(QStringLiteral("contents.html"));
    auto form = mainWindow(missing);
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(
        viewer->browser()->toPlainText().contains(QStringLiteral("The help file was not found.")));
    // The message has to name the path that was tried.
    QVERIFY(viewer->browser()->toPlainText().contains(missing));
    QVERIFY(form->isVisible());
}

void HelpPathTest::emptySettingOpensNothing()
{
    auto form = mainWindow(QString());
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    // The menu action is tried as well as the key, since both must do nothing.
    form->findChild<QAction *>(QStringLiteral("contentsAction"))->trigger();
    QVERIFY(!HelpViewer::existingFor(form.get()));
    // Also finds a viewer with another owner or none, which existingFor() would not report.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpViewer *>(window));
}

void HelpPathTest::helpFilePrefersInstalledCopy()
{
    // Both candidates exist here, so only the order of preference decides. The directory and its
    // files are removed when the object goes out of scope.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/velumo/help")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("res/help")));
    writeFile(root.filePath(QStringLiteral("share/velumo/help/contents.html")), "<p>installed</p>");
    writeFile(root.filePath(QStringLiteral("res/help/contents.html")), "<p>built</p>");

    // The search starts in bin and looks beside it: from <root>/bin it must give
    // <root>/share/velumo/help/contents.html.
    const QString found = helpFileFor(root.filePath(QStringLiteral("bin")));
    QCOMPARE(found,
             QDir::cleanPath(root.filePath(QStringLiteral("share/velumo/help/contents.html"))));
}

void HelpPathTest::helpFileFallsBackToBuildTree()
{
    QTemporaryDir root;
    // The start folder need not be called bin; the places searched are relative to its parent.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app")));
    // A folder of that name is no help file.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/velumo/help/contents.html")));

    const QString found = helpFileFor(root.filePath(QStringLiteral("app")));
    // No file was written under res/help, yet its path is returned: the fallback is not checked
    // for existence, so a caller can still get a path to a missing file.
    QCOMPARE(found, QDir::cleanPath(root.filePath(QStringLiteral("res/help/contents.html"))));
    // The way leads through the parent folder, so <root>/app/../res must come back as <root>/res.
    QVERIFY(!found.contains(QStringLiteral("..")));

    // A relative folder still gives an absolute path.
    QVERIFY(QDir::isAbsolutePath(helpFileFor(QStringLiteral("app"))));
}

void HelpPathTest::defaultHelpFileStandsBesideExecutable()
{
    const QString file = defaultHelpFile();
    QVERIFY(QDir::isAbsolutePath(file));
    QCOMPARE(file, QDir::cleanPath(file));
    // The default is the same search, started from the folder of the running executable, here the
    // test's own.
    QCOMPARE(file, helpFileFor(QCoreApplication::applicationDirPath()));
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("contents.html"));
}

// The build copies the help where the program, started from the build tree, looks for it.
void HelpPathTest::builtProgramFindsTheBuiltHelp()
{
    const QString found = helpFileFor(QStringLiteral(VELUMO_PROGRAM_DIR));
    // helpFileFor() may return a path that does not exist, so the file itself is checked. Without
    // this, readAll() would give an empty text for it.
    QVERIFY2(QFileInfo(found).isFile(), qPrintable(found));
    QCOMPARE(readAll(found), readAll(helpFile()));
    // Each topic must stand in the same folder as the contents page found, where its relative
    // links lead. Only the presence of these pages is checked, not their text.
    for (const QString &topic : QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files))
        QVERIFY2(QFileInfo::exists(QFileInfo(found).dir().filePath(topic)), qPrintable(topic));
}

void HelpPathTest::closingTheViewerGivesTheMainWindowTheKeyboard()
{
    auto form = mainWindow(helpFile());
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    // As a window manager would, the viewer takes the keyboard when it opens.
    QApplication::setActiveWindow(viewer);
    // Waits until the viewer really is active; otherwise the last check could pass because the
    // main window had never lost the keyboard.
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    // Hiding takes effect at once and is checked directly, while the activation after it may take
    // a moment and is polled.
    QVERIFY(!viewer->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
}

QTEST_MAIN(HelpPathTest)
#include "HelpPathTest.moc"
