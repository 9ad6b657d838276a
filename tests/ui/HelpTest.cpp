// The help layer and its viewer, on the program's own help pages and on small made-up ones.

#include "core/ColorLogic.h"
#include "core/Contrast.h"
#include "MainWindowFixture.h"
#include "ui/services/Application.h"
#include "ui/services/HelpViewer.h"
#include "ui/services/WinHelp.h"
#include "ui/Unit1.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace velumo;

namespace
{

// The folder of help pages as they stand in the source tree, not the copy the build makes;
// builtProgramFindsTheBuiltHelp compares the two. The macro must expand to a string literal, since
// QStringLiteral takes nothing else.
const QString helpDir = QStringLiteral(VELUMO_HELP_SOURCE_DIR);

QString helpFile()
{
    return helpDir + QStringLiteral("/Help.hlp");
}

// Gives an empty string both for a file that cannot be opened and for one with no content, so a
// caller that needs the text has to rule out the empty case itself.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QVERIFY2 returns from this helper only. The failure is recorded against the running test,
    // but the calling test carries on with its next line.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // The file is flushed and closed when the QFile goes out of scope, so the content is on disk
    // by the time the caller opens the viewer.
    file.write(content);
}

// The href of every anchor of an HTML text.
QStringList links(const QString &html)
{
    QStringList result;
    // Works on the raw HTML. The part [^>]* keeps the match inside one tag, so other attributes
    // may stand before href, but the value must be in double quotes. From <a class="x"
    // href="mixing.html#top"> it captures mixing.html#top, fragment included.
    static const QRegularExpression href(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(html); it.hasNext();)
        result << it.next().captured(1);
    return result;
}

// Clicks the first link whose text is the given one, as the user would.
bool clickLink(QTextBrowser *browser, const QString &text)
{
    QTextCursor cursor = browser->document()->find(text);
    // QTextDocument::find selects the match, and charFormat describes the character before the
    // cursor, here the last one of the match. Only the first occurrence is looked at: if the same
    // words stand earlier on the page as plain text, the result is false. The search ignores case
    // by default.
    if (cursor.isNull() || !cursor.charFormat().isAnchor())
        return false;
    // Moves the cursor one character into the text and drops the selection, so the click lands
    // within the link and not at its edge.
    cursor.setPosition(cursor.selectionStart() + 1);
    browser->ensureCursorVisible();
    // cursorRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the browser. The position must be taken after any scrolling.
    const QPoint at = browser->cursorRect(cursor).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // True means that the click was sent, not that the link was followed; the tests of refused
    // links depend on that difference.
    return true;
}

QString pageName(const QTextBrowser *browser)
{
    // QUrl::fileName leaves out the folder and any fragment, so a topic opened at an anchor still
    // compares equal to its plain file name.
    return browser->source().fileName();
}

} // namespace

// Runs against a plain owner widget for the viewer's own behaviour and against a real TForm1 for
// the F1 key and the menu. A viewer belongs to the widget passed to WinHelp, and
// HelpViewer::existingFor looks it up without opening one. Slots whose names end in _data supply
// the rows for the test of the same name.
class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and again for every data
    // row, so no viewer is carried over from one row to the next.
    void init();
    void cleanup();

    void contentsOpensViewerAtContentsPage();
    void contentsRendersAsHtmlDespiteSuffix();
    void secondContentsReusesViewerAndReturnsToContents();
    void eachOwnerHasItsOwnViewer();
    void unknownCommandOrNoOwnerDoesNothing();
    void quitClosesViewer();
    void unusableFileShowsMessage_data();
    void unusableFileShowsMessage();
    void fileThatAppearsLaterIsShown();
    void linksNavigateAndBackForwardWork();
    void contentsButtonAndKeysNavigate();
    void linksOutsideTheHelpAreRefused_data();
    void linksOutsideTheHelpAreRefused();
    void missingTopicGivesNote();
    void resourcesLoadOnlyFromHelpFolder();
    void escapeClosesViewer();

    void everyPageIsLinkedFromContentsAndLinksOnlyInside();
    void generatingPageShowsWhatTheProgramWrites();
    void pagesQuoteTheProgramsTexts();
    void contrastExampleIsWhatTheProgramMeasures();

    void mainWindowOpensContents_data();
    void mainWindowOpensContents();
    void secondF1ReusesTheViewer();
    void mainWindowWithMissingFileShowsMessage();
    void emptySettingOpensNothing();

    void helpFilePrefersInstalledCopy();
    void helpFileFallsBackToBuildTree();
    void defaultHelpFileStandsBesideExecutable();
    void builtProgramFindsTheBuiltHelp();

private:
    // Owner of the viewers opened through openContents. It is made anew in init and destroyed in
    // cleanup.
    std::unique_ptr<QWidget> m_owner;
    // Asks for the contents page on behalf of m_owner and waits until the viewer is on screen.
    // Null if WinHelp refuses, if no viewer exists afterwards or if it is not exposed in time, so
    // callers check the result first.
    HelpViewer *openContents(const QString &file);
    // The main window, shown and active, with the given help file setting.
    std::unique_ptr<TForm1> mainWindow(const QString &file);
};

void HelpTest::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(200, 100);
    m_owner->show();
}

void HelpTest::cleanup()
{
    // The viewer is a child of the owner, so Qt deletes it here as well. Viewer pointers held by a
    // test are dead after this.
    m_owner.reset();
    // The help file setting is not tied to a form and would outlast the test, so the path given to
    // mainWindow is cleared for the next one.
    Application::SetHelpFile(QString());
}

std::unique_ptr<TForm1> HelpTest::mainWindow(const QString &file)
{
    // Set before the form is built, so the form finds the setting in place whenever it comes to
    // read it.
    Application::SetHelpFile(file);
    auto form = std::make_unique<TForm1>(120.0);
    form->show();
    QApplication::setActiveWindow(form.get());
    // The tests send keys to this window, so it must be active first. A timeout gives null, which
    // the callers turn into a failure with QVERIFY.
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

HelpViewer *HelpTest::openContents(const QString &file)
{
    // WinHelp also succeeds for a file that is missing or unreadable, because the viewer then
    // opens with a message. A false result means that the request itself was refused.
    if (!WinHelp(m_owner.get(), file, HELP_CONTENTS, 0))
        return nullptr;
    HelpViewer *viewer = HelpViewer::existingFor(m_owner.get());
    if (viewer && !QTest::qWaitForWindowExposed(viewer))
        return nullptr;
    return viewer;
}

void HelpTest::contentsOpensViewerAtContentsPage()
{
    // existingFor must not create a viewer as a side effect, or this check and the later ones for
    // "no viewer" would mean nothing.
    QVERIFY(!HelpViewer::existingFor(m_owner.get()));
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The viewer has a parent and is still a window of its own: the parent decides its lifetime,
    // while the user can move it freely.
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->parentWidget(), m_owner.get());
    // The viewer's address is built from a cleaned path, so the expected one is cleaned in the
    // same way; a folder macro containing ".." would otherwise not compare equal.
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(QDir::cleanPath(helpFile())));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help: Contents"));
    QVERIFY(viewer->note().isEmpty());
}

void HelpTest::contentsRendersAsHtmlDespiteSuffix()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    QVERIFY2(!browser->toPlainText().contains(QStringLiteral("<h1>")), "shown as plain text");
    // A link is found only if the markup was parsed, so this fails where the page is merely shown
    // without its tags.
    QVERIFY(browser->document()->find(QStringLiteral("Mixing a colour")).charFormat().isAnchor());

    // Even when nothing in its first line looks like HTML.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Help.hlp"));
    writeFile(file, "Velumo Help\n<p><a href=\"a.html\">first topic</a></p>\n");
    // Same owner, hence same viewer: the browser pointer taken above stays valid and now shows the
    // second file.
    QVERIFY(openContents(file));
    QVERIFY2(!browser->toPlainText().contains(QStringLiteral("<p>")),
             qPrintable(browser->toPlainText()));
    QVERIFY(browser->document()->find(QStringLiteral("first topic")).charFormat().isAnchor());
}

void HelpTest::secondContentsReusesViewerAndReturnsToContents()
{
    HelpViewer *first = openContents(helpFile());
    QVERIFY(first);
    // Leaves the contents page first, so that the second call has something to return from.
    QVERIFY(clickLink(first->browser(), QStringLiteral("Generating code")));
    QCOMPARE(pageName(first->browser()), QStringLiteral("generating.html"));
    first->hide();

    HelpViewer *second = openContents(helpFile());
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    // The equal pointers above show that the first viewer was found again; the count shows that no
    // second one was made beside it.
    QCOMPARE(m_owner->findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(pageName(second->browser()), QStringLiteral("Help.hlp"));
}

void HelpTest::eachOwnerHasItsOwnViewer()
{
    // On the stack, so its viewer is deleted with it at the end of the test. The owner need not be
    // visible to get a viewer.
    QWidget other;
    QVERIFY(WinHelp(m_owner.get(), helpFile(), HELP_CONTENTS, 0));
    QVERIFY(WinHelp(&other, helpFile(), HELP_CONTENTS, 0));
    HelpViewer *mine = HelpViewer::existingFor(m_owner.get());
    HelpViewer *theirs = HelpViewer::existingFor(&other);
    QVERIFY(mine && theirs);
    QVERIFY(mine != theirs);
    QCOMPARE(theirs->parentWidget(), &other);
}

void HelpTest::unknownCommandOrNoOwnerDoesNothing()
{
    QVERIFY(!WinHelp(m_owner.get(), helpFile(), 1, 0));
    QVERIFY(!WinHelp(nullptr, helpFile(), HELP_CONTENTS, 0));
    // A refused call must not leave an empty viewer behind either.
    QVERIFY(!HelpViewer::existingFor(m_owner.get()));
}

void HelpTest::quitClosesViewer()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QVERIFY(WinHelp(m_owner.get(), helpFile(), HELP_QUIT, 0));
    // The pointer is used again after HELP_QUIT, so quitting must close the viewer without
    // deleting it on the spot.
    QVERIFY(!viewer->isVisible());
    QVERIFY(WinHelp(m_owner.get(), helpFile(), HELP_QUIT, 0)); // nothing open: still fine
}

void HelpTest::unusableFileShowsMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // The kind tells the test how to prepare the path; the message is what the viewer must then
    // show in place of a page.
    QTest::newRow("missing") << "missing"
                             << "The help file was not found.";
    QTest::newRow("empty path") << "none"
                                << "The help file was not found.";
    QTest::newRow("a folder") << "folder"
                              << "The help file could not be read.";
    QTest::newRow("empty file") << "empty"
                                << "The help file is empty.";
}

void HelpTest::unusableFileShowsMessage()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // For "missing" nothing further is done: the path lies in a fresh folder and points at
    // nothing.
    QString file = dir.filePath(QStringLiteral("Help.hlp"));
    // The path is emptied before the viewer sees it, so for this row the later check for the file
    // name holds for any text and only the message counts.
    if (kind == QLatin1String("none"))
        file.clear();
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Help.hlp")));
    else if (kind == QLatin1String("empty"))
        writeFile(file, QByteArray());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    const QString text = viewer->browser()->toPlainText();
    QVERIFY2(text.contains(message), qPrintable(text));
    QVERIFY2(text.contains(file), qPrintable(text));
    // The message must not be stacked on top of an earlier page, or Back would lead from it to a
    // blank one.
    QVERIFY(!viewer->browser()->isBackwardAvailable());
}

void HelpTest::fileThatAppearsLaterIsShown()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Help.hlp"));
    writeFile(file,
              "<html><head><title>First</title></head><body><p>first words</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("first words")));

    // All three calls use one path and one viewer, so the address never changes. The viewer has to
    // read the file afresh on each call; if it skipped the load for an unchanged address, the old
    // words would stay on screen.
    QVERIFY(QFile::remove(file));
    QVERIFY(openContents(file));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("not found")));

    writeFile(file, "<html><body><p>second words</p></body></html>");
    QVERIFY(openContents(file));
    QVERIFY2(viewer->browser()->toPlainText().contains(QStringLiteral("second words")),
             qPrintable(viewer->browser()->toPlainText()));
}

void HelpTest::linksNavigateAndBackForwardWork()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    // The buttons are found by object name, so renaming them in the viewer breaks the tests that
    // look for them.
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("HelpBack"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("HelpForward"));
    QVERIFY(back && forward);
    QVERIFY(!back->isEnabled());

    // Two links are followed to build a history of Help.hlp, mixing.html and samples.html, which
    // the rest of the test walks back through.
    QVERIFY(clickLink(browser, QStringLiteral("Mixing a colour")));
    QCOMPARE(pageName(browser), QStringLiteral("mixing.html"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help: Mixing a colour"));
    QVERIFY(clickLink(browser, QStringLiteral("The sample page")));
    QCOMPARE(pageName(browser), QStringLiteral("samples.html"));
    QVERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("mixing.html"));
    // Going back must show the page as HTML again, links and all.
    QVERIFY(browser->document()->find(QStringLiteral("The sample page")).charFormat().isAnchor());
    // The second step back reaches the start of the history, so Back must switch off while Forward
    // has two pages to offer.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("Help.hlp"));
    QVERIFY(browser->document()->find(QStringLiteral("Mixing a colour")).charFormat().isAnchor());
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("mixing.html"));
}

void HelpTest::contentsButtonAndKeysNavigate()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    QVERIFY(clickLink(browser, QStringLiteral("Working with the keyboard")));
    QCOMPARE(pageName(browser), QStringLiteral("keyboard.html"));

    auto *contents = viewer->findChild<QPushButton *>(QStringLiteral("HelpContents"));
    QVERIFY(contents);
    contents->setFocus(); // the keys must work wherever the focus is in the viewer
    // The button opens the contents page as a new step and does not rewind the history, which now
    // reads Help.hlp, keyboard.html, Help.hlp. That is why Back below leads to keyboard.html.
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("Help.hlp"));

    // Sent to the viewer and not to its browser, using whatever keys the platform binds to Back
    // and Forward.
    QTest::keySequence(viewer, QKeySequence::Back);
    QCOMPARE(pageName(browser), QStringLiteral("keyboard.html"));
    QTest::keySequence(viewer, QKeySequence::Forward);
    QCOMPARE(pageName(browser), QStringLiteral("Help.hlp"));
}

void HelpTest::linksOutsideTheHelpAreRefused_data()
{
    QTest::addColumn<QString>("href");
    // Each row is one kind of address that leads out of the help folder: another scheme, an
    // absolute file or a relative path that climbs up.
    QTest::newRow("web") << "https://velumo.example.org/";
    QTest::newRow("plain web") << "http://velumo.example.org/page.html";
    QTest::newRow("mail") << "mailto:someone@velumo.example.org";
    QTest::newRow("other file") << "file:///etc/hostname";
    QTest::newRow("up and out") << "../outside.html";
    QTest::newRow("resource") << "qrc:/velumo/velumo-32.png";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("data") << "data:text/html,<p>hi</p>";
}

void HelpTest::linksOutsideTheHelpAreRefused()
{
    QFETCH(QString, href);
    QTemporaryDir root;
    // The help sits one level down so that "../outside.html" has a real target. The page exists,
    // so it can only be refused for where it lies and not for being absent.
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    const QString file = root.filePath(QStringLiteral("help/Help.hlp"));
    writeFile(root.filePath(QStringLiteral("outside.html")), "<p>outside</p>");
    writeFile(file, QStringLiteral("<html><body><p><a href=\"%1\">away</a></p></body></html>")
                        .arg(href.toHtmlEscaped())
                        .toUtf8());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    const QUrl before = viewer->browser()->source();
    // Confirms only that the link was there and was clicked; the lines below show that nothing
    // came of it.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("away")));
    QCOMPARE(viewer->browser()->source(), before);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("away")));
    QVERIFY2(viewer->note().contains(QStringLiteral("not followed")), qPrintable(viewer->note()));
    // A refused link must not leave a step in the history, or Back would light up with nowhere new
    // to go.
    QVERIFY(!viewer->browser()->isBackwardAvailable());
}

void HelpTest::missingTopicGivesNote()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Help.hlp"));
    writeFile(file, "<html><body><p><a href=\"gone.html\">gone</a></p>"
                    "<p><a href=\"here.html\">here</a></p></body></html>");
    writeFile(dir.filePath(QStringLiteral("here.html")),
              "<html><body><p>arrived</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("gone")));
    // A missing page inside the folder is treated like a refused link: the current page stays, and
    // the note names the file.
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("Help.hlp"));
    QVERIFY2(viewer->note().contains(QStringLiteral("gone.html")), qPrintable(viewer->note()));

    // The note belongs to the page it was given on.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("here")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("here.html"));
    QVERIFY(viewer->note().isEmpty());
}

void HelpTest::resourcesLoadOnlyFromHelpFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    const QString file = root.filePath(QStringLiteral("help/Help.hlp"));
    writeFile(root.filePath(QStringLiteral("help/inside.css")), "p { color: red; }");
    writeFile(root.filePath(QStringLiteral("outside.css")), "p { color: blue; }");
    writeFile(file, "<html><body><p>x</p></body></html>");
    // The page is opened first so that the relative addresses below have a folder to be resolved
    // against.
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();

    const int css = QTextDocument::StyleSheetResource;
    // loadResource is called directly, without a page that uses the files. An invalid QVariant is
    // how it reports that nothing was loaded.
    QVERIFY(browser->loadResource(css, QUrl(QStringLiteral("inside.css"))).isValid());
    // The file was written above, so the empty answer comes from its place outside the help
    // folder. The next check asks for the same file by its absolute path.
    QVERIFY(!browser->loadResource(css, QUrl(QStringLiteral("../outside.css"))).isValid());
    QVERIFY(
        !browser->loadResource(css, QUrl::fromLocalFile(root.filePath("outside.css"))).isValid());
    QVERIFY(!browser
                 ->loadResource(QTextDocument::ImageResource,
                                QUrl(QStringLiteral("https://velumo.example.org/a.png")))
                 .isValid());
    QVERIFY(!browser
                 ->loadResource(QTextDocument::ImageResource,
                                QUrl(QStringLiteral("qrc:/velumo/velumo-32.png")))
                 .isValid());
}

void HelpTest::escapeClosesViewer()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    // The key goes to the text area, where the focus usually is while reading, so Escape must work
    // from there and not just on the window.
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(HelpViewer::existingFor(m_owner.get()), viewer); // kept for the next time
}

void HelpTest::everyPageIsLinkedFromContentsAndLinksOnlyInside()
{
    // The contents page ends in .hlp, so the filter leaves it out; it is added to the list further
    // down for the checks on links.
    const QStringList topics = QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files);
    // Guards against a wrong or empty folder, with which the loops below would pass without
    // checking a thing.
    QVERIFY(topics.size() >= 5);
    const QString contents = readAll(helpFile());
    QVERIFY(!contents.isEmpty());
    const QStringList hrefs = links(contents);
    // Topics are compared with the whole href, so a page counts as linked only if some link names
    // it without a fragment.
    const QSet<QString> linked(hrefs.cbegin(), hrefs.cend());
    for (const QString &topic : topics)
        QVERIFY2(linked.contains(topic), qPrintable(topic + " is not on the contents page"));

    QStringList pages = topics;
    pages << QStringLiteral("Help.hlp");
    for (const QString &page : pages) {
        const QString html = readAll(helpDir + QLatin1Char('/') + page);
        QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(html.contains(QStringLiteral("<title>Velumo Help: ")), qPrintable(page));
        for (const QString &href : links(html)) {
            // The part before the first #: "mixing.html#keys" gives "mixing.html", while "#keys"
            // gives an empty string, a link within the same page that needs no file.
            const QString target = href.section(QLatin1Char('#'), 0, 0);
            // A colon marks a scheme such as https: or mailto:, which the viewer would refuse to
            // follow.
            QVERIFY2(!href.contains(QLatin1Char(':')), qPrintable(page + ": " + href));
            QVERIFY2(target.isEmpty() || QFileInfo::exists(helpDir + QLatin1Char('/') + target),
                     qPrintable(page + ": " + href));
        }
    }
}

// The help quotes what the program writes; it must stay what the program really writes.
void HelpTest::generatingPageShowsWhatTheProgramWrites()
{
    QTextDocument page;
    page.setHtml(readAll(helpDir + QStringLiteral("/generating.html")));
    // The comparison is made on the rendered text, where entities are already decoded:
    // &lt;body&gt; in the source reads <body> here, as in the generated code.
    const QString shown = page.toPlainText();
    auto quoted = [&](const std::string &code) {
        return shown.contains(QString::fromStdString(code));
    };

    // These two modes give a single string. std::get throws if the variant holds the other type,
    // so a change in what GenerateCode returns shows up here.
    for (TGenMode mode : {gmSimple, gmBody}) {
        const auto code = GenerateCode(mode, 0, "0", "0", "0", StartSampleColors);
        QVERIFY2(quoted(std::get<std::string>(code)), std::get<std::string>(code).c_str());
    }
    // Entry 0 of the CSS list yields a set of lines instead of one string, so each line is looked
    // for by itself and the page may lay them out in its own way.
    const auto set = std::get<TCodeLines>(GenerateCode(gmCss, 0, "0", "0", "0", StartSampleColors));
    for (const std::string &line : set)
        QVERIFY2(quoted(line), line.c_str());
    // Starts at 1 because entry 0, the whole set, was handled above.
    for (int index = 1; index < int(CssListEntries.size()); ++index) {
        const auto code =
            std::get<std::string>(GenerateCode(gmCss, index, "0", "0", "0", StartSampleColors));
        QVERIFY2(quoted(code), code.c_str());
    }
    // Three different values, so that code with its channels in another order would not match the
    // page.
    const auto orange =
        std::get<std::string>(GenerateCode(gmSimple, 0, "255", "128", "64", StartSampleColors));
    QVERIFY2(quoted(orange), orange.c_str());
    for (const auto &named : NamedColors) {
        // The lowest byte comes first in the HTML digits, the reverse of how the number reads. A
        // value of 0x408010 is taken apart as 10, 80 and 40 and gives #108040. The top part is not
        // masked, so values must fit in 24 bits.
        const std::string digits = "#" + Hex2(named.Value & 0xFF) +
                                   Hex2((named.Value >> 8) & 0xFF) + Hex2(named.Value >> 16);
        const QString name = QString::fromUtf8(named.Name.data(), named.Name.size());
        // The name and its digits must stand next to each other, with \s+ bridging the break
        // between table cells. The leading \b stops a name from matching at the end of a longer
        // word.
        const QRegularExpression row(
            QStringLiteral("\\b%1\\s+%2\\b").arg(name, QString::fromStdString(digits)));
        QVERIFY2(shown.contains(row), qPrintable(name));
    }
}

void HelpTest::pagesQuoteTheProgramsTexts()
{
    // The pages are joined into one text, so a quotation may stand on any topic page. The contents
    // page does not count.
    QString all;
    for (const QString &page : QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QTextDocument document;
        document.setHtml(readAll(helpDir + QLatin1Char('/') + page));
        all += document.toPlainText();
    }
    try {
        // The message is taken from a real failed conversion, not typed in here. QFAIL leaves the
        // test if no exception comes.
        StrictToInt("x");
        QFAIL("x converted");
    } catch (const EConversionError &error) {
        // The full stop is added because the help quotes the message as a sentence.
        QVERIFY(all.contains(QString::fromUtf8(error.what()) + QLatin1Char('.')));
    }
    // Captions and keys typed in by hand, matched letter by letter and with case. If the program's
    // own texts change, this list has to be changed too, unlike the two loops below, which read
    // theirs from the program.
    const QStringList texts{
        QStringLiteral("\"Simply generare color\""),
        QStringLiteral("\"Code for <BODY> tag\""),
        QStringLiteral("\"Code for CSS\""),
        QStringLiteral("$FF"),
        QStringLiteral("0xA"),
        QStringLiteral("Alt+G"),
        QStringLiteral("Alt+S"),
        QStringLiteral("Alt+B"),
        QStringLiteral("Alt+C"),
        QStringLiteral("Alt+X"),
        QStringLiteral("F1"),
    };
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text));
    for (const QString &text : SampleStatusTexts)
        QVERIFY2(all.contains(text), qPrintable(text));
    // The quotation marks are part of the search, so an entry that is also a piece of a longer one
    // must still be quoted by itself.
    for (std::string_view entry : CssListEntries)
        QVERIFY(all.contains(QLatin1Char('"') + QString::fromUtf8(entry.data(), entry.size()) +
                             QLatin1Char('"')));
}

void HelpTest::mainWindowOpensContents_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help, Contents") << false;
}

void HelpTest::mainWindowOpensContents()
{
    QFETCH(bool, byKey);
    auto form = mainWindow(helpFile());
    QVERIFY(form);
    QVERIFY(!HelpViewer::existingFor(form.get())); // built on first use only
    if (byKey) {
        // Sent to the native window handle, so the key takes the same way through the application
        // as a real one and shortcuts get their turn.
        QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    } else {
        auto *item = form->findChild<QAction *>(QStringLiteral("Contents1"));
        QVERIFY(item);
        item->trigger();
    }
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(QDir::cleanPath(helpFile())));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Mixing a colour")));
    // The main window goes on taking input while the help is open.
    QVERIFY(!QApplication::activeModalWidget());
}

void HelpTest::secondF1ReusesTheViewer()
{
    auto form = mainWindow(helpFile());
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *first = HelpViewer::existingFor(form.get());
    QVERIFY(first);
    QVERIFY(clickLink(first->browser(), QStringLiteral("The sample page")));

    // The help window may have taken the activation when it opened, so the form is made active
    // again before the second key.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    QCOMPARE(HelpViewer::existingFor(form.get()), first);
    QCOMPARE(form->findChildren<HelpViewer *>().size(), 1);
    // The link followed above had left the contents page, so F1 has to bring it back and not
    // merely raise the window.
    QCOMPARE(pageName(first->browser()), QStringLiteral("Help.hlp"));
    QVERIFY(first->browser()->isBackwardAvailable()); // the same window, history and all
}

void HelpTest::mainWindowWithMissingFileShowsMessage()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Help.hlp"));
    auto form = mainWindow(missing);
    QVERIFY(form);
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    HelpViewer *viewer = HelpViewer::existingFor(form.get());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(
        viewer->browser()->toPlainText().contains(QStringLiteral("The help file was not found.")));
    QVERIFY(viewer->browser()->toPlainText().contains(missing));
    QVERIFY(form->isVisible());
}

void HelpTest::emptySettingOpensNothing()
{
    auto form = mainWindow(QString());
    QVERIFY(form);
    // Both ways into the help are tried, the key and the menu item, and with no file set neither
    // may open a viewer, not even one with a message.
    QTest::keyClick(form->windowHandle(), Qt::Key_F1);
    form->findChild<QAction *>(QStringLiteral("Contents1"))->trigger();
    QVERIFY(!HelpViewer::existingFor(form.get()));
    // existingFor only knows viewers of this form; the loop also catches one opened for another
    // owner or for none.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<HelpViewer *>(window));
}

void HelpTest::contrastExampleIsWhatTheProgramMeasures()
{
    QTextDocument page;
    page.setHtml(readAll(helpDir + QStringLiteral("/samples.html")));
    const QString shown = page.toPlainText();
    // One ratio, of the starting link colour on the starting background, feeds all three lines, so
    // changing either colour means rewriting the example in samples.html.
    const double ratio = ContrastRatio(StartSampleColors.Link, StartSampleColors.Background);
    const auto verdict = [](bool pass) {
        return pass ? "pass" : "fail";
    };
    // The wording must match the page to the letter, for instance "Normal text: AA pass, AAA
    // fail". The verdicts come from the program and only the frame around them is fixed here.
    const QStringList lines{
        QStringLiteral("Contrast on Silver: %1")
            .arg(QString::fromStdString(ContrastRatioText(ratio))),
        QStringLiteral("Normal text: AA %1, AAA %2")
            .arg(verdict(PassesAA(ratio, tsNormal)), verdict(PassesAAA(ratio, tsNormal))),
        QStringLiteral("Large text: AA %1, AAA %2")
            .arg(verdict(PassesAA(ratio, tsLarge)), verdict(PassesAAA(ratio, tsLarge))),
    };
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
}

void HelpTest::helpFilePrefersInstalledCopy()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/velumo/help")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("res/help")));
    writeFile(root.filePath(QStringLiteral("share/velumo/help/Help.hlp")), "<p>installed</p>");
    writeFile(root.filePath(QStringLiteral("res/help/Help.hlp")), "<p>built</p>");

    // HelpFileFor is given the program's folder and looks beside it: from bin, both
    // ../share/velumo/help and ../res/help hold a file here, and the installed one must win.
    const QString found = HelpFileFor(root.filePath(QStringLiteral("bin")));
    QCOMPARE(found, QDir::cleanPath(root.filePath(QStringLiteral("share/velumo/help/Help.hlp"))));
}

void HelpTest::helpFileFallsBackToBuildTree()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app")));
    // A folder of that name is no help file.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/velumo/help/Help.hlp")));

    // Nothing was written to res/help, so the path comes back although no file is there. The
    // caller is then left to find that out, and the viewer shows its message.
    const QString found = HelpFileFor(root.filePath(QStringLiteral("app")));
    QCOMPARE(found, QDir::cleanPath(root.filePath(QStringLiteral("res/help/Help.hlp"))));
    QVERIFY(!found.contains(QStringLiteral("..")));

    // A relative folder still gives an absolute path.
    QVERIFY(QDir::isAbsolutePath(HelpFileFor(QStringLiteral("app"))));
}

void HelpTest::defaultHelpFileStandsBesideExecutable()
{
    const QString file = DefaultHelpFile();
    QVERIFY(QDir::isAbsolutePath(file));
    QCOMPARE(file, QDir::cleanPath(file));
    // No check that the file exists, since next to the test program there may be none; only the
    // way the path is formed is tested.
    QCOMPARE(file, HelpFileFor(QCoreApplication::applicationDirPath()));
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("Help.hlp"));
}

// The build copies the help where the program, started from the build tree, looks for it.
void HelpTest::builtProgramFindsTheBuiltHelp()
{
    const QString found = HelpFileFor(QStringLiteral(VELUMO_PROGRAM_DIR));
    // HelpFileFor can return a path with nothing behind it, and readAll would turn that into an
    // empty string, so the file is checked before the contents are compared.
    QVERIFY2(QFileInfo(found).isFile(), qPrintable(found));
    QCOMPARE(readAll(found), readAll(helpFile()));
    // For the topics only their presence beside the contents page is checked, not their text.
    for (const QString &topic : QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files))
        QVERIFY2(QFileInfo::exists(QFileInfo(found).dir().filePath(topic)), qPrintable(topic));
}

// Supplies a main that creates the application object and runs the private slots. The moc output
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
