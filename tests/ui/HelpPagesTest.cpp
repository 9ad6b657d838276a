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

// Checks the built-in help pages of each language against their source folder and against what the
// program itself computes and shows. The tests read a page's HTML from the resources, lay it out
// in a bare QTextDocument to get its text, or open it in a HelpViewer and click through it.
// quotedTexts() supplies the wording expected in the row's language, and the tests fill its
// templates with ratios and colors computed on the spot, so an example that no longer agrees with
// the program fails. initTestCase() has to run first, because the layout depends on the fonts it
// sets.
class HelpPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInHelpIsTheSourceFolder();
    // QTest pairs a slot with the one of the same name plus _data and runs it once per row, so a
    // language added to helpLanguages is tested here without further changes.
    void everyPageIsLinkedFromContentsAndRefersOnlyInside_data() { addLanguageRows(); }
    void everyPageIsLinkedFromContentsAndRefersOnlyInside();
    void everyLinkOfEveryPageOpensItsPage_data() { addLanguageRows(); }
    void everyLinkOfEveryPageOpensItsPage();
    void everyPageRendersWithoutNestedTables_data() { addLanguageRows(); }
    void everyPageRendersWithoutNestedTables();
    // Has rows of its own, one per language and page, instead of one per language.
    void everyPageFitsTheViewersWidth_data();
    void everyPageFitsTheViewersWidth();
    void generatingPageShowsWhatTheProgramWrites_data() { addLanguageRows(); }
    void generatingPageShowsWhatTheProgramWrites();
    void pagesQuoteTheProgramsTexts_data() { addLanguageRows(); }
    void pagesQuoteTheProgramsTexts();
    void keyboardPageNamesTheMenuTitles_data() { addLanguageRows(); }
    void keyboardPageNamesTheMenuTitles();
    void contrastExampleIsWhatTheProgramMeasures_data() { addLanguageRows(); }
    void contrastExampleIsWhatTheProgramMeasures();
    void readableExampleIsWhatTheProgramSuggests_data() { addLanguageRows(); }
    void readableExampleIsWhatTheProgramSuggests();
};

namespace
{

// The files of a folder and its subfolders, by their paths inside it.
QStringList filesUnder(const QString &dir)
{
    QStringList files;
    // Paths are made relative to the folder so that the disk tree and the resource tree give the
    // same names, such as "de/contents.html" for both.
    for (QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(dir).relativeFilePath(it.next());
    // QDirIterator promises no order, and the two listings are compared as lists.
    files.sort();
    return files;
}

// Every URL a page refers to: its links, style sheets and images.
QStringList references(const QString &html)
{
    // The anchors come first and the other references after them, so the result is not in page
    // order, and repeated URLs stay in it.
    QStringList result = links(html);
    // The [^>]* keeps a match within one tag. Only values in double quotes are found, as in
    // links().
    static const QRegularExpression other(
        QStringLiteral("<(?:link|img)\\s[^>]*(?:href|src)=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = other.globalMatch(html); it.hasNext();)
        result << it.next().captured(1);
    return result;
}

// Looks at any depth below the frame, through plain frames too, but does not count the frame
// itself, so a table passed in is not taken for its own inner table.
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
        // A table is searched for another table below it; a plain frame is searched for a table
        // that has one. When holdsTable() finds nothing under a table, there is no table left
        // below it, so that branch needs no further descent.
        if (qobject_cast<const QTextTable *>(child) ? holdsTable(child) : hasNestedTables(child))
            return true;
    }
    return false;
}

// What a language's pages quote of the program's texts, in the words the program shows in that
// language. English quotes the program's own texts; where the program has them at hand, the
// English row takes them from it.
struct QuotedTexts {
    // Looked for right after <title> in the raw HTML and at the start of the viewer's window
    // title. The French one has a no-break space before its colon, which the HTML must hold as the
    // character itself, not as an entity.
    QString titlePrefix;
    // The quotes carry any inner spacing of their language: the French pair includes the no-break
    // spaces, so the quoted text is joined to them directly.
    QString openQuote;
    QString closeQuote;
    QStringList options;
    QString completeCssSet;
    // These differ by language: German has Alt+E and Alt+F where the other three have Alt+G and
    // Alt+S.
    QStringList keys;
    QStringList captions;
    QStringList statusTexts;
    QString notAnInteger; // of the field text "x"
    // Left empty for English; keyboardPageNamesTheMenuTitles() then reads the titles from a real
    // window.
    QStringList menuTitles;
    // %1 to %4 take the titles in menu bar order.
    QString menuTitlesSentence;
    QString contrastOn;
    // In this and largeText, %1 is the AA verdict and %2 the AAA verdict, each filled with pass or
    // fail below.
    QString normalText;
    QString largeText;
    QString pass;
    QString fail;
    // %1 is the suggested color and %2 its ratio.
    QString nearestPassing;
    // %1 is the sample's name, %2 its old color, %3 the new color, %4 the new ratio and %5 the
    // background. A translation may move the markers but has to keep their numbers.
    QString madeReadable;
    QString activeLink;
    QString pale;
};

// Returns a reference to a function-local static, so callers can keep it for as long as the
// program runs. The four sets are built on the first call, whichever language is asked for.
const QuotedTexts &quotedTexts(const QString &language)
{
    // The values are matched to the fields by position. Most fields are QStrings, so two swapped
    // lines would still compile and only show up as failing tests; a new field needs its value at
    // the same place in all four sets.
    static const QuotedTexts english{
        QStringLiteral("Velumo Help: "),
        QStringLiteral("\""),
        QStringLiteral("\""),
        {QStringLiteral("Simply generare color"), QStringLiteral("Code for <BODY> tag"),
         QStringLiteral("Code for CSS")},
        QStringLiteral("complete CSS set"),
        {QStringLiteral("Alt+G"), QStringLiteral("Alt+S"), QStringLiteral("Alt+B"),
         QStringLiteral("Alt+C")},
        {QStringLiteral("Give Swatch Color To"), QStringLiteral("Simulate Color Vision")},
        {std::cbegin(SampleStatusTexts), std::cend(SampleStatusTexts)},
        QString::fromStdString(strictToInt("x").error().message()) + QLatin1Char('.'),
        {}, // the window's own
        QStringLiteral("The menu titles %1, %2, %3 and %4 have no underlined letters"),
        QStringLiteral("Contrast on Silver: %1"),
        QStringLiteral("Normal text: AA %1, AAA %2"),
        QStringLiteral("Large text: AA %1, AAA %2"),
        QStringLiteral("pass"),
        QStringLiteral("fail"),
        QStringLiteral("Nearest passing AA: %1, %2"),
        QStringLiteral("%1: %2 → %3, %4 on %5"),
        QStringLiteral("Active Link"),
        QStringLiteral("the pale %1"),
    };
    // The closing quote is the character that opens a quotation in English, as German typography
    // has it; the English closing quote would not match the pages.
    static const QuotedTexts german{
        QStringLiteral("Velumo-Hilfe: "),
        QStringLiteral("„"),
        QStringLiteral("“"),
        {QStringLiteral("Nur die Farbe erzeugen"), QStringLiteral("Code für <BODY>-Tag"),
         QStringLiteral("Code für CSS")},
        QStringLiteral("vollständiger CSS-Satz"),
        {QStringLiteral("Alt+E"), QStringLiteral("Alt+F"), QStringLiteral("Alt+B"),
         QStringLiteral("Alt+C")},
        {QStringLiteral("Farbfeldfarbe übertragen auf"), QStringLiteral("Farbsehen simulieren")},
        {QStringLiteral("Ändert die Eigenschaft „BGCOLOR“ oder „background-color“"),
         QStringLiteral("Ändert die Farbe des einfachen Textes („TEXT“ oder „color“)"),
         QStringLiteral("Ändert die Farbeigenschaft „LINK“ oder „A:LINK“"),
         QStringLiteral("Ändert die Farbeigenschaft „VLINK“ oder „A:VISITED“"),
         QStringLiteral("Ändert die Farbeigenschaft „ALINK“ oder „A:ACTIVE“"),
         QStringLiteral("Ändert die Farbeigenschaft „A:HOVER“")},
        QStringLiteral("'x' ist kein gültiger Ganzzahlwert."),
        {QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Ansicht"),
         QStringLiteral("Hilfe")},
        QStringLiteral("Die Menütitel %1, %2, %3 und %4 haben keine unterstrichenen Buchstaben"),
        QStringLiteral("Kontrast auf Silver: %1"),
        QStringLiteral("Normaler Text: AA %1, AAA %2"),
        QStringLiteral("Großer Text: AA %1, AAA %2"),
        QStringLiteral("bestanden"),
        QStringLiteral("nicht bestanden"),
        QStringLiteral("Nächste Farbe, die AA besteht: %1, %2"),
        QStringLiteral("%1: %2 → %3, %4 auf %5"),
        QStringLiteral("Aktiver Link"),
        QStringLiteral("zum blassen %1"),
    };
    static const QuotedTexts french{
        QStringLiteral("Aide de Velumo\u00a0: "),
        QStringLiteral("«\u00a0"),
        QStringLiteral("\u00a0»"),
        {QStringLiteral("Générer la couleur seule"), QStringLiteral("Code pour la balise <BODY>"),
         QStringLiteral("Code pour CSS")},
        QStringLiteral("ensemble CSS complet"),
        {QStringLiteral("Alt+G"), QStringLiteral("Alt+S"), QStringLiteral("Alt+B"),
         QStringLiteral("Alt+C")},
        {QStringLiteral("Appliquer la couleur de l'échantillon à"),
         QStringLiteral("Simuler la vision des couleurs")},
        {QStringLiteral(
             "Modifie la propriété «\u00a0BGCOLOR\u00a0» ou «\u00a0background-color\u00a0»"),
         QStringLiteral(
             "Modifie la couleur du texte simple («\u00a0TEXT\u00a0» ou «\u00a0color\u00a0»)"),
         QStringLiteral(
             "Modifie la propriété de couleur «\u00a0LINK\u00a0» ou «\u00a0A:LINK\u00a0»"),
         QStringLiteral(
             "Modifie la propriété de couleur «\u00a0VLINK\u00a0» ou «\u00a0A:VISITED\u00a0»"),
         QStringLiteral(
             "Modifie la propriété de couleur «\u00a0ALINK\u00a0» ou «\u00a0A:ACTIVE\u00a0»"),
         QStringLiteral("Modifie la propriété de couleur «\u00a0A:HOVER\u00a0»")},
        QStringLiteral("'x' n'est pas une valeur entière valide."),
        {QStringLiteral("Fichier"), QStringLiteral("Édition"), QStringLiteral("Affichage"),
         QStringLiteral("Aide")},
        QStringLiteral("Les titres de menu %1, %2, %3 et %4 n'ont pas de lettre soulignée"),
        QStringLiteral("Contraste sur Silver\u00a0: %1"),
        QStringLiteral("Texte normal\u00a0: AA %1, AAA %2"),
        QStringLiteral("Grand texte\u00a0: AA %1, AAA %2"),
        QStringLiteral("réussi"),
        QStringLiteral("échoué"),
        QStringLiteral("Couleur la plus proche réussissant AA\u00a0: %1, %2"),
        QStringLiteral("%1\u00a0: %2 → %3, %4 sur %5"),
        QStringLiteral("Lien actif"),
        QStringLiteral("le pâle %1"),
    };
    // Spanish uses the same guillemets as French but without spaces inside them.
    static const QuotedTexts spanish{
        QStringLiteral("Ayuda de Velumo: "),
        QStringLiteral("«"),
        QStringLiteral("»"),
        {QStringLiteral("Solo generar el color"), QStringLiteral("Código para <BODY>"),
         QStringLiteral("Código para CSS")},
        QStringLiteral("conjunto CSS completo"),
        {QStringLiteral("Alt+G"), QStringLiteral("Alt+S"), QStringLiteral("Alt+B"),
         QStringLiteral("Alt+C")},
        {QStringLiteral("Aplicar el color de la muestra a"),
         QStringLiteral("Simular visión del color")},
        {QStringLiteral("Cambia la propiedad «BGCOLOR» o «background-color»"),
         QStringLiteral("Cambia el color del texto normal («TEXT» o «color»)"),
         QStringLiteral("Cambia la propiedad de color «LINK» o «A:LINK»"),
         QStringLiteral("Cambia la propiedad de color «VLINK» o «A:VISITED»"),
         QStringLiteral("Cambia la propiedad de color «ALINK» o «A:ACTIVE»"),
         QStringLiteral("Cambia la propiedad de color «A:HOVER»")},
        QStringLiteral("'x' no es un valor entero válido."),
        {QStringLiteral("Archivo"), QStringLiteral("Editar"), QStringLiteral("Ver"),
         QStringLiteral("Ayuda")},
        QStringLiteral("Los títulos de menú %1, %2, %3 y %4 no tienen letras subrayadas"),
        QStringLiteral("Contraste sobre Silver: %1"),
        QStringLiteral("Texto normal: AA %1, AAA %2"),
        QStringLiteral("Texto grande: AA %1, AAA %2"),
        QStringLiteral("superado"),
        QStringLiteral("no superado"),
        QStringLiteral("Color más cercano que supera AA: %1, %2"),
        QStringLiteral("%1: %2 → %3, %4 sobre %5"),
        QStringLiteral("Enlace activo"),
        QStringLiteral("el pálido %1"),
    };
    if (language == QLatin1String("de"))
        return german;
    if (language == QLatin1String("fr"))
        return french;
    if (language == QLatin1String("es"))
        return spanish;
    // The empty string ends up here, and so does any language without a branch above: a new help
    // language needs its own set, or its pages are compared with the English words.
    return english;
}

// A contrast ratio as the program writes it, with the language's decimal separator.
QString ratioText(double ratio, const QString &language)
{
    // English is the empty string among the help languages, which is no locale name, so it is
    // spelled out. A ratio of 4.5 then keeps its point in English and becomes 4,5 in German.
    const QLocale locale(language.isEmpty() ? QStringLiteral("en") : language);
    return QString::fromStdString(contrastRatioText(ratio))
        .replace(QLatin1Char('.'), locale.decimalPoint());
}

// A page of a language as the viewer shows it, as plain text. Its no-break spaces stay, for the
// French texts have them where the program writes them.
QString shownPage(const QString &page, const QString &language)
{
    // A page that cannot be read comes back from helpPage() as an empty string, so the result is
    // empty and the callers' searches fail.
    QTextDocument document;
    document.setHtml(helpPage(page, language));
    // toPlainText() would turn no-break spaces into ordinary ones. toRawText() keeps them, but it
    // also leaves Qt's Unicode paragraph and line separators in the text, so these are turned into
    // newlines here.
    return document.toRawText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
}

// Whether a file of the help is there for a language's set: its own, or the shared English one.
bool inHelpFor(const QString &language, const QString &file)
{
    // A translated page names "help.css" as if it lay beside it, while the file exists once, in
    // the top folder; the second check accepts that. For English both checks look at the same
    // path. isFile() keeps a language folder from counting as a file.
    return QFileInfo(helpResourceDir + QLatin1Char('/') + helpFolder(language) + file).isFile() ||
           QFileInfo(helpResourceDir + QLatin1Char('/') + file).isFile();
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
    // Two empty listings would compare equal, so two known files first prove that the source
    // folder was really found.
    QVERIFY(sources.contains(QStringLiteral("contents.html")));
    QVERIFY(sources.contains(QStringLiteral("help.css")));
    // Comparing whole lists catches a file that was never built in as well as one built in without
    // a source.
    QCOMPARE(filesUnder(helpResourceDir), sources);
    // Reads raw bytes, unlike the fixture's readAll(), which decodes UTF-8 and would alter
    // pictures. A file that cannot be opened gives an empty array.
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString &file : sources) {
        const QByteArray source = bytes(helpSourceDir + QLatin1Char('/') + file);
        // Without this check, two files that both failed to open would count as equal.
        QVERIFY2(!source.isEmpty(), qPrintable(file));
        QVERIFY2(bytes(helpResourceDir + QLatin1Char('/') + file) == source, qPrintable(file));
    }
    QCOMPARE(QUrl(builtInHelpFile()), helpPageUrl(QStringLiteral("contents.html")));
}

void HelpPagesTest::everyPageIsLinkedFromContentsAndRefersOnlyInside()
{
    QFETCH(QString, language);
    const QuotedTexts &quoted = quotedTexts(language);
    QStringList topics = helpPages(language);
    // The contents page need not link to itself.
    topics.removeAll(QStringLiteral("contents.html"));
    // Keeps the loop below from passing on an empty or nearly empty set.
    QVERIFY(topics.size() >= 5);
    const QString contents = helpPage(QStringLiteral("contents.html"), language);
    QVERIFY(!contents.isEmpty());
    // Kept in a variable because the set's two iterators must come from the same list.
    const QStringList hrefs = links(contents);
    const QSet<QString> linked(hrefs.cbegin(), hrefs.cend());
    // The href has to be the bare file name: a topic linked only as "samples.html#part" would not
    // count as linked.
    for (const QString &topic : topics)
        QVERIFY2(linked.contains(topic), qPrintable(topic + " is not on the contents page"));

    for (const QString &page : helpPages(language)) {
        const QString html = helpPage(page, language);
        QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(html.contains(QStringLiteral("<title>") + quoted.titlePrefix), qPrintable(page));
        for (const QString &href : references(html)) {
            // Cuts the fragment off: "samples.html#part" gives "samples.html", and "#part" gives
            // an empty target, meaning the page itself, which is accepted below.
            const QString target = href.section(QLatin1Char('#'), 0, 0);
            // A colon would mean a URL with a scheme, leading out of the built-in help.
            QVERIFY2(!href.contains(QLatin1Char(':')), qPrintable(page + ": " + href));
            // A page refers only to files beside it, so its links stay in its language's set.
            QVERIFY2(!target.contains(QLatin1Char('/')), qPrintable(page + ": " + href));
            QVERIFY2(target.isEmpty() || inHelpFor(language, target),
                     qPrintable(page + ": " + href));
            // A picture can be present and still not decode, in which case QImage is null. It is
            // loaded from the top folder for every language, so a picture kept only in a
            // language's own folder fails here.
            if (target.endsWith(QLatin1String(".png")) || target.endsWith(QLatin1String(".svg")))
                QVERIFY2(!QImage(helpResourceDir + QLatin1Char('/') + target).isNull(),
                         qPrintable(page + ": " + href));
        }
    }
}

// Each link clicked in the viewer shows its page, so none is refused or missing.
void HelpPagesTest::everyLinkOfEveryPageOpensItsPage()
{
    QFETCH(QString, language);
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    // The clicks below are aimed at places in the laid-out viewport, so the window has to be on
    // screen first.
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    int clicked = 0;
    for (const QString &page : helpPages(language)) {
        const QUrl url = helpPageUrl(page, language);
        // Each anchor's position, found on the page as shown.
        QList<std::pair<int, QString>> anchors;
        browser->setSource(url);
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // An element with only a name or id is an anchor too, but has no href to follow.
                // The position taken is the middle of the fragment, away from the link's edges. A
                // link whose formatting changes midway consists of several fragments, and each is
                // clicked.
                if (fragment.charFormat().isAnchor() &&
                    !fragment.charFormat().anchorHref().isEmpty())
                    anchors.append({fragment.position() + fragment.length() / 2,
                                    fragment.charFormat().anchorHref()});
            }
        }
        QVERIFY2(!anchors.isEmpty(), qPrintable(page));
        for (const auto &[position, href] : anchors) {
            // The previous click has left the page, and the positions are valid only in this
            // page's document.
            browser->setSource(url);
            clickAt(browser, position);
            const QString where = page + ": " + href;
            // Resolving against the page's URL keeps the language: "samples.html" on a page under
            // de/ must open de/samples.html, and "#part" must stay on the same page with the
            // fragment added.
            QCOMPARE(browser->source(), url.resolved(QUrl(href)));
            QVERIFY2(viewer->note().isEmpty(), qPrintable(where + ": " + viewer->note()));
            QVERIFY2(viewer->windowTitle().startsWith(quotedTexts(language).titlePrefix),
                     qPrintable(where));
            ++clicked;
        }
    }
    QVERIFY(clicked >= helpPages(language).size());
}

void HelpPagesTest::everyPageRendersWithoutNestedTables()
{
    QFETCH(QString, language);
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    for (const QString &page : helpPages(language)) {
        browser->setSource(helpPageUrl(page, language));
        QTextDocument *shown = browser->document();
        // A blank page or a short message in place of the page fails here.
        QVERIFY2(shown->toPlainText().size() > 100, qPrintable(page));
        // A visible "<p>" would mean that the HTML was shown as plain text.
        QVERIFY2(!shown->toPlainText().contains(QStringLiteral("<p>")), qPrintable(page));
        // The expected title is cut from the raw HTML, between the first <title> and </title>, so
        // the window title must match it to the letter, with nothing added.
        QCOMPARE(viewer->windowTitle(), helpPage(page, language)
                                            .section(QStringLiteral("<title>"), 1, 1)
                                            .section(QStringLiteral("</title>"), 0, 0));
        // Its style sheet is applied: the main heading takes its color.
        QTextBlock heading = shown->begin();
        // Stops at the first h1. Without one the loop runs off the end and leaves an invalid
        // block, which the next check reports before the block is used.
        while (heading.isValid() && heading.blockFormat().headingLevel() != 1)
            heading = heading.next();
        QVERIFY2(heading.isValid(), qPrintable(page));
        // The color is written out a second time here, so changing the main heading's color in the
        // style sheet means changing it here as well.
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(),
                 QColor(0x7a, 0x1f, 0x1f));
        QVERIFY2(!hasNestedTables(shown->rootFrame()), qPrintable(page));
        // Grabbing paints the widget, so each page is also drawn and not just loaded.
        QVERIFY(!browser->grab().isNull());
    }
}

void HelpPagesTest::everyPageFitsTheViewersWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const QString &language : helpLanguages) {
        // With a row per page, such as "de/contents.html", a page that is too wide is reported by
        // name and the others are still checked.
        for (const QString &page : helpPages(language))
            QTest::addRow("%s", qPrintable(helpFolder(language) + page)) << language << page;
    }
}

// At the viewer's own size nothing needs a horizontal scroll bar: long code wraps.
void HelpPagesTest::everyPageFitsTheViewersWidth()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    // Each row gets a new owner and with it a new viewer, so the width measured is the one the
    // viewer opens with.
    QWidget owner;
    owner.show();
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->browser();
    browser->setSource(helpPageUrl(page, language));
    // Lets pending resize and layout events run, so the scroll bar's range belongs to the page
    // just set.
    QCoreApplication::processEvents();
    // A maximum of 0 means the content is no wider than the viewport.
    QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
}

// The help quotes what the program writes; it must stay what the program really writes, in
// every language, for generated code is never translated.
void HelpPagesTest::generatingPageShowsWhatTheProgramWrites()
{
    QFETCH(QString, language);
    QTextDocument page;
    page.setHtml(helpPage(QStringLiteral("generating.html"), language));
    // toPlainText() turns no-break spaces into ordinary ones, so code that a page holds together
    // with them still matches the generated code.
    const QString shown = page.toPlainText();
    auto quoted = [&](const std::string &code) {
        return shown.contains(QString::fromStdString(code));
    };

    for (GenerationMode mode : {GenerationMode::Simple, GenerationMode::Body}) {
        // The result is dereferenced unchecked, which needs inputs that generateCode() accepts.
        // For these two modes it holds a single string.
        const auto code = *generateCode(mode, 0, "0", "0", "0", StartSampleColors);
        QVERIFY2(quoted(std::get<std::string>(code)), std::get<std::string>(code).c_str());
    }
    // In CSS mode, index 0 gives the complete set as a list of lines, while the later indexes give
    // one string each; std::get throws if the wrong kind is asked for.
    const auto set = std::get<CodeLines>(
        *generateCode(GenerationMode::Css, 0, "0", "0", "0", StartSampleColors));
    // Lines are looked up one at a time, so the page's own line breaks and indentation between
    // them do not matter.
    for (const std::string &line : set)
        QVERIFY2(quoted(line), line.c_str());
    // Starts at 1 because entry 0, the complete set, has been checked above.
    for (int index = 1; index < int(CssListEntries.size()); ++index) {
        const auto code = std::get<std::string>(
            *generateCode(GenerationMode::Css, index, "0", "0", "0", StartSampleColors));
        QVERIFY2(quoted(code), code.c_str());
    }
    // The calls above pass 0 for all three components; here they differ, so a mix-up of their
    // order on the page would be noticed.
    const auto orange = std::get<std::string>(
        *generateCode(GenerationMode::Simple, 0, "255", "128", "64", StartSampleColors));
    QVERIFY2(quoted(orange), orange.c_str());
    for (const auto &named : NamedColors) {
        // The value holds red in its lowest byte and blue in its highest, the reverse of the
        // written order: 0x4080FF is written with the bytes FF, 80, 40. The last shift has no
        // mask, so it relies on nothing being set above 24 bits.
        const std::string digits = "#" + hexAtLeastTwoDigits(named.value & 0xFF) +
                                   hexAtLeastTwoDigits((named.value >> 8) & 0xFF) +
                                   hexAtLeastTwoDigits(named.value >> 16);
        const QString name = QString::fromUtf8(named.name.data(), named.name.size());
        // The \s+ also spans the line break that plain text puts between two table cells. The \b
        // at each end keeps a name from matching inside a longer word and the digits from matching
        // the start of a longer number.
        const QRegularExpression row(
            QStringLiteral("\\b%1\\s+%2\\b").arg(name, QString::fromStdString(digits)));
        QVERIFY2(shown.contains(row), qPrintable(name));
    }
}

void HelpPagesTest::pagesQuoteTheProgramsTexts()
{
    QFETCH(QString, language);
    const QuotedTexts &quoted = quotedTexts(language);
    // The pages are joined, so a text may stand on any of them; which page quotes it is not
    // checked.
    QString all;
    for (const QString &page : helpPages(language))
        all += shownPage(page, language);
    QVERIFY(all.contains(quoted.notAnInteger));
    const auto inQuotes = [&](const QString &text) {
        return quoted.openQuote + text + quoted.closeQuote;
    };
    // These are the same in every language, so they are not part of QuotedTexts.
    QStringList texts{QStringLiteral("$FF"), QStringLiteral("0xA"), QStringLiteral("Alt+X"),
                      QStringLiteral("F1"), QStringLiteral("F10")};
    for (const QString &option : quoted.options)
        texts << inQuotes(option);
    texts << quoted.keys << quoted.captions << quoted.statusTexts
          << inQuotes(quoted.completeCssSet);
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text));
    // The English caption's misspelling is quoted as the English pages show it, and carried into
    // no translation.
    QCOMPARE(all.contains(QStringLiteral("generare")), language.isEmpty());
    // The list's CSS entries are CSS, never translated.
    for (std::string_view entry : CssListEntries) {
        // Entry 0 is the label of the complete set, which is translated and has been checked above
        // through completeCssSet.
        if (entry != CssListEntries[0]) {
            const QString css = QString::fromUtf8(entry.data(), entry.size());
            // Only the opening quote is required, so the quoted passage may go on after the entry.
            // Spaces at the entry's ends are dropped before the search.
            QVERIFY2(all.contains(quoted.openQuote + css.trimmed()), qPrintable(css));
        }
    }
}

// The keyboard page names the menu titles as the menu bar shows them, in its order.
void HelpPagesTest::keyboardPageNamesTheMenuTitles()
{
    QFETCH(QString, language);
    const QuotedTexts &quoted = quotedTexts(language);
    // simplified() turns line breaks and no-break spaces into single ordinary spaces, which is
    // what the sentence templates contain.
    const QString shown = shownPage(QStringLiteral("keyboard.html"), language).simplified();
    QStringList titles = quoted.menuTitles;
    if (language.isEmpty()) {
        MainWindow window(120.0);
        for (const QAction *title : window.menuBar()->actions())
            titles << title->text();
    }
    // The sentence has four places, and titles[3] below would be out of range with fewer.
    QCOMPARE(titles.size(), 4);
    // In a Qt action's text, & marks the letter to underline. The page says that no title has one,
    // so this checks that the statement holds for the titles used.
    QVERIFY(std::none_of(titles.cbegin(), titles.cend(),
                         [](const QString &t) { return t.contains(QLatin1Char('&')); }));
    const QString named = quoted.menuTitlesSentence.arg(titles[0], titles[1], titles[2], titles[3]);
    QVERIFY2(shown.contains(named), qPrintable(named));
}

void HelpPagesTest::contrastExampleIsWhatTheProgramMeasures()
{
    QFETCH(QString, language);
    const QuotedTexts &quoted = quotedTexts(language);
    const QString shown = shownPage(QStringLiteral("samples.html"), language);
    // The example on the page is the link sample on the start background, so changing either start
    // color calls for new numbers on samples.html in every language.
    const double ratio =
        contrastRatio(rgbOf(StartSampleColors.link), rgbOf(StartSampleColors.background));
    const auto verdict = [&](bool pass) {
        return pass ? quoted.pass : quoted.fail;
    };
    // One ratio is judged against four limits. A ratio of 5, for instance, passes AA but fails AAA
    // for normal text, and passes both for large text.
    const QStringList lines{
        quoted.contrastOn.arg(ratioText(ratio, language)),
        quoted.normalText.arg(verdict(passesAA(ratio, TextSize::Normal)),
                              verdict(passesAAA(ratio, TextSize::Normal))),
        quoted.largeText.arg(verdict(passesAA(ratio, TextSize::Large)),
                             verdict(passesAAA(ratio, TextSize::Large))),
    };
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
}

void HelpPagesTest::readableExampleIsWhatTheProgramSuggests()
{
    QFETCH(QString, language);
    const QuotedTexts &quoted = quotedTexts(language);
    const QString shown = shownPage(QStringLiteral("samples.html"), language);
    const auto hex = [](Rgb color) {
        return QString::fromStdString(cssHex(color));
    };
    const Rgb red = rgbOf(StartSampleColors.activeLink);
    const Rgb silver = rgbOf(StartSampleColors.background);
    // The result is optional because there may be no such color, so it is checked before being
    // dereferenced.
    const std::optional<Rgb> nearest = nearestReadableColor(red, silver, {});
    QVERIFY(nearest);
    // The ratio of the suggested color, not of the original; the original's ratio is worked out
    // separately for the third line below.
    const QString ratio = ratioText(contrastRatio(*nearest, silver), language);
    // The first two lines are the suggestion and the report of the change; the last two are the
    // sample's label before and after it, with the old and the new ratio.
    const QStringList lines{
        quoted.nearestPassing.arg(hex(*nearest), ratio),
        quoted.madeReadable.arg(quoted.activeLink, hex(red), hex(*nearest), ratio, hex(silver)),
        quoted.activeLink + QStringLiteral(", ") + ratioText(contrastRatio(red, silver), language),
        quoted.activeLink + QStringLiteral(", ") + ratio,
    };
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // The before and after are drawn in the colors they name.
    const QString html = helpPage(QStringLiteral("samples.html"), language);
    // Searched in the raw HTML, since a font color does not appear in the shown text. The tag must
    // be written exactly like this, with the digits as cssHex() writes them.
    QVERIFY(html.contains(QStringLiteral("<font color=\"%1\">").arg(hex(*nearest))));

    const Rgb blue{0x33, 0x66, 0x99};
    // Black on this blue has only about 3.5:1, and nothing is darker than black, so the nearest
    // color that passes lies on the light side, where white reaches about 6:1. This is the pale
    // color the page names.
    const std::optional<Rgb> light = nearestReadableColor({0, 0, 0}, blue, {});
    QVERIFY(light);
    QVERIFY(shown.contains(quoted.pale.arg(hex(*light))));
    // The case without an answer: with these options the search finds no color for black on pure
    // red.
    QVERIFY(!nearestReadableColor({0, 0, 0}, {255, 0, 0}, {AaRatio, true}));
}

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
