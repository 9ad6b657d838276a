// The help viewer: its window, its navigation, where it opens, and the refusal of everything but
// the help built into the program.

#include "ui/help/HelpViewer.h"

#include "HelpFixture.h"
#include "OpenProbe.h"
#include "ui/help/HelpContents.h"

#include <memory>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace velumo;

namespace
{

// The titles and link texts the navigation tests meet, in each language's words.
struct PageWords {
    // Exact window title on the contents page; it is compared whole, so spacing and punctuation
    // count.
    QString contentsTitle;
    // Link text on the contents page that leads to mixing.html. The tests find links by their
    // visible words, so this must match the page in that language.
    QString mixing;
    QString mixingTitle;
    // Link text on the mixing page that leads to samples.html. It is also looked up after going
    // back, to see that the page has its links again.
    QString samples;
    // Link text on the contents page that leads to keyboard.html.
    QString keyboard;
};

// Picks the words by language code. Any other code, the empty one included, gets the English
// words. The values fill PageWords by position, so a reordered field needs all four lists
// reordered. The French titles have a no-break space before the colon, and an ordinary space there
// would fail the title comparison.
PageWords pageWords(const QString &language)
{
    if (language == QLatin1String("de"))
        return {QStringLiteral("Velumo-Hilfe: Inhalt"), QStringLiteral("Eine Farbe mischen"),
                QStringLiteral("Velumo-Hilfe: Eine Farbe mischen"),
                QStringLiteral("Die Beispielseite"), QStringLiteral("Arbeiten mit der Tastatur")};
    if (language == QLatin1String("fr"))
        return {QStringLiteral("Aide de Velumo\u00a0: Sommaire"),
                QStringLiteral("Mélanger une couleur"),
                QStringLiteral("Aide de Velumo\u00a0: Mélanger une couleur"),
                QStringLiteral("La page d'exemple"), QStringLiteral("Utiliser le clavier")};
    if (language == QLatin1String("es"))
        return {QStringLiteral("Ayuda de Velumo: Contenido"), QStringLiteral("Mezclar un color"),
                QStringLiteral("Ayuda de Velumo: Mezclar un color"),
                QStringLiteral("La página de ejemplo"), QStringLiteral("Trabajar con el teclado")};
    return {QStringLiteral("Velumo Help: Contents"), QStringLiteral("Mixing a color"),
            QStringLiteral("Velumo Help: Mixing a color"), QStringLiteral("The sample page"),
            QStringLiteral("Working with the keyboard")};
}

} // namespace

// Each test gets a new owner widget, and the viewer it opens becomes that owner's child. Tests
// therefore hold plain HelpViewer pointers, which stay valid only until cleanup() deletes the
// owner.
class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around every data row of a
    // function that has a matching _data slot.
    void init();
    void cleanup();
    void contentsOpensViewerAtContentsPage_data();
    void contentsOpensViewerAtContentsPage();
    void contentsRendersAsHtmlWithItsStyleSheet();
    void secondContentsReusesViewerAndReturnsToContents();
    void eachOwnerHasItsOwnViewer();
    void noOwnerOpensNothing();
    void closeHelpClosesViewer();
    void helpFileOutsideTheBuiltInHelpShowsMessage_data();
    void helpFileOutsideTheBuiltInHelpShowsMessage();
    // addLanguageRows() supplies the "language" column that this test and
    // contentsButtonAndKeysNavigate() fetch.
    void linksNavigateAndBackForwardWork_data() { addLanguageRows(); }
    void linksNavigateAndBackForwardWork();
    void contentsButtonAndKeysNavigate_data() { addLanguageRows(); }
    void contentsButtonAndKeysNavigate();
    void linksOutsideTheHelpAreRefused_data();
    void linksOutsideTheHelpAreRefused();
    void missingTopicGivesNote();
    void resourcesLoadOnlyFromTheHelp();
    void languageSetsShareTheEnglishFiles();
    void nothingOutsideTheHelpIsRead_data();
    void nothingOutsideTheHelpIsRead();
    void escapeClosesViewer();
    void opensBesideItsOwnerInsideTheScreen_data();
    void opensBesideItsOwnerInsideTheScreen();

private:
    // Parent of the viewers opened by openContents(); deleting it deletes them too.
    std::unique_ptr<QWidget> owner_;
    // The application font as it was before the test, put back by cleanup().
    QFont font_;
    // Returns the owner's viewer once it is exposed on screen, or null if nothing opened or it was
    // not exposed in time. The caller does not own it.
    HelpViewer *openContents(const QString &file = builtInHelpFile());
    // Shows a made-up page in the viewer as if it were one of the help's own.
    void showMadeUpPage(HelpViewer *viewer, const QString &html);
};

void HelpViewerTest::init()
{
    font_ = QApplication::font();
    owner_ = std::make_unique<QWidget>();
    owner_->resize(200, 100);
    owner_->show();
}

// Runs after a failed test too, so neither an open viewer nor the font set by
// opensBesideItsOwnerInsideTheScreen() reaches the next row.
void HelpViewerTest::cleanup()
{
    owner_.reset();
    QApplication::setFont(font_);
}

HelpViewer *HelpViewerTest::openContents(const QString &file)
{
    // False means that no viewer was shown at all. A refused file is not such a case: it still
    // opens a viewer, with a message in place of the page.
    if (!showHelpContents(owner_.get(), file))
        return nullptr;
    HelpViewer *viewer = HelpViewer::existingFor(owner_.get());
    // QVERIFY leaves its function without a value and so cannot be used in one that returns a
    // pointer. A missed exposure is reported as null, and the caller's own QVERIFY fails on it.
    if (viewer && !QTest::qWaitForWindowExposed(viewer))
        return nullptr;
    return viewer;
}

// setHtml() replaces the text but leaves source() alone, so relative links in the made-up page
// resolve as if they stood on the contents page. It has to be the English contents page, which
// openContents() shows by default. A failed comparison here ends only this helper, though the test
// is still marked as failed.
void HelpViewerTest::showMadeUpPage(HelpViewer *viewer, const QString &html)
{
    QCOMPARE(viewer->browser()->source(), helpPageUrl(QStringLiteral("contents.html")));
    viewer->browser()->setHtml(html);
}

void HelpViewerTest::contentsOpensViewerAtContentsPage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::newRow("the program's setting") << builtInHelpFile() << QString();
    // A ":/" path must end at the same source URL as the program's own setting, since both rows
    // expect one result.
    QTest::newRow("resource path") << ":/velumo/help/contents.html" << QString();
    // The first language is skipped, as the rows above already cover the case of an empty
    // language.
    for (const QString &language : helpLanguages.mid(1))
        QTest::addRow("%s", qPrintable(language))
            << helpPageUrl(QStringLiteral("contents.html"), language).toString() << language;
}

void HelpViewerTest::contentsOpensViewerAtContentsPage()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    // The owner is new, so no viewer may exist yet; this also shows that existingFor() only looks
    // and does not create one.
    QVERIFY(!HelpViewer::existingFor(owner_.get()));
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The viewer has a parent and must still be a top-level window of its own. It must not be
    // modal either, so that the owner stays usable while help is open.
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->parentWidget(), owner_.get());
    QCOMPARE(viewer->browser()->source(), helpPageUrl(QStringLiteral("contents.html"), language));
    QCOMPARE(viewer->windowTitle(), pageWords(language).contentsTitle);
    QVERIFY(viewer->note().isEmpty());
}

void HelpViewerTest::contentsRendersAsHtmlWithItsStyleSheet()
{
    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    QTextDocument *page = viewer->browser()->document();
    // Had the page been taken for plain text, its tags would be part of the visible text.
    QVERIFY2(!page->toPlainText().contains(QStringLiteral("<h1>")), "shown as plain text");
    // A search without a match gives a null cursor, whose format is no anchor, so this fails both
    // when the words are absent and when they are not a link.
    QVERIFY(page->find(QStringLiteral("Mixing a color")).charFormat().isAnchor());
    // help.css colors the headings.
    const QTextCursor heading = page->find(QStringLiteral("Velumo Help"));
    // find() ignores case and stops at the first match, so the heading has to be the first place
    // on the page with these words. Without a match the color check below would say nothing about
    // the style sheet.
    QVERIFY(!heading.isNull());
    QCOMPARE(heading.charFormat().foreground().color(), QColor(0x7a, 0x1f, 0x1f));
}

void HelpViewerTest::secondContentsReusesViewerAndReturnsToContents()
{
    HelpViewer *first = openContents();
    QVERIFY(first);
    // Leaves the contents page first; otherwise the return to it at the end would prove nothing.
    QVERIFY(clickLink(first->browser(), QStringLiteral("Generating code")));
    QCOMPARE(pageName(first->browser()), QStringLiteral("generating.html"));
    // A hidden viewer still belongs to its owner, so the second request has to show this one again
    // and not make another.
    first->hide();

    HelpViewer *second = openContents();
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    // Counts the children directly, which would reveal an extra viewer that existingFor() does not
    // report.
    QCOMPARE(owner_->findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(pageName(second->browser()), QStringLiteral("contents.html"));
}

void HelpViewerTest::eachOwnerHasItsOwnViewer()
{
    // This owner is never shown, and help must open for it all the same. Its viewer is deleted
    // with it at the end of the function.
    QWidget other;
    QVERIFY(showHelpContents(owner_.get(), builtInHelpFile()));
    QVERIFY(showHelpContents(&other, builtInHelpFile()));
    HelpViewer *mine = HelpViewer::existingFor(owner_.get());
    HelpViewer *theirs = HelpViewer::existingFor(&other);
    QVERIFY(mine && theirs);
    QVERIFY(mine != theirs);
    QCOMPARE(theirs->parentWidget(), &other);
}

void HelpViewerTest::noOwnerOpensNothing()
{
    // Without an owner the call reports failure, and the next line checks that the viewer was not
    // given to the existing owner instead.
    QVERIFY(!showHelpContents(nullptr, builtInHelpFile()));
    QVERIFY(!HelpViewer::existingFor(owner_.get()));
}

void HelpViewerTest::closeHelpClosesViewer()
{
    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    closeHelp(owner_.get());
    // The pointer is read after closing, so closeHelp() must not have destroyed the viewer by the
    // time it returns.
    QVERIFY(!viewer->isVisible());
    closeHelp(owner_.get()); // nothing open: still fine
    closeHelp(nullptr);
}

void HelpViewerTest::helpFileOutsideTheBuiltInHelpShowsMessage_data()
{
    QTest::addColumn<QString>(
        "file"); // %SOURCE% stands for a folder with a copy of a page's source
    QTest::addColumn<QString>("message");
    // A page that would lie in the help folder but does not exist is "not found", as is an empty
    // name. Anything that leads elsewhere is "not part of the help", even if it exists, and so is
    // the help folder itself.
    const QString notFound = QStringLiteral("The help file was not found.");
    const QString notOurs = QStringLiteral("This help file is not part of Velumo's help.");
    QTest::newRow("empty") << "" << notFound;
    QTest::newRow("missing page") << "qrc:/velumo/help/gone.html" << notFound;
    QTest::newRow("the help folder") << "qrc:/velumo/help/" << notOurs;
    QTest::newRow("other resource") << "qrc:/velumo/velumo-32.png" << notOurs;
    QTest::newRow("up and out") << "qrc:/velumo/help/../velumo-32.png" << notOurs;
    // "%2e%2e" is ".." in percent encoding, so this is the row above in another spelling and must
    // get the same answer.
    QTest::newRow("up and out, encoded") << "qrc:/velumo/help/%2e%2e/velumo-32.png" << notOurs;
    QTest::newRow("source on disk") << "%SOURCE%/contents.html" << notOurs;
    QTest::newRow("source by file URL") << "file://%SOURCE%/contents.html" << notOurs;
    QTest::newRow("web") << "https://velumo.example.org/help/contents.html" << notOurs;
}

void HelpViewerTest::helpFileOutsideTheBuiltInHelpShowsMessage()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    // A copy of the page's source of this test's own: tests running beside it read the sources
    // themselves, and the watch sees every process's opens.
    const QTemporaryDir sourceCopy;
    QVERIFY(sourceCopy.isValid());
    const QString page = sourceCopy.filePath(QStringLiteral("contents.html"));
    // The copy is finished before the watch below is set up, so that writing it does not count as
    // an open.
    QVERIFY(QFile::copy(helpSourceDir + QStringLiteral("/contents.html"), page));
    file.replace(QStringLiteral("%SOURCE%"), sourceCopy.path());
    OpenWatch source(page);
    QVERIFY(source.isValid());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    const QString text = viewer->browser()->toPlainText();
    QVERIFY2(text.contains(message), qPrintable(text));
    // The message must repeat the file as it was asked for, after the replacement above. For the
    // empty row this holds trivially.
    QVERIFY2(text.contains(file), qPrintable(text));
    // A message has no page title, so the window carries the bare name without a colon and a page.
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help"));
    // The message must not leave a page behind it in the history to go back to.
    QVERIFY(!viewer->browser()->isBackwardAvailable());
    QVERIFY2(!source.opened(), "the page's source was opened");

    // The built-in help is still shown when asked for.
    QVERIFY(openContents());
    // The earlier pointer still serves, because an owner's viewer is reused; its title shows that
    // the message gave way to the real page.
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help: Contents"));
}

// Walks the history contents, mixing, samples: two steps back reach the first page and one step
// forward reaches the second. Whole URLs are compared at most stops, so a link that left the
// language's folder for the English page of the same name would fail.
void HelpViewerTest::linksNavigateAndBackForwardWork()
{
    QFETCH(QString, language);
    const PageWords words = pageWords(language);
    HelpViewer *viewer =
        openContents(helpPageUrl(QStringLiteral("contents.html"), language).toString());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("backButton"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("forwardButton"));
    QVERIFY(back);
    QVERIFY(forward);
    // On the first page there is nothing to go back to.
    QVERIFY(!back->isEnabled());

    QVERIFY(clickLink(browser, words.mixing));
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("mixing.html"), language));
    QCOMPARE(viewer->windowTitle(), words.mixingTitle);
    QVERIFY(clickLink(browser, words.samples));
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("samples.html"), language));
    // A disabled button ignores clicks, so this tells a button that was not enabled from one that
    // does not navigate.
    QVERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("mixing.html"));
    // Going back must show the page as HTML again, links and all.
    QVERIFY(browser->document()->find(words.samples).charFormat().isAnchor());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("contents.html"), language));
    QVERIFY(browser->document()->find(words.mixing).charFormat().isAnchor());
    // At the start of the history only the way forward is left.
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("mixing.html"), language));
}

// The Contents button must add a history entry and not step back. After the link and the button
// the history is contents, keyboard, contents, so Back lands on keyboard.html and Forward on
// contents again. Had the button gone back instead, the Back key would have had nowhere to go.
void HelpViewerTest::contentsButtonAndKeysNavigate()
{
    QFETCH(QString, language);
    HelpViewer *viewer =
        openContents(helpPageUrl(QStringLiteral("contents.html"), language).toString());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    QVERIFY(clickLink(browser, pageWords(language).keyboard));
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("keyboard.html"), language));

    auto *contents = viewer->findChild<QPushButton *>(QStringLiteral("contentsButton"));
    QVERIFY(contents);
    contents->setFocus(); // the keys must work wherever the focus is in the viewer
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("contents.html"), language));

    // Sent to the viewer and not to the browser, as the platform's standard key for Back.
    QTest::keySequence(viewer, QKeySequence::Back);
    QCOMPARE(pageName(browser), QStringLiteral("keyboard.html"));
    QTest::keySequence(viewer, QKeySequence::Forward);
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("contents.html"), language));
}

void HelpViewerTest::linksOutsideTheHelpAreRefused_data()
{
    QTest::addColumn<QString>("href"); // %WITNESS% stands for a file that must not be opened
    QTest::newRow("web") << "https://velumo.example.org/";
    QTest::newRow("plain web") << "http://velumo.example.org/page.html";
    QTest::newRow("mail") << "mailto:someone@velumo.example.org";
    // These two rows name a file that really exists, so following the link would succeed and the
    // watch would see it.
    QTest::newRow("file URL") << "file://%WITNESS%";
    QTest::newRow("absolute path") << "%WITNESS%";
    // From the help folder this resolves to qrc:/velumo/velumo-32.png, a resource the program does
    // have. The refusal thus comes from where it lies and not from its being missing.
    QTest::newRow("up and out") << "../velumo-32.png";
    QTest::newRow("up and out, encoded") << "%2e%2e/velumo-32.png";
    QTest::newRow("other resource") << "qrc:/velumo/velumo-32.png";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("data") << "data:text/html,<p>hi</p>";
}

void HelpViewerTest::linksOutsideTheHelpAreRefused()
{
    QFETCH(QString, href);
    QTemporaryDir dir;
    const QString witness = dir.filePath(QStringLiteral("outside.html"));
    // Written before the watch is set up, so the test's own write is not taken for an open by the
    // viewer.
    writeFile(witness, "<html><body><p>outside</p></body></html>");
    OpenWatch watch(witness);
    QVERIFY(watch.isValid());
    href.replace(QStringLiteral("%WITNESS%"), witness);

    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    // Escaping keeps the href in one piece: the data row contains "<p>", which would otherwise
    // stand as raw markup inside the attribute.
    showMadeUpPage(viewer,
                   QStringLiteral("<html><body><p><a href=\"%1\">away</a></p></body></html>")
                       .arg(href.toHtmlEscaped()));
    const QUrl before = viewer->browser()->source();
    // Must hold for refused links as well; a link that was not clicked would let the checks below
    // pass without testing anything.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("away")));
    // A refusal leaves everything in place: the same source, the page's text still shown, and no
    // history entry. Only the note changes.
    QCOMPARE(viewer->browser()->source(), before);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("away")));
    QVERIFY2(viewer->note().contains(QStringLiteral("not followed")), qPrintable(viewer->note()));
    QVERIFY(!viewer->browser()->isBackwardAvailable());
    QVERIFY2(!watch.opened(), "the link's target was opened");
}

void HelpViewerTest::missingTopicGivesNote()
{
    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    showMadeUpPage(viewer, QStringLiteral("<html><body><p><a href=\"gone.html\">gone</a></p>"
                                          "<p><a href=\"mixing.html\">here</a></p></body></html>"));
    // The target lies inside the help but does not exist. The viewer stays on the page and names
    // the file in its note, where a bad file passed to showHelpContents() replaces the page with a
    // message.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("gone")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("contents.html"));
    QVERIFY2(viewer->note().contains(QStringLiteral("gone.html")), qPrintable(viewer->note()));

    // The note belongs to the page it was given on.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("here")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("mixing.html"));
    // A link that is followed clears the note left by the one that was not.
    QVERIFY(viewer->note().isEmpty());
}

void HelpViewerTest::resourcesLoadOnlyFromTheHelp()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.css"));
    writeFile(outside, "p { color: blue; }");
    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();

    const int css = QTextDocument::StyleSheetResource;
    const QByteArray sheet = readAll(helpSourceDir + QStringLiteral("/help.css")).toUtf8();
    // Every byte array starts with an empty one, so the comparisons below would pass for any
    // result if the sheet could not be read.
    QVERIFY(!sheet.isEmpty());
    // The sheet as written, followed by the palette's colors.
    for (const QUrl &url :
         {QUrl(QStringLiteral("help.css")), helpPageUrl(QStringLiteral("help.css"))})
        QVERIFY(browser->loadResource(css, url).toByteArray().startsWith(sheet));
    // A refusal is an empty value, not a null one: on a null value the document
    // would fetch the URL itself.
    for (const QUrl &url : {QUrl(QStringLiteral("../velumo-32.png")), QUrl::fromLocalFile(outside),
                            QUrl(outside), QUrl(QStringLiteral("qrc:/velumo/velumo-32.png"))}) {
        const QVariant refused = browser->loadResource(css, url);
        QVERIFY2(!refused.isNull(), qPrintable(url.toString()));
        // Empty is what makes it a refusal: no rule from the outside sheet may come through.
        QVERIFY2(refused.toByteArray().isEmpty(), qPrintable(url.toString()));
    }
    // The program's icon is a resource too, but not one of the help's.
    QCOMPARE(QImage(QStringLiteral(":/velumo/velumo-32.png")).size(), QSize(32, 32));
    // For images a refusal is a picture of 1 x 1 pixels, which again is not a null value. It
    // cannot be mistaken for the icon, which is 32 x 32.
    for (const char *url :
         {"https://velumo.example.org/a.png", "qrc:/velumo/velumo-32.png", "../velumo-32.png"}) {
        const QVariant refused =
            browser->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url)));
        // Checked before the cast, since qvariant_cast gives a null image for a value of another
        // type it cannot convert.
        QCOMPARE(refused.userType(), QMetaType::QImage);
        QCOMPARE(qvariant_cast<QImage>(refused).size(), QSize(1, 1));
    }
}

// A language's set holds its pages only: the style sheet and the images are the English ones,
// and nothing outside the help is reached through its folder.
void HelpViewerTest::languageSetsShareTheEnglishFiles()
{
    HelpViewer *viewer =
        openContents(helpPageUrl(QStringLiteral("contents.html"), QStringLiteral("de")).toString());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    const QByteArray sheet = readAll(helpSourceDir + QStringLiteral("/help.css")).toUtf8();
    // Requested relative to the German page, so the name points into the "de" folder first and has
    // to be answered with the shared English sheet.
    QVERIFY(
        browser->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help.css")))
            .toByteArray()
            .startsWith(sheet));
    const QImage shared(helpSourceDir + QStringLiteral("/loupe.png"));
    // Guards the comparisons below, which need a real image to compare with.
    QVERIFY(!shared.isNull());
    const QImage loaded = qvariant_cast<QImage>(
        browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("loupe.png"))));
    QCOMPARE(loaded.size(), shared.size());
    // QImage's comparison also takes the pixel format into account, so both are brought to one
    // format and only the pixels decide.
    QCOMPARE(loaded.convertToFormat(QImage::Format_ARGB32),
             shared.convertToFormat(QImage::Format_ARGB32));
    // Only one folder down: a path deeper in, or back out, finds nothing to share.
    for (const char *url :
         {"qrc:/velumo/help/de/de/loupe.png", "qrc:/velumo/help/de/x/contents.html",
          "qrc:/velumo/help/de/../../velumo-32.png", "qrc:/velumo/de/velumo-32.png"}) {
        // The third address steps up twice from help/de and arrives at qrc:/velumo/velumo-32.png.
        // That image exists, yet it is outside the help and must be refused like the others.
        const QVariant refused =
            browser->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url)));
        QCOMPARE(qvariant_cast<QImage>(refused).size(), QSize(1, 1));
    }
    // A page neither the set nor the English pages hold is named in a note.
    browser->setHtml(QStringLiteral("<p><a href=\"gone.html\">gone</a></p>"));
    // The page was set with setHtml() directly because showMadeUpPage() insists on the English
    // contents page, and the source here is the German one.
    QVERIFY(clickLink(browser, QStringLiteral("gone")));
    // The viewer stays on the German page and does not fall back to the English contents.
    QCOMPARE(browser->source(), helpPageUrl(QStringLiteral("contents.html"), QStringLiteral("de")));
    QVERIFY2(viewer->note().contains(QStringLiteral("gone.html")), qPrintable(viewer->note()));
}

void HelpViewerTest::nothingOutsideTheHelpIsRead_data()
{
    QTest::addColumn<QString>("html"); // %ROOT% stands for a folder outside the help
    QTest::newRow("image by file URL") << "<img src=\"file://%ROOT%/outside.png\">";
    QTest::newRow("image by absolute path") << "<img src=\"%ROOT%/outside.png\">";
    QTest::newRow("style sheet by file URL")
        << "<link rel=\"stylesheet\" type=\"text/css\" href=\"file://%ROOT%/outside.css\">";
    QTest::newRow("style sheet by absolute path")
        << "<link rel=\"stylesheet\" type=\"text/css\" href=\"%ROOT%/outside.css\">";
    // Opening a FIFO for reading normally waits until something opens it for writing, so a viewer
    // that merely tried could hang.
    QTest::newRow("FIFO by file URL") << "<img src=\"file://%ROOT%/pipe\">";
    QTest::newRow("FIFO by absolute path") << "<img src=\"%ROOT%/pipe\">";
}

void HelpViewerTest::nothingOutsideTheHelpIsRead()
{
    QFETCH(QString, html);
    QTemporaryDir root;
    // A real, readable image: if the viewer did try to load it, nothing about the file itself
    // would stop it.
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(root.filePath(QStringLiteral("outside.png"))));
    writeFile(root.filePath(QStringLiteral("outside.css")), "p { color: #00ff00; }");
    // Both watches start after their files are written, so only later opens count.
    OpenWatch image(root.filePath(QStringLiteral("outside.png")));
    OpenWatch sheet(root.filePath(QStringLiteral("outside.css")));
    FifoProbe pipe(root.filePath(QStringLiteral("pipe")));
    QVERIFY(image.isValid() && sheet.isValid() && pipe.isValid());

    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    // The row's markup goes in twice, since arg() fills both places marked %1. A style sheet link
    // belongs in the head and an image in the body, so each kind has one place where it takes
    // effect.
    showMadeUpPage(viewer,
                   QStringLiteral("<html><head>%1</head><body><p>the page</p>%1</body></html>")
                       .arg(html.replace(QStringLiteral("%ROOT%"), root.path())));
    (void)viewer->browser()->grab(); // laid out and painted, images and all
    // Refusing the outside files must not cost the page its own text.
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("the page")));
    QVERIFY2(!image.opened(), "the image was opened");
    QVERIFY2(!sheet.opened(), "the style sheet was opened");
    QVERIFY2(!pipe.opened(), "the FIFO was opened");
}

void HelpViewerTest::escapeClosesViewer()
{
    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    // Sent to the browser inside the viewer, so the key must work from there and not only when the
    // viewer itself receives it.
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(HelpViewer::existingFor(owner_.get()), viewer); // kept for the next time
}

void HelpViewerTest::opensBesideItsOwnerInsideTheScreen_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("placed");
    // The offscreen screen is 800 x 800; with a font of 8 pixels the viewer is
    // about 410 x 360, with one of 30 pixels larger than the screen.
    QTest::newRow("room on the right") << QRect(10, 20, 200, 100) << 8 << "right";
    // Only 40 pixels remain on the right, but 560 on the left are enough.
    QTest::newRow("room on the left only") << QRect(560, 40, 200, 100) << 8 << "left";
    // 150 pixels on the left and 250 on the right are both too few for 410. The side with more
    // room wins, and the viewer overlaps the owner.
    QTest::newRow("no room beside") << QRect(150, 150, 400, 100) << 8 << "right, at the edge";
    // Here 350 pixels on the left beat 50 on the right, though neither is enough.
    QTest::newRow("no room beside, more on the left")
        << QRect(350, 150, 400, 100) << 8 << "left, at the edge";
    // From the owner's top at 650 the viewer would reach about 1010, past the bottom of the
    // screen, so it has to move up.
    QTest::newRow("owner low on the screen") << QRect(10, 650, 200, 60) << 8 << "right, raised";
    QTest::newRow("larger than the screen") << QRect(10, 20, 200, 100) << 30 << "whole screen";
}

void HelpViewerTest::opensBesideItsOwnerInsideTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(int, fontPixels);
    QFETCH(QString, placed);
    QFont font = QApplication::font();
    font.setPixelSize(fontPixels);
    // Set before the viewer is created, because its size follows from the font.
    QApplication::setFont(font);
    owner_->setGeometry(owner);
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
    // The area left free by panels and docks, which may be smaller than the screen.
    const QRect free = owner_->screen()->availableGeometry();

    HelpViewer *viewer = openContents();
    QVERIFY(viewer);
    const QRect frame = viewer->frameGeometry();
    // setGeometry() placed the owner's inner area; the distances are measured between the frames
    // around both windows.
    const QRect beside = owner_->frameGeometry();
    // Half a line of the viewer's own font, rounded down: a height of 11 gives 5. The expected
    // positions below hold only while the viewer's placement uses the same distance.
    const int gap = viewer->fontMetrics().height() / 2;
    QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1, %2, %3 x %4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    if (placed == QLatin1String("right")) {
        // QRect::right() is the last column inside the rectangle, so 1 is added to reach the first
        // one outside. With a frame from 10 to 209 and a gap of 5, the viewer starts at 215.
        QCOMPARE(frame.topLeft(), QPoint(beside.right() + 1 + gap, beside.top()));
    } else if (placed == QLatin1String("left")) {
        // The same count mirrored: with the owner's frame at 560 and a gap of 5 the viewer ends at
        // 554, leaving columns 555 to 559 free.
        QCOMPARE(frame.right(), beside.left() - 1 - gap);
        QCOMPARE(frame.top(), beside.top());
    } else if (placed == QLatin1String("right, at the edge")) {
        // Flush with the screen's edge; no gap to the owner is expected, since the two overlap.
        QCOMPARE(frame.right(), free.right());
        QCOMPARE(frame.top(), beside.top());
    } else if (placed == QLatin1String("left, at the edge")) {
        QCOMPARE(frame.left(), free.left());
        QCOMPARE(frame.top(), beside.top());
    } else if (placed == QLatin1String("right, raised")) {
        QCOMPARE(frame.left(), beside.right() + 1 + gap);
        // Only the height gives way: the viewer keeps its place beside the owner and rests on the
        // bottom edge.
        QCOMPARE(frame.bottom(), free.bottom());
    } else {
        // The viewer is cut down to exactly the free area, frame included.
        QCOMPARE(frame, free);
    }
}

// Supplies main() with a QApplication, which the widgets, fonts and screens used here need. The
// .moc file is included after it because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
