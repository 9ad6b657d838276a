// The help pages: linked from the contents, and quoting what the program really writes and shows.

#include "core/Color.h"
#include "core/ColorText.h"
#include "core/Contrast.h"
#include "HelpFixture.h"
#include "MainWindowFixture.h"

#include <QSet>

using namespace velumo;

class HelpPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPageIsLinkedFromContentsAndLinksOnlyInside();
    void generatingPageShowsWhatTheProgramWrites();
    void pagesQuoteTheProgramsTexts();
    void contrastExampleIsWhatTheProgramMeasures();
};

void HelpPagesTest::everyPageIsLinkedFromContentsAndLinksOnlyInside()
{
    QStringList topics = QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files);
    topics.removeAll(QStringLiteral("contents.html"));
    QVERIFY(topics.size() >= 5);
    const QString contents = readAll(helpFile());
    QVERIFY(!contents.isEmpty());
    const QStringList hrefs = links(contents);
    const QSet<QString> linked(hrefs.cbegin(), hrefs.cend());
    for (const QString &topic : topics)
        QVERIFY2(linked.contains(topic), qPrintable(topic + " is not on the contents page"));

    QStringList pages = topics;
    pages << QStringLiteral("contents.html");
    for (const QString &page : pages) {
        const QString html = readAll(helpDir + QLatin1Char('/') + page);
        QVERIFY2(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive), qPrintable(page));
        QVERIFY2(html.contains(QStringLiteral("<title>Velumo Help: ")), qPrintable(page));
        for (const QString &href : links(html)) {
            const QString target = href.section(QLatin1Char('#'), 0, 0);
            QVERIFY2(!href.contains(QLatin1Char(':')), qPrintable(page + ": " + href));
            QVERIFY2(target.isEmpty() || QFileInfo::exists(helpDir + QLatin1Char('/') + target),
                     qPrintable(page + ": " + href));
        }
    }
}

// The help quotes what the program writes; it must stay what the program really writes.
void HelpPagesTest::generatingPageShowsWhatTheProgramWrites()
{
    QTextDocument page;
    page.setHtml(readAll(helpDir + QStringLiteral("/generating.html")));
    const QString shown = page.toPlainText();
    auto quoted = [&](const std::string &code) {
        return shown.contains(QString::fromStdString(code));
    };

    for (GenerationMode mode : {GenerationMode::Simple, GenerationMode::Body}) {
        const auto code = generateCode(mode, 0, "0", "0", "0", StartSampleColors);
        QVERIFY2(quoted(std::get<std::string>(code)), std::get<std::string>(code).c_str());
    }
    const auto set =
        std::get<CodeLines>(generateCode(GenerationMode::Css, 0, "0", "0", "0", StartSampleColors));
    for (const std::string &line : set)
        QVERIFY2(quoted(line), line.c_str());
    for (int index = 1; index < int(CssListEntries.size()); ++index) {
        const auto code = std::get<std::string>(
            generateCode(GenerationMode::Css, index, "0", "0", "0", StartSampleColors));
        QVERIFY2(quoted(code), code.c_str());
    }
    const auto orange = std::get<std::string>(
        generateCode(GenerationMode::Simple, 0, "255", "128", "64", StartSampleColors));
    QVERIFY2(quoted(orange), orange.c_str());
    for (const auto &named : NamedColors) {
        const std::string digits = "#" + hexAtLeastTwoDigits(named.value & 0xFF) +
                                   hexAtLeastTwoDigits((named.value >> 8) & 0xFF) + hexAtLeastTwoDigits(named.value >> 16);
        const QString name = QString::fromUtf8(named.name.data(), named.name.size());
        const QRegularExpression row(
            QStringLiteral("\\b%1\\s+%2\\b").arg(name, QString::fromStdString(digits)));
        QVERIFY2(shown.contains(row), qPrintable(name));
    }
}

void HelpPagesTest::pagesQuoteTheProgramsTexts()
{
    QString all;
    for (const QString &page : QDir(helpDir).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QTextDocument document;
        document.setHtml(readAll(helpDir + QLatin1Char('/') + page));
        all += document.toPlainText();
    }
    try {
        strictToInt("x");
        QFAIL("x converted");
    } catch (const ConversionError &error) {
        QVERIFY(all.contains(QString::fromUtf8(error.what()) + QLatin1Char('.')));
    }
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
    for (std::string_view entry : CssListEntries)
        QVERIFY(all.contains(QLatin1Char('"') + QString::fromUtf8(entry.data(), entry.size()) +
                             QLatin1Char('"')));
}

void HelpPagesTest::contrastExampleIsWhatTheProgramMeasures()
{
    QTextDocument page;
    page.setHtml(readAll(helpDir + QStringLiteral("/samples.html")));
    const QString shown = page.toPlainText();
    const double ratio = contrastRatio(rgbOf(StartSampleColors.link), rgbOf(StartSampleColors.background));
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

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
