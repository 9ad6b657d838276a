// The help viewer on the program's own help pages and on small made-up ones.

#include "ui/help/HelpViewer.h"

#include "HelpFixture.h"
#include "OpenProbe.h"
#include "ui/help/HelpContents.h"

#include <memory>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace velumo;

class HelpViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void contentsOpensViewerAtContentsPage();
    void contentsRendersAsHtmlDespiteSuffix();
    void secondContentsReusesViewerAndReturnsToContents();
    void eachOwnerHasItsOwnViewer();
    void noOwnerOpensNothing();
    void closeHelpClosesViewer();
    void unusableFileShowsMessage_data();
    void unusableFileShowsMessage();
    void fileThatAppearsLaterIsShown();
    void linksNavigateAndBackForwardWork();
    void contentsButtonAndKeysNavigate();
    void linksOutsideTheHelpAreRefused_data();
    void linksOutsideTheHelpAreRefused();
    void missingTopicGivesNote();
    void resourcesLoadOnlyFromHelpFolder();
    void nothingOutsideTheHelpIsRead_data();
    void nothingOutsideTheHelpIsRead();
    void unreadablePageShowsTheProblem_data();
    void unreadablePageShowsTheProblem();
    void pageUnreadableOnGoingBackShowsTheProblem();
    void escapeClosesViewer();

private:
    std::unique_ptr<QWidget> owner_;
    HelpViewer *openContents(const QString &file);
};

void HelpViewerTest::init()
{
    owner_ = std::make_unique<QWidget>();
    owner_->resize(200, 100);
    owner_->show();
}

void HelpViewerTest::cleanup()
{
    owner_.reset();
}

HelpViewer *HelpViewerTest::openContents(const QString &file)
{
    if (!showHelpContents(owner_.get(), file))
        return nullptr;
    HelpViewer *viewer = HelpViewer::existingFor(owner_.get());
    if (viewer && !QTest::qWaitForWindowExposed(viewer))
        return nullptr;
    return viewer;
}

void HelpViewerTest::contentsOpensViewerAtContentsPage()
{
    QVERIFY(!HelpViewer::existingFor(owner_.get()));
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->parentWidget(), owner_.get());
    QCOMPARE(viewer->browser()->source(), QUrl::fromLocalFile(QDir::cleanPath(helpFile())));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Velumo Help: Contents"));
    QVERIFY(viewer->note().isEmpty());
}

void HelpViewerTest::contentsRendersAsHtmlDespiteSuffix()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    QVERIFY2(!browser->toPlainText().contains(QStringLiteral("<h1>")), "shown as plain text");
    QVERIFY(browser->document()->find(QStringLiteral("Mixing a colour")).charFormat().isAnchor());

    // Even when nothing in its first line looks like HTML.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contents.html"));
    writeFile(file, "Velumo Help\n<p><a href=\"a.html\">first topic</a></p>\n");
    QVERIFY(openContents(file));
    QVERIFY2(!browser->toPlainText().contains(QStringLiteral("<p>")),
             qPrintable(browser->toPlainText()));
    QVERIFY(browser->document()->find(QStringLiteral("first topic")).charFormat().isAnchor());
}

void HelpViewerTest::secondContentsReusesViewerAndReturnsToContents()
{
    HelpViewer *first = openContents(helpFile());
    QVERIFY(first);
    QVERIFY(clickLink(first->browser(), QStringLiteral("Generating code")));
    QCOMPARE(pageName(first->browser()), QStringLiteral("generating.html"));
    first->hide();

    HelpViewer *second = openContents(helpFile());
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    QCOMPARE(owner_->findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(pageName(second->browser()), QStringLiteral("contents.html"));
}

void HelpViewerTest::eachOwnerHasItsOwnViewer()
{
    QWidget other;
    QVERIFY(showHelpContents(owner_.get(), helpFile()));
    QVERIFY(showHelpContents(&other, helpFile()));
    HelpViewer *mine = HelpViewer::existingFor(owner_.get());
    HelpViewer *theirs = HelpViewer::existingFor(&other);
    QVERIFY(mine && theirs);
    QVERIFY(mine != theirs);
    QCOMPARE(theirs->parentWidget(), &other);
}

void HelpViewerTest::noOwnerOpensNothing()
{
    QVERIFY(!showHelpContents(nullptr, helpFile()));
    QVERIFY(!HelpViewer::existingFor(owner_.get()));
}

void HelpViewerTest::closeHelpClosesViewer()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    closeHelp(owner_.get());
    QVERIFY(!viewer->isVisible());
    closeHelp(owner_.get()); // nothing open: still fine
    closeHelp(nullptr);
}

void HelpViewerTest::unusableFileShowsMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "The help file was not found.";
    QTest::newRow("empty path") << "none"
                                << "The help file was not found.";
    QTest::newRow("a folder") << "folder"
                              << "The help file could not be read.";
    QTest::newRow("empty file") << "empty"
                                << "The help file is empty.";
    QTest::newRow("folder path is a file") << "under a file"
                                           << "The help file could not be read.";
    QTest::newRow("dangling symlink") << "dangling"
                                      << "The help file could not be read.";
    QTest::newRow("a FIFO") << "fifo"
                            << "The help file could not be read.";
    QTest::newRow("folder without permission") << "no permission"
                                               << "The help file could not be read.";
}

void HelpViewerTest::unusableFileShowsMessage()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = dir.filePath(QStringLiteral("contents.html"));
    if (kind == QLatin1String("none"))
        file.clear();
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("contents.html")));
    else if (kind == QLatin1String("empty"))
        writeFile(file, QByteArray());
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(QStringLiteral("gone.html"), file));
    std::unique_ptr<FifoProbe> fifo;
    if (kind == QLatin1String("fifo"))
        fifo = std::make_unique<FifoProbe>(file);
    if (kind == QLatin1String("under a file")) {
        writeFile(dir.filePath(QStringLiteral("help")), "not a folder");
        file = dir.filePath(QStringLiteral("help/contents.html"));
    }
    if (kind == QLatin1String("no permission")) {
        if (geteuid() == 0)
            QSKIP("root reads a folder without permission");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        file = dir.filePath(QStringLiteral("locked/contents.html"));
        writeFile(file, "<p>locked away</p>");
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), {}));
    }

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    const QString text = viewer->browser()->toPlainText();
    QVERIFY2(text.contains(message), qPrintable(text));
    QVERIFY2(text.contains(file), qPrintable(text));
    QVERIFY(!viewer->browser()->isBackwardAvailable());
    QVERIFY(!fifo || !fifo->opened());
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void HelpViewerTest::fileThatAppearsLaterIsShown()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contents.html"));
    writeFile(file,
              "<html><head><title>First</title></head><body><p>first words</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("first words")));

    QVERIFY(QFile::remove(file));
    QVERIFY(openContents(file));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("not found")));

    writeFile(file, "<html><body><p>second words</p></body></html>");
    QVERIFY(openContents(file));
    QVERIFY2(viewer->browser()->toPlainText().contains(QStringLiteral("second words")),
             qPrintable(viewer->browser()->toPlainText()));
}

void HelpViewerTest::linksNavigateAndBackForwardWork()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("HelpBack"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("HelpForward"));
    QVERIFY(back && forward);
    QVERIFY(!back->isEnabled());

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
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("contents.html"));
    QVERIFY(browser->document()->find(QStringLiteral("Mixing a colour")).charFormat().isAnchor());
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("mixing.html"));
}

void HelpViewerTest::contentsButtonAndKeysNavigate()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();
    QVERIFY(clickLink(browser, QStringLiteral("Working with the keyboard")));
    QCOMPARE(pageName(browser), QStringLiteral("keyboard.html"));

    auto *contents = viewer->findChild<QPushButton *>(QStringLiteral("HelpContents"));
    QVERIFY(contents);
    contents->setFocus(); // the keys must work wherever the focus is in the viewer
    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(pageName(browser), QStringLiteral("contents.html"));

    QTest::keySequence(viewer, QKeySequence::Back);
    QCOMPARE(pageName(browser), QStringLiteral("keyboard.html"));
    QTest::keySequence(viewer, QKeySequence::Forward);
    QCOMPARE(pageName(browser), QStringLiteral("contents.html"));
}

void HelpViewerTest::linksOutsideTheHelpAreRefused_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("web") << "https://velumo.example.org/";
    QTest::newRow("plain web") << "http://velumo.example.org/page.html";
    QTest::newRow("mail") << "mailto:someone@velumo.example.org";
    QTest::newRow("other file") << "file:///etc/hostname";
    QTest::newRow("up and out") << "../outside.html";
    QTest::newRow("symlink out") << "link.html";
    QTest::newRow("resource") << "qrc:/velumo/velumo-32.png";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("data") << "data:text/html,<p>hi</p>";
}

void HelpViewerTest::linksOutsideTheHelpAreRefused()
{
    QFETCH(QString, href);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    const QString file = root.filePath(QStringLiteral("help/contents.html"));
    writeFile(root.filePath(QStringLiteral("outside.html")), "<p>outside</p>");
    QVERIFY(QFile::link(QStringLiteral("../outside.html"), root.filePath("help/link.html")));
    writeFile(file, QStringLiteral("<html><body><p><a href=\"%1\">away</a></p></body></html>")
                        .arg(href.toHtmlEscaped())
                        .toUtf8());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    const QUrl before = viewer->browser()->source();
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("away")));
    QCOMPARE(viewer->browser()->source(), before);
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("away")));
    QVERIFY2(viewer->note().contains(QStringLiteral("not followed")), qPrintable(viewer->note()));
    QVERIFY(!viewer->browser()->isBackwardAvailable());
}

void HelpViewerTest::missingTopicGivesNote()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contents.html"));
    writeFile(file, "<html><body><p><a href=\"gone.html\">gone</a></p>"
                    "<p><a href=\"here.html\">here</a></p></body></html>");
    writeFile(dir.filePath(QStringLiteral("here.html")),
              "<html><body><p>arrived</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("gone")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("contents.html"));
    QVERIFY2(viewer->note().contains(QStringLiteral("gone.html")), qPrintable(viewer->note()));

    // The note belongs to the page it was given on.
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("here")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("here.html"));
    QVERIFY(viewer->note().isEmpty());
}

void HelpViewerTest::resourcesLoadOnlyFromHelpFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    const QString file = root.filePath(QStringLiteral("help/contents.html"));
    writeFile(root.filePath(QStringLiteral("help/inside.css")), "p { color: red; }");
    writeFile(root.filePath(QStringLiteral("outside.css")), "p { color: blue; }");
    writeFile(file, "<html><body><p>x</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QTextBrowser *browser = viewer->browser();

    // A refusal is an empty value, not a null one: on a null value the document
    // would read the file itself.
    const int css = QTextDocument::StyleSheetResource;
    QCOMPARE(browser->loadResource(css, QUrl(QStringLiteral("inside.css"))).toByteArray(),
             QByteArray("p { color: red; }"));
    for (const QUrl &url : {QUrl(QStringLiteral("../outside.css")),
                            QUrl::fromLocalFile(root.filePath("outside.css"))}) {
        const QVariant refused = browser->loadResource(css, url);
        QVERIFY(!refused.isNull());
        QVERIFY(refused.toByteArray().isEmpty());
    }
    for (const char *url : {"https://velumo.example.org/a.png", "qrc:/velumo/velumo-32.png"}) {
        const QVariant refused =
            browser->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url)));
        QCOMPARE(refused.userType(), QMetaType::QImage);
        QCOMPARE(qvariant_cast<QImage>(refused).size(), QSize(1, 1));
    }
}

void HelpViewerTest::nothingOutsideTheHelpIsRead_data()
{
    QTest::addColumn<QString>("html");    // %ROOT% stands for the folder around the help
    QTest::addColumn<QString>("witness"); // the file that must not be opened
    QTest::newRow("image beside the folder") << "<img src=\"../outside.png\">"
                                             << "outside.png";
    QTest::newRow("image by file URL") << "<img src=\"file://%ROOT%/outside.png\">"
                                       << "outside.png";
    QTest::newRow("image by absolute path") << "<img src=\"%ROOT%/outside.png\">"
                                            << "outside.png";
    QTest::newRow("style sheet beside the folder")
        << "<link rel=\"stylesheet\" type=\"text/css\" href=\"../outside.css\">"
        << "outside.css";
    QTest::newRow("image through a symlink") << "<img src=\"link.png\">"
                                             << "outside.png";
    QTest::newRow("style sheet through a symlink")
        << "<link rel=\"stylesheet\" type=\"text/css\" href=\"link.css\">"
        << "outside.css";
    QTest::newRow("FIFO beside the folder") << "<img src=\"../pipe\">"
                                            << "pipe";
    QTest::newRow("FIFO through a symlink") << "<img src=\"pipe.png\">"
                                            << "pipe";
    QTest::newRow("FIFO inside the folder") << "<img src=\"inner.png\">"
                                            << "help/inner.png";
    QTest::newRow("device") << "<img src=\"file:///dev/zero\">"
                            << "";
}

void HelpViewerTest::nothingOutsideTheHelpIsRead()
{
    QFETCH(QString, html);
    QFETCH(QString, witness);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(root.filePath(QStringLiteral("outside.png"))));
    writeFile(root.filePath(QStringLiteral("outside.css")), "p { color: #00ff00; }");
    QVERIFY(QFile::link(QStringLiteral("../outside.png"), root.filePath("help/link.png")));
    QVERIFY(QFile::link(QStringLiteral("../outside.css"), root.filePath("help/link.css")));
    QVERIFY(QFile::link(QStringLiteral("../pipe"), root.filePath("help/pipe.png")));
    FifoProbe pipe(root.filePath(QStringLiteral("pipe")));
    FifoProbe inner(root.filePath(QStringLiteral("help/inner.png")));
    QVERIFY(pipe.isValid() && inner.isValid());
    std::unique_ptr<OpenWatch> watch;
    if (witness.endsWith(QLatin1String(".png")) || witness.endsWith(QLatin1String(".css"))) {
        if (!witness.startsWith(QLatin1String("help/"))) {
            watch = std::make_unique<OpenWatch>(root.filePath(witness));
            QVERIFY(watch->isValid());
        }
    }
    const QString file = root.filePath(QStringLiteral("help/contents.html"));
    writeFile(file, QStringLiteral("<html><head>%1</head><body><p>the page</p>%1</body></html>")
                        .arg(html.replace(QStringLiteral("%ROOT%"), root.path()))
                        .toUtf8());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    (void)viewer->browser()->grab(); // laid out and painted, images and all
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("the page")));
    if (watch)
        QVERIFY2(!watch->opened(), qPrintable(witness + " was opened"));
    QVERIFY2(!pipe.opened(), "the FIFO beside the folder was opened");
    QVERIFY2(!inner.opened(), "the FIFO inside the folder was opened");
}

void HelpViewerTest::unreadablePageShowsTheProblem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString unreadable = QStringLiteral("The help file could not be read.");
    QTest::newRow("a folder") << "folder" << unreadable;
    QTest::newRow("a FIFO") << "fifo" << unreadable;
    QTest::newRow("a dangling symlink") << "dangling" << unreadable;
    QTest::newRow("a symlink loop") << "loop" << unreadable;
    QTest::newRow("larger than 4 MB") << "large" << unreadable;
    QTest::newRow("empty") << "empty"
                           << "The help file is empty.";
}

void HelpViewerTest::unreadablePageShowsTheProblem()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contents.html"));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    writeFile(file, "<html><body><p><a href=\"page.html\">the page</a></p></body></html>");
    std::unique_ptr<FifoProbe> fifo;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("page.html")));
    else if (kind == QLatin1String("fifo"))
        fifo = std::make_unique<FifoProbe>(page);
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(QStringLiteral("gone.html"), page));
    else if (kind == QLatin1String("loop"))
        QVERIFY(QFile::link(QStringLiteral("page.html"), page));
    else if (kind == QLatin1String("large"))
        writeFile(page, "<p>" + QByteArray(qsizetype{4} * 1024 * 1024, 'x') + "</p>");
    else
        writeFile(page, QByteArray());

    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("the page")));
    const QString text = viewer->browser()->toPlainText();
    QVERIFY2(text.contains(message), qPrintable(text));
    QVERIFY2(text.contains(page), qPrintable(text));
    QVERIFY(!fifo || !fifo->opened());
}

void HelpViewerTest::pageUnreadableOnGoingBackShowsTheProblem()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("contents.html"));
    writeFile(file, "<html><body><p><a href=\"next.html\">next</a></p></body></html>");
    writeFile(dir.filePath(QStringLiteral("next.html")),
              "<html><body><p>arrived</p></body></html>");
    HelpViewer *viewer = openContents(file);
    QVERIFY(viewer);
    QVERIFY(clickLink(viewer->browser(), QStringLiteral("next")));
    QCOMPARE(pageName(viewer->browser()), QStringLiteral("next.html"));

    QVERIFY(QFile::remove(file));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("contents.html")));
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("HelpBack")), Qt::LeftButton);
    QTRY_VERIFY2(viewer->browser()->toPlainText().contains(
                     QStringLiteral("The help file could not be read.")),
                 qPrintable(viewer->browser()->toPlainText()));
    QVERIFY(viewer->browser()->toPlainText().contains(file));
}

void HelpViewerTest::escapeClosesViewer()
{
    HelpViewer *viewer = openContents(helpFile());
    QVERIFY(viewer);
    QTest::keyClick(viewer->browser(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(HelpViewer::existingFor(owner_.get()), viewer); // kept for the next time
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
