// The help pages: built in as they are written, linked from the contents and to each other, shown
// whole, and quoting what the program really writes and shows.

#include "core/Color.h"
#include "core/ColorText.h"
#include "core/Contrast.h"
#include "core/CssColor.h"
#include "core/Readable.h"
#include "HelpFixture.h"
#include "MainWindowFixture.h"
#include "ui/help/HelpContents.h"
#include "ui/help/HelpViewer.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QTextFrame>
#include <QTextTable>

using namespace velumo;

class HelpPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInHelpIsTheSourceFolder();
    void everyPageIsLinkedFromContentsAndRefersOnlyInside();
    void everyLinkOfEveryPageOpensItsPage();
    void everyPageRendersWithoutNestedTables();
    void everyPageFitsTheViewersWidth_data();
    void everyPageFitsTheViewersWidth();
    void generatingPageShowsWhatTheProgramWrites();
    void pagesQuoteTheProgramsTexts();
    void keyboardPageNamesTheMenuTitles();
    void contrastExampleIsWhatTheProgramMeasures();
    void readableExampleIsWhatTheProgramSuggests();
};

namespace
{

// The files of a folder and its subfolders, by their paths inside it.
QStringList filesUnder(const QString &dir)
{
    QStringList files;
    for (QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every URL a page refers to: its links, style sheets and images.
QStringList references(const QString &html)
{
    QStringList result = links(html);
    static const QRegularExpression other(
        QStringLiteral("<(?:link|img)\\s[^>]*(?:href|src)=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = other.globalMatch(html); it.hasNext();)
        result << it.next().captured(1);
    return result;
}

bool holdsTable(const QTextFrame *frame)
{
    for (const QTextFrame *child : frame->childFrames())
        if (qobject_cast<const QTextTable *>(child) || holdsTable(child))
            return true;
    return false;
}

// Whether a table of the document holds another table.
bool hasNestedTables(const QTextFrame *frame)
{
    for (const QTextFrame *child : frame->childFrames()) {
        if (qobject_cast<const QTextTable *>(child) ? holdsTable(child) : hasNestedTables(child))
            return true;
    }
    return false;
}

} // namespace

void HelpPagesTest::initTestCase()
{
    // The program's fonts, which the pages and the viewer's size follow.
    setUpProgram();
}

void HelpPagesTest::builtInHelpIsTheSourceFolder()
{
    const QStringList sources = filesUnder(helpSourceDir);
    QVERIFY(sources.contains(QStringLiteral("contents.html")));
    QVERIFY(sources.contains(QStringLiteral("help.css")));
    QCOMPARE(filesUnder(helpResourceDir), sources);
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString &file : sources) {
        const QByteArray source = bytes(helpSourceDir + QLatin1Char('/') + file);
        QVERIFY2(!source.isEmpty(), qPrintable(file));
        QVERIFY2(bytes(helpResourceDir + QLatin1Char('/') + file) == source, qPrintable(file));
    }
    QCOMPARE(QUrl(builtInHelpFile()), helpPageUrl(QStringLiteral("contents.html")));
}

void HelpPagesTest::everyPageIsLinkedFromContentsAndRefersOnlyInside()
{
    QStringList topics = helpPages();
    topics.removeAll(QStringLiteral("contents.html"));
    QVERIFY(topics.size() >= 5);
    const QString contents = helpPage(QStringLiteral("contents.html"));
    QVERIFY(!contents.isEmpty());
    const QStringList hrefs = links(contents);
    const QSet<QString> linked(hrefs.cbegin(), hrefs.cend());
    for (const QString &topic : topics)
        QVERIFY2(linked.contains(topic), qPrintable(topic + " is not on the contents page"));

    for (const QString &page : helpPages()) {
        const QString html = helpPage(page);
        QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(html.contains(QStringLiteral("<title>Velumo Help: ")), qPrintable(page));
        for (const QString &href : references(html)) {
            const QString target = href.section(QLatin1Char('#'), 0, 0);
            QVERIFY2(!href.contains(QLatin1Char(':')), qPrintable(page + ": " + href));
            const QString resource = helpResourceDir + QLatin1Char('/') + target;
            QVERIFY2(target.isEmpty() || QFileInfo(resource).isFile(),
                     qPrintable(page + ": " + href));
            if (target.endsWith(QLatin1String(".png")) || target.endsWith(QLatin1String(".svg")))
                QVERIFY2(!QImage(resource).isNull(), qPrintable(page + ": " + href));
        }
    }
}

// Each link clicked in the viewer shows its page, so none is refused or missing.
void HelpPagesTest::everyLinkOfEveryPageOpensItsPage()
{
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    int clicked = 0;
    for (const QString &page : helpPages()) {
        const QUrl url = helpPageUrl(page);
        // Each anchor's position, found on the page as shown.
        QList<std::pair<int, QString>> anchors;
        browser->setSource(url);
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().isAnchor() &&
                    !fragment.charFormat().anchorHref().isEmpty())
                    anchors.append({fragment.position() + fragment.length() / 2,
                                    fragment.charFormat().anchorHref()});
            }
        }
        QVERIFY2(!anchors.isEmpty(), qPrintable(page));
        for (const auto &[position, href] : anchors) {
            browser->setSource(url);
            clickAt(browser, position);
            const QString where = page + ": " + href;
            QCOMPARE(browser->source(), url.resolved(QUrl(href)));
            QVERIFY2(viewer->note().isEmpty(), qPrintable(where + ": " + viewer->note()));
            QVERIFY2(viewer->windowTitle().startsWith(QStringLiteral("Velumo Help: ")),
                     qPrintable(where));
            ++clicked;
        }
    }
    QVERIFY(clicked >= helpPages().size());
}

void HelpPagesTest::everyPageRendersWithoutNestedTables()
{
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    for (const QString &page : helpPages()) {
        browser->setSource(helpPageUrl(page));
        QTextDocument *shown = browser->document();
        QVERIFY2(shown->toPlainText().size() > 100, qPrintable(page));
        QVERIFY2(!shown->toPlainText().contains(QStringLiteral("<p>")), qPrintable(page));
        QCOMPARE(viewer->windowTitle(), helpPage(page)
                                            .section(QStringLiteral("<title>"), 1, 1)
                                            .section(QStringLiteral("</title>"), 0, 0));
        // Its style sheet is applied: the main heading takes its color.
        QTextBlock heading = shown->begin();
        while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
            heading = heading.next();
        QVERIFY2(heading.isValid(), qPrintable(page));
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(),
                 QColor(0x7a, 0x1f, 0x1f));
        QVERIFY2(!hasNestedTables(shown->rootFrame()), qPrintable(page));
        QVERIFY(!browser->grab().isNull());
    }
}

void HelpPagesTest::everyPageFitsTheViewersWidth_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : helpPages())
        QTest::newRow(qPrintable(page)) << page;
}

// At the viewer's own size nothing needs a horizontal scroll bar: long code wraps.
void HelpPagesTest::everyPageFitsTheViewersWidth()
{
    QFETCH(QString, page);
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    browser->setSource(helpPageUrl(page));
    QCoreApplication::processEvents();
    QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
}

// The help quotes what the program writes; it must stay what the program really writes.
void HelpPagesTest::generatingPageShowsWhatTheProgramWrites()
{
    QTextDocument page;
    page.setHtml(helpPage(QStringLiteral("generating.html")));
    const QString shown = page.toPlainText();
    auto quoted = [&](const std::string &code) {
        return shown.contains(QString::fromStdString(code));
    };

    for (GenerationMode mode : {GenerationMode::Simple, GenerationMode::Body}) {
        const auto code = *generateCode(mode, 0, "0", "0", "0", StartSampleColors);
        QVERIFY2(quoted(std::get<std::string>(code)), std::get<std::string>(code).c_str());
    }
    const auto set = std::get<CodeLines>(
        *generateCode(GenerationMode::Css, 0, "0", "0", "0", StartSampleColors));
    for (const std::string &line : set)
        QVERIFY2(quoted(line), line.c_str());
    for (int index = 1; index < int(CssListEntries.size()); ++index) {
        const auto code = std::get<std::string>(
            *generateCode(GenerationMode::Css, index, "0", "0", "0", StartSampleColors));
        QVERIFY2(quoted(code), code.c_str());
    }
    const auto orange = std::get<std::string>(
        *generateCode(GenerationMode::Simple, 0, "255", "128", "64", StartSampleColors));
    QVERIFY2(quoted(orange), orange.c_str());
    for (const auto &named : NamedColors) {
        const std::string digits = "#" + hexAtLeastTwoDigits(named.value & 0xFF) +
                                   hexAtLeastTwoDigits((named.value >> 8) & 0xFF) +
                                   hexAtLeastTwoDigits(named.value >> 16);
        const QString name = QString::fromUtf8(named.name.data(), named.name.size());
        const QRegularExpression row(
            QStringLiteral("\\b%1\\s+%2\\b").arg(name, QString::fromStdString(digits)));
        QVERIFY2(shown.contains(row), qPrintable(name));
    }
}

void HelpPagesTest::pagesQuoteTheProgramsTexts()
{
    QString all;
    for (const QString &page : helpPages()) {
        QTextDocument document;
        document.setHtml(helpPage(page));
        all += document.toPlainText();
    }
    const Converted<std::int32_t> x = strictToInt("x");
    QVERIFY2(!x, "x converted");
    QVERIFY(all.contains(QString::fromStdString(x.error().message()) + QLatin1Char('.')));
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
        QStringLiteral("F10"),
        QStringLiteral("Give Swatch Color To"),
        QStringLiteral("Simulate Color Vision"),
    };
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text));
    for (const QString &text : SampleStatusTexts)
        QVERIFY2(all.contains(text), qPrintable(text));
    for (std::string_view entry : CssListEntries)
        QVERIFY(all.contains(QLatin1Char('"') + QString::fromUtf8(entry.data(), entry.size()) +
                             QLatin1Char('"')));
}

// The keyboard page names the menu titles as the menu bar shows them, in its order.
void HelpPagesTest::keyboardPageNamesTheMenuTitles()
{
    QTextDocument page;
    page.setHtml(helpPage(QStringLiteral("keyboard.html")));
    const QString shown = page.toPlainText().simplified();
    MainWindow window(120.0);
    QStringList titles;
    for (const QAction *title : window.menuBar()->actions())
        titles << title->text();
    QCOMPARE(titles.size(), 4);
    QVERIFY(std::none_of(titles.cbegin(), titles.cend(),
                         [](const QString &t) { return t.contains(QLatin1Char('&')); }));
    const QString named =
        QStringLiteral("The menu titles %1, %2, %3 and %4 have no underlined letters")
            .arg(titles[0], titles[1], titles[2], titles[3]);
    QVERIFY2(shown.contains(named), qPrintable(named));
}

void HelpPagesTest::contrastExampleIsWhatTheProgramMeasures()
{
    QTextDocument page;
    page.setHtml(helpPage(QStringLiteral("samples.html")));
    const QString shown = page.toPlainText();
    const double ratio =
        contrastRatio(rgbOf(StartSampleColors.link), rgbOf(StartSampleColors.background));
    const auto verdict = [](bool pass) {
        return pass ? "pass" : "fail";
    };
    const QStringList lines{
        QStringLiteral("Contrast on Silver: %1")
            .arg(QString::fromStdString(contrastRatioText(ratio))),
        QStringLiteral("Normal text: AA %1, AAA %2")
            .arg(verdict(passesAA(ratio, TextSize::Normal)),
                 verdict(passesAAA(ratio, TextSize::Normal))),
        QStringLiteral("Large text: AA %1, AAA %2")
            .arg(verdict(passesAA(ratio, TextSize::Large)),
                 verdict(passesAAA(ratio, TextSize::Large))),
    };
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
}

void HelpPagesTest::readableExampleIsWhatTheProgramSuggests()
{
    QTextDocument page;
    page.setHtml(helpPage(QStringLiteral("samples.html")));
    const QString shown = page.toPlainText();
    const auto hex = [](Rgb color) {
        return QString::fromStdString(cssHex(color));
    };
    const Rgb red = rgbOf(StartSampleColors.activeLink);
    const Rgb silver = rgbOf(StartSampleColors.background);
    const std::optional<Rgb> nearest = nearestReadableColor(red, silver, {});
    QVERIFY(nearest);
    const QString ratio =
        QString::fromStdString(contrastRatioText(contrastRatio(*nearest, silver)));
    const QStringList lines{
        QStringLiteral("Nearest passing AA: %1, %2").arg(hex(*nearest), ratio),
        QStringLiteral("Active Link: %1 → %2, %3 on %4")
            .arg(hex(red), hex(*nearest), ratio, hex(silver)),
        QStringLiteral("Active Link, %1")
            .arg(QString::fromStdString(contrastRatioText(contrastRatio(red, silver)))),
        QStringLiteral("Active Link, %1").arg(ratio),
    };
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // The before and after are drawn in the colors they name.
    const QString html = helpPage(QStringLiteral("samples.html"));
    QVERIFY(html.contains(QStringLiteral("<font color=\"%1\">").arg(hex(*nearest))));

    const Rgb blue{0x33, 0x66, 0x99};
    const std::optional<Rgb> light = nearestReadableColor({0, 0, 0}, blue, {});
    QVERIFY(light);
    QVERIFY(shown.contains(QStringLiteral("the pale %1").arg(hex(*light))));
    QVERIFY(!nearestReadableColor({0, 0, 0}, {255, 0, 0}, {AaRatio, true}));
}

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
