// The catalogues: every text of the program's sources translated in every
// language, as a translator must keep it (placeholders, accelerators, the
// words of HTML and CSS); the language taken from the user's list; numbers
// shown in the locale's way, and the generated code and the error's quoted
// text untouched by either.

#include "core/IntSyntax.h"
#include "core/VisionSimulation.h"
#include "MainWindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/runtime/ShownNumbers.h"
#include "ui/runtime/Translations.h"
#include "ui/widgets/CodeArea.h"
#include "ui/window/SimulationNames.h"

#include <map>
#include <set>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace velumo;

namespace
{

// One entry as readTs() takes it from a .ts file. The default of finished matters only until the
// translation element is read, which fills both fields at once.
struct Message {
    QString translation;
    bool finished = false;
};
// (context, source, comment) of each message.
using Key = std::tuple<QString, QString, QString>;
using Catalogue = std::map<Key, Message>;

// Reads a .ts file into a map by walking its start elements in order. It relies on the order of
// the format: the context's name comes before its messages, and within a message the source and
// comment come before the translation, which completes the key and stores the entry. A file that
// can't be opened or parsed ends the whole test run through qFatal, so callers need not check for
// failure.
Catalogue readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Most messages have no comment element. Without this reset such a message would be
            // filed under the comment of the one before it and no longer be found by its key.
            source.clear();
            comment.clear();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Finished translations carry no type attribute; unfinished, vanished and obsolete
            // ones do. The attribute is read first because readElementText() moves the reader on
            // to the end tag.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Entries are stored whatever their type, so a vanished text still counts in the size
            // of the catalogue. readElementText() accepts plain text alone: a translation with
            // child elements, such as plural forms, sets the reader's error and ends in the qFatal
            // below.
            catalogue[{context, source, comment}] = {xml.readElementText(), finished};
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return catalogue;
}

// What lupdate finds in the sources now: a text added without a translation
// shows up here and in no catalogue.
Catalogue sourceTexts(const QTemporaryDir &work)
{
    // A new file in the temporary directory, so lupdate has no earlier catalogue to merge with and
    // writes only what it finds in ui and app.
    const QString ts = work.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // Error output joins standard output, so that readAll() in the failure message below includes
    // what lupdate complained about.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QDir root(QStringLiteral(VELUMO_SOURCE_DIR));
    lupdate.start(QStringLiteral(VELUMO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), root.path(), root.filePath(QStringLiteral("ui")),
                   root.filePath(QStringLiteral("app")), QStringLiteral("-ts"), ts});
    // A program that can't be started also makes waitForFinished() return false, so a wrong path
    // to lupdate ends here too.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        qFatal("lupdate failed: %s", lupdate.readAll().constData());
    return readTs(ts);
}

QString catalogueFile(const QString &language)
{
    return QDir(QStringLiteral(VELUMO_SOURCE_DIR))
        .filePath(QStringLiteral("translations/velumo_%1.ts").arg(language));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Collects, for each match, the last group that took part in it. With the pattern
// "(<[A-Z]+>|...|\"([a-z-]+)\")" a tag comes back whole from group 1, but a quoted word comes back
// from group 2 without its quotes, so a translation may put it in its own language's quotation
// marks.
QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured(match.lastCapturedIndex());
    return found;
}

// A single & marks the accelerator; && is a literal ampersand.
int accelerators(const QString &text)
{
    return static_cast<int>(matches(text, QRegularExpression(QStringLiteral("&([^&\\s])"))).size());
}

// Lower case, because Alt+G is the same key for &G and &g. A text without an accelerator gives a
// null QChar, which the caller must test for before comparing keys.
QChar accelerator(const QString &text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("&([^&\\s])")).match(text);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

} // namespace

// QObject has to stay the first base, as moc requires. The private slots are run by Qt Test, and
// those ending in _data supply the rows for the slot of the same name.
class TranslationCatalogueTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initApplication(); }
    // Runs after each test function and each of its data rows, also after a failed one.
    // Translators and the default locale are global to the process, so without this a German row
    // would change the results of the tests after it.
    void cleanup()
    {
        installTranslations({});
        QLocale::setDefault(QLocale::c());
    }

    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void translationsKeepWhatIsNotTheirs_data();
    void translationsKeepWhatIsNotTheirs();
    void acceleratorsStayApart_data();
    void acceleratorsStayApart();
    void languageComesFromTheUsersList_data();
    void languageComesFromTheUsersList();
    void numbersFollowTheLocale();
    void englishNamesOfSimulationsAreTheCoresOwn();
    void conversionErrorQuotesTheTextAsTyped_data();
    void conversionErrorQuotesTheTextAsTyped();
    void generatedCodeIsTheSameInEveryLanguage_data();
    void generatedCodeIsTheSameInEveryLanguage();
    void helpOfTheCommandLineIsTranslated();

private:
    // Lives as long as the test object and is deleted with it, so the file lupdate writes stays
    // readable for the whole run.
    QTemporaryDir work_;
};

void TranslationCatalogueTest::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslationCatalogueTest::everySourceTextIsTranslated()
{
    QFETCH(QString, language);
    // Static, so lupdate runs once and the rows for the three languages share its result.
    static const Catalogue sources = sourceTexts(work_);
    // Guards against an lupdate run that succeeds but finds next to nothing: the loop below would
    // then have nothing to report.
    QVERIFY(sources.size() > 100);
    const Catalogue catalogue = readTs(catalogueFile(language));
    QStringList untranslated;
    for (const auto &[key, message] : sources) {
        const auto found = catalogue.find(key);
        if (found == catalogue.end() || !found->second.finished ||
            found->second.translation.isEmpty())
            untranslated << std::get<0>(key) + QStringLiteral(": ") + std::get<1>(key);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // And nothing that the sources no longer say.
    QCOMPARE(catalogue.size(), sources.size());
}

void TranslationCatalogueTest::translationsKeepWhatIsNotTheirs_data()
{
    everySourceTextIsTranslated_data();
}

void TranslationCatalogueTest::translationsKeepWhatIsNotTheirs()
{
    QFETCH(QString, language);
    // Placeholders; HTML and CSS words and hexadecimal forms, which the
    // generated code and the pages spell so (OK is a button, worded as Qt words it); and the
    // program's name.
    const QRegularExpression placeholder(QStringLiteral("(%\\d)"));
    // The words are searched for with their letters together, so an accelerator can't be moved
    // into one: "Code for &CSS" yields "CSS", and a translation with "C&SS" fails. Only presence
    // is checked, not how often a word occurs.
    const QRegularExpression kept(QStringLiteral("(<[A-Z]+>|\\b(?!OK\\b)[A-Z]{2,}(?::[A-Z]+)?\\b|"
                                                 "\"([a-z-]+)\"|sRGB|#RRGGBB|Velumo|\\d+:1)"));
    QStringList wrong;
    for (const auto &[key, message] : readTs(catalogueFile(language))) {
        const QString &source = std::get<1>(key);
        const QString &text = message.translation;
        const auto fail = [&](const char *why) {
            // All failures are gathered and shown together. The three arguments go in with one
            // arg() call, so a %1 inside the source text is shown as it is instead of being filled
            // with the next argument.
            wrong << QStringLiteral("%1 (%2): %3").arg(source, QLatin1String(why), text);
        };
        // Sorted, because a translation may change the order: "%2 ... %1" passes for "%1 ... %2",
        // while a lost or doubled placeholder fails.
        if (sorted(matches(source, placeholder)) != sorted(matches(text, placeholder)))
            fail("placeholders");
        if (accelerators(source) != accelerators(text))
            fail("accelerator");
        for (const QString &word : matches(source, kept)) {
            if (!text.contains(word))
                fail("HTML, CSS or name changed");
        }
        // Texts that follow another keep their leading space or comma.
        if (source.front().isSpace() != text.front().isSpace() ||
            source.startsWith(QLatin1Char(',')) != text.startsWith(QLatin1Char(',')))
            fail("start");
        if (text.contains(QLatin1String("generare")))
            fail("the English caption's typo");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Each row is one group of texts whose keys must differ from each other; the same key may be used
// again in another group.
void TranslationCatalogueTest::acceleratorsStayApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("sources");
    // These are lookup keys and must match the texts in the sources letter for letter, odd
    // spelling included. A text that isn't found comes back in English and would be tested with
    // its English accelerator.
    const QStringList window{"&Generate Code", "&Simply generare color", "Code for <&BODY> tag",
                             "Code for &CSS"};
    const QStringList help{"&Back", "&Forward", "&Contents"};
    const QStringList vision{"&Normal vision", "&Protanopia",  "&Deuteranopia",  "&Tritanopia",
                             "&Achromatopsia", "P&rotanomaly", "D&euteranomaly", "Tr&itanomaly"};
    for (const char *language : {"de", "fr", "es"}) {
        QTest::addRow("%s: main window", language)
            << QString::fromLatin1(language) << "velumo::MainWindow" << window;
        QTest::addRow("%s: help viewer", language)
            << QString::fromLatin1(language) << "velumo::HelpViewer" << help;
        QTest::addRow("%s: Simulate Color Vision", language)
            << QString::fromLatin1(language) << "velumo::Menus" << vision;
    }
}

void TranslationCatalogueTest::acceleratorsStayApart()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QStringList, sources);
    QCOMPARE(installTranslations({language}), language);
    std::set<QChar> taken;
    for (const QString &source : sources) {
        const QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        const QChar key = accelerator(text);
        QVERIFY2(!key.isNull(), qPrintable(text));
        // insert() returns false in second when the key is already there, so the message names the
        // later of the two texts that clash.
        QVERIFY2(taken.insert(key).second, qPrintable(text + QStringLiteral(" takes a key twice")));
    }
}

// The second column is what installTranslations() returns: the language whose catalogue it took,
// or an empty string when the program stays with its English source texts.
void TranslationCatalogueTest::languageComesFromTheUsersList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("generate");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de"
                                       << "Code &erzeugen";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de"
                                     << "Code &erzeugen";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr"
                                      << "&Générer le code";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es"
                                       << "&Generar código";
    // Languages without a catalogue are passed over, and the search goes on down the list.
    QTest::newRow("an unknown language, then French") << QStringList{"pt-BR", "pt", "fr"} << "fr"
                                                      << "&Générer le code";
    // English ends the search although it has no catalogue of its own: the source texts already
    // serve this user, who must not get German from further down the list.
    QTest::newRow("English first, then German") << QStringList{"en-GB", "de"} << ""
                                                << "&Generate Code";
    QTest::newRow("the C locale") << QStringList{"C"} << ""
                                  << "&Generate Code";
    QTest::newRow("nothing known") << QStringList{"pt-BR", "ja"} << ""
                                   << "&Generate Code";
}

void TranslationCatalogueTest::languageComesFromTheUsersList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, taken);
    QFETCH(QString, generate);
    // A language installed before is replaced, never stacked.
    installTranslations({QStringLiteral("es")});
    // The rows that end in English depend most on the Spanish installed above: if its translator
    // stayed, the next check would get "&Generar código".
    QCOMPARE(installTranslations(uiLanguages), taken);
    QCOMPARE(QCoreApplication::translate("velumo::MainWindow", "&Generate Code"), generate);
    // Qt's own texts, from Qt's catalogue of the same language.
    QTranslator qt;
    // The expected wording is read from Qt's own catalogue instead of being written here, so a
    // change of wording in Qt doesn't break the test.
    const bool hasQt =
        !taken.isEmpty() && qt.load(QStringLiteral("qtbase_") + taken,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // For a language that was taken, Qt's catalogue must be installed on the machine; otherwise
    // the row fails here.
    QCOMPARE(hasQt, !taken.isEmpty());
    const QString expected = hasQt ? qt.translate("QLineEdit", "&Undo") : QStringLiteral("&Undo");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), expected);
    // If Qt's catalogue gave the English text, the comparison above would pass without showing
    // that a translation was used.
    if (hasQt)
        QVERIFY(expected != QLatin1String("&Undo"));
}

void TranslationCatalogueTest::numbersFollowTheLocale()
{
    QCOMPARE(shownContrastRatio(4.5), QStringLiteral("4.50:1"));
    // The ratio is cut after two decimals, not rounded: rounding would show 4.50 for a value that
    // is still below 4.5.
    QCOMPARE(shownContrastRatio(4.499999), QStringLiteral("4.49:1"));
    // Only the locale changes here and no translator is installed yet, which shows that the
    // decimal comma comes from the locale and not from the language of the texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(shownContrastRatio(4.5), QStringLiteral("4,50:1"));
    QCOMPARE(shownContrastRatio(21.0), QStringLiteral("21,00:1"));
    QCOMPARE(installTranslations({QStringLiteral("de")}), QStringLiteral("de"));
    // The severity is given in tenths, so 6 is shown as 60 %.
    QCOMPARE(shownSimulationName({VisionDeficiency::Protanomaly, 6}),
             QStringLiteral("Protanomalie 60 %"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(installTranslations({QStringLiteral("fr")}), QStringLiteral("fr"));
    QCOMPARE(shownContrastRatio(7.0), QStringLiteral("7,00:1"));
    // The form for use within a sentence starts with a small letter. The no-break space is written
    // as an escape because it would look like an ordinary space here.
    QCOMPARE(shownSimulationNameInText({VisionDeficiency::Deuteranomaly, 3}),
             QStringLiteral("deutéranomalie 30\u00a0%"));
}

// Needs a state without translators, which cleanup() leaves behind after each earlier test; the
// shown names must then equal the core's texts.
void TranslationCatalogueTest::englishNamesOfSimulationsAreTheCoresOwn()
{
    for (VisionDeficiency deficiency :
         {VisionDeficiency::None, VisionDeficiency::Protanomaly, VisionDeficiency::Deuteranomaly,
          VisionDeficiency::Tritanomaly, VisionDeficiency::Achromatopsia}) {
        // Goes one step past both ends of the range, so the two sides must also agree on
        // severities that are out of range.
        for (int tenths = -1; tenths <= MaxSeverityTenths + 1; ++tenths) {
            const VisionSimulation simulation{deficiency, tenths};
            QCOMPARE(shownSimulationName(simulation),
                     QString::fromUtf8(simulationName(simulation)));
            QCOMPARE(shownSimulationNameInText(simulation),
                     QString::fromUtf8(simulationNameInText(simulation)));
        }
    }
}

void TranslationCatalogueTest::conversionErrorQuotesTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a letter") << "x";
    QTest::newRow("empty") << "";
    // Typed text may look like a placeholder. It must be quoted as "%1%2" and not be filled in or
    // dropped when the message is put together.
    QTest::newRow("a placeholder of its own") << "%1%2";
    QTest::newRow("a quote") << "'5";
}

void TranslationCatalogueTest::conversionErrorQuotesTheTextAsTyped()
{
    QFETCH(QString, typed);
    const ConversionError error(typed.toStdString());
    // Checked before a language is installed: the English text must equal the core's own message.
    QCOMPARE(conversionErrorText(error), QString::fromStdString(error.message()));
    QCOMPARE(installTranslations({QStringLiteral("de")}), QStringLiteral("de"));
    // A single arg() doesn't look again at the text it inserts, so the expected string stays right
    // for the "%1%2" row as well.
    QCOMPARE(conversionErrorText(error),
             QStringLiteral("'%1' ist kein gültiger Ganzzahlwert").arg(typed));
    // The box text is the same sentence with a full stop added: "x" gives "'x' ist kein gültiger
    // Ganzzahlwert."
    QCOMPARE(errorBoxText(conversionErrorText(error)),
             QStringLiteral("'%1' ist kein gültiger Ganzzahlwert.").arg(typed));
}

void TranslationCatalogueTest::generatedCodeIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<int>("cssEntry");
    for (int entry = 0; entry < 5; ++entry)
        QTest::addRow("CSS list entry %d", entry) << entry;
}

void TranslationCatalogueTest::generatedCodeIsTheSameInEveryLanguage()
{
    QFETCH(int, cssEntry);
    // Builds a new window for each language and works it like a user: red value, CSS option, list
    // entry, Generate button. The language is installed before the window is made, so its captions
    // are created in that language. The widgets are found by object name, which stays the same in
    // every language. The texts are returned by value because the window is gone when the lambda
    // ends.
    const auto generated = [cssEntry](const QString &language) {
        installTranslations({language});
        MainWindow window(120.0);
        auto *field = window.findChild<QLineEdit *>(QStringLiteral("redField"));
        field->setText(QStringLiteral("200"));
        window.findChild<QRadioButton *>(QStringLiteral("cssOption"))->click();
        auto *list = window.findChild<QComboBox *>(QStringLiteral("cssPropertyList"));
        list->setCurrentIndex(cssEntry);
        window.findChild<QPushButton *>(QStringLiteral("generateButton"))->click();
        return std::pair{list->currentText(),
                         window.findChild<CodeArea *>(QStringLiteral("outputArea"))->toPlainText()};
    };
    const auto [englishEntry, english] = generated(QString());
    // Empty output in every language would compare equal below and prove nothing.
    QVERIFY(!english.isEmpty());
    for (const char *language : {"de", "fr", "es"}) {
        // The locale changes along with the language, so a number written in the locale's way
        // would show up as a difference in the code.
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        const auto [entry, code] = generated(QString::fromLatin1(language));
        QCOMPARE(code, english);
        // Only the list's caption is translated; its other entries are the code's own.
        QCOMPARE(entry == englishEntry, cssEntry != 0);
    }
}

// Runs the built program in a process of its own, because the language is chosen at start from the
// environment, which this process can't show for itself.
void TranslationCatalogueTest::helpOfTheCommandLineIsTranslated()
{
    QTranslator qt;
    QVERIFY(
        qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString qtHelp =
        qt.translate("QCommandLineParser", "Displays help on commandline options.");
    // Needed for the check further down: contains() is true for an empty string, so a missing text
    // would pass unnoticed.
    QVERIFY(!qtHelp.isEmpty());
    const auto help = [](const QString &language) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in both runs, even when empty, so that a LANGUAGE inherited from the tester's
        // session can't decide the result.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        // Fixes the character encoding to UTF-8, as the output is decoded with fromUtf8() below.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELUMO_PROGRAM), {QStringLiteral("--help")});
        program.waitForFinished(30000);
        return QString::fromUtf8(program.readAllStandardOutput());
    };
    const QString german = help(QStringLiteral("de"));
    QVERIFY2(german.contains(QStringLiteral("Mischt eine Farbe")), qPrintable(german));
    // The program's description and the parser's own option text come from different catalogues,
    // the program's and Qt's, so both are looked for.
    QVERIFY2(german.contains(qtHelp), qPrintable(german));
    const QString english = help(QString());
    QVERIFY2(english.contains(QStringLiteral("Mixes a color")), qPrintable(english));
    QVERIFY2(english.contains(QStringLiteral("Displays help on commandline options.")),
             qPrintable(english));
}

// Supplies main() with the application object that the widgets need. The .moc file has to be
// included after the class because a class with Q_OBJECT is declared in this .cpp and not in a
// header.
QTEST_MAIN(TranslationCatalogueTest)
#include "TranslationCatalogueTest.moc"
