// The help in the user's language: a page set per language, each the English set's twin, picked
// from the languages Qt reads in the environment, English where the help has none.

#include "ui/help/HelpLanguage.h"

#include "HelpFixture.h"
#include "ui/help/HelpContents.h"
#include "ui/help/HelpViewer.h"

#include <cstdio>

#include <QApplication>
#include <QProcess>

using namespace velumo;

namespace
{

// Asks the test program, run again with this argument, to open the help and tell what it shows.
constexpr char OpenedPageArgument[] = "--opened-help-page";

// The ids and names a page gives its own anchors, its links, and its images, in page order.
struct PageShape {
    QStringList anchors;
    QStringList links;
    QStringList images;
};

QStringList captures(const QString &html, const QString &pattern)
{
    QStringList found;
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = expression.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

PageShape shapeOf(const QString &html)
{
    return {captures(html, QStringLiteral("<[a-z0-9]+\\s[^>]*(?:id|name)=\"([^\"]*)\"")),
            links(html), captures(html, QStringLiteral("<img\\s[^>]*src=\"([^\"]*)\""))};
}

// The help page the test program shows when run under an environment, and its window title.
QStringList pageOpenedUnder(const QStringList &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(OpenedPageArgument)});
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromUtf8(program.readAllStandardError())};
    return QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'));
}

} // namespace

class HelpLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void languageFolderFollowsTheUsersLanguages_data();
    void languageFolderFollowsTheUsersLanguages();
    void everySetHasTheEnglishPagesAnchorsAndImages_data() { addLanguageRows(); }
    void everySetHasTheEnglishPagesAnchorsAndImages();
    void viewerOpensThePagesOfTheEnvironmentsLanguage_data();
    void viewerOpensThePagesOfTheEnvironmentsLanguage();
};

void HelpLanguageTest::languageFolderFollowsTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("folder");
    QTest::newRow("German") << QStringList{"de"} << "de/";
    QTest::newRow("German in Austria") << QStringList{"de-AT", "de"} << "de/";
    QTest::newRow("with an underscore") << QStringList{"fr_CA"} << "fr/";
    QTest::newRow("Spanish in Mexico") << QStringList{"es-MX"} << "es/";
    QTest::newRow("first with a set") << QStringList{"it-IT", "pt", "es", "de"} << "es/";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("none written") << QStringList{"it", "ja-JP"} << "";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("not a language") << QStringList{"", "-", "../de", "de/../fr"} << "";
}

void HelpLanguageTest::languageFolderFollowsTheUsersLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, folder);
    QCOMPARE(helpLanguageFolder(languages), folder);
}

// A translated set is the English set in other words: the same pages, linking the same way to
// the same anchors, showing the same pictures, and holding nothing else.
void HelpLanguageTest::everySetHasTheEnglishPagesAnchorsAndImages()
{
    QFETCH(QString, language);
    const QStringList english = helpPages();
    QVERIFY(english.size() >= 6);
    QCOMPARE(helpPages(language), english);
    if (!language.isEmpty()) {
        QCOMPARE(QDir(helpResourceDir + QLatin1Char('/') + language)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 english);
    }
    for (const QString &page : english) {
        const PageShape expected = shapeOf(helpPage(page));
        const PageShape shape = shapeOf(helpPage(page, language));
        QVERIFY2(!shape.links.isEmpty(), qPrintable(page));
        QCOMPARE(shape.anchors, expected.anchors);
        QCOMPARE(shape.links, expected.links);
        QCOMPARE(shape.images, expected.images);
        const QString lang = helpPage(page, language).section(QStringLiteral("<html"), 1, 1);
        QVERIFY2(language.isEmpty() ||
                     lang.startsWith(QStringLiteral(" lang=\"%1\">").arg(language)),
                 qPrintable(page));
    }
}

void HelpLanguageTest::viewerOpensThePagesOfTheEnvironmentsLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    const QString german = QStringLiteral("qrc:/velumo/help/de/contents.html");
    const QString english = QStringLiteral("qrc:/velumo/help/contents.html");
    QTest::newRow("LANGUAGE and LANG German")
        << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << german << "Velumo-Hilfe: Inhalt";
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << german
                                 << "Velumo-Hilfe: Inhalt";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}
                                      << "qrc:/velumo/help/fr/contents.html"
                                      << "Aide de Velumo\u00a0: Sommaire";
    QTest::newRow("LANGUAGE list")
        << QStringList{"LANGUAGE=it:es", "LANG=it_IT.UTF-8"} << "qrc:/velumo/help/es/contents.html"
        << "Ayuda de Velumo: Contenido";
    QTest::newRow("C") << QStringList{"LANG=C"} << english << "Velumo Help: Contents";
    QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << english << "Velumo Help: Contents";
    QTest::newRow("unwritten language")
        << QStringList{"LANG=it_IT.UTF-8"} << english << "Velumo Help: Contents";
}

void HelpLanguageTest::viewerOpensThePagesOfTheEnvironmentsLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, page);
    QFETCH(QString, title);
    const QStringList shown = pageOpenedUnder(environment);
    QVERIFY2(shown.size() >= 2, qPrintable(shown.join(QLatin1Char('\n'))));
    QCOMPARE(shown[0], page);
    QCOMPARE(shown[1], title);
}

// Run with OpenedPageArgument, the program opens the help as the Help menu does and prints the
// page shown and the viewer's title; else it runs the tests.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], OpenedPageArgument) == 0) {
        QWidget owner;
        if (!showHelpContents(&owner, builtInHelpFile()))
            return 1;
        const HelpViewer *viewer = HelpViewer::existingFor(&owner);
        std::printf("%s\n%s\n", qPrintable(viewer->browser()->source().toString()),
                    viewer->windowTitle().toUtf8().constData());
        return 0;
    }
    HelpLanguageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "HelpLanguageTest.moc"
