// Every text of every help page is readable, 4.5:1 on what lies behind it, under the light
// palette and the dark ones, and follows the palette when it changes while a page is open.

#include "core/Contrast.h"
#include "DarkPalettes.h"
#include "HelpFixture.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/QtColor.h"

#include <memory>

#include <QApplication>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

using namespace velumo;

namespace
{

struct TextRun {
    QString text;
    QColor color;
    QColor background;
    bool link = false;
};

bool isSet(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush;
}

// What lies behind a block's text: its own background, else its table cell's, else that of the
// frames around it, innermost first, else the viewer's base.
QColor backgroundOf(const QTextBlock &block, const QPalette &palette)
{
    if (isSet(block.blockFormat().background()))
        return block.blockFormat().background().color();
    const QTextCursor cursor(block);
    if (QTextTable *table = cursor.currentTable()) {
        const QBrush cell = table->cellAt(cursor).format().background();
        if (isSet(cell))
            return cell.color();
    }
    for (QTextFrame *frame = cursor.currentFrame(); frame; frame = frame->parentFrame()) {
        if (isSet(frame->frameFormat().background()))
            return frame->frameFormat().background().color();
    }
    return palette.color(QPalette::Base);
}

// Every run of visible text the browser shows, with its color and what lies behind it.
QList<TextRun> textRuns(const QTextBrowser *browser)
{
    const QPalette palette = browser->viewport()->palette();
    QList<TextRun> runs;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const QColor behind = backgroundOf(block, palette);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            runs.append({fragment.text(),
                         isSet(format.foreground()) ? format.foreground().color()
                                                    : palette.color(QPalette::Text),
                         isSet(format.background()) ? format.background().color() : behind,
                         format.isAnchor()});
        }
    }
    return runs;
}

// The runs below 4.5:1, one line each; "" when every run reaches it.
QString unreadableRuns(const QTextBrowser *browser)
{
    QString failures;
    for (const TextRun &run : textRuns(browser)) {
        const double ratio = contrastRatio(fromQColor(run.color), fromQColor(run.background));
        const std::string measure = contrastRatioText(ratio);
        // A sample of a failing pair names its own contrast, and then it must be that contrast,
        // with a decimal point or, in the languages that write one, a decimal comma.
        const QString named = QString::fromStdString(measure);
        if (passesAA(ratio, TextSize::Normal) || run.text.contains(named) ||
            run.text.contains(QString(named).replace(QLatin1Char('.'), QLatin1Char(','))))
            continue;
        failures += QStringLiteral("\n  %1 on %2 (%3): %4")
                        .arg(run.color.name(), run.background.name(),
                             QString::fromStdString(measure), run.text.left(40));
    }
    return failures;
}

} // namespace

class HelpContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextOfEveryPageIsReadable_data();
    void everyTextOfEveryPageIsReadable();
    void openPageFollowsAPaletteChange();

private:
    HelpViewer *openPage(const QString &page, const QString &language = {});

    QPalette light_;
    std::unique_ptr<QWidget> owner_;
};

void HelpContrastTest::initTestCase()
{
    light_ = QApplication::palette();
    QVERIFY(!helpPages().isEmpty());
}

void HelpContrastTest::cleanup()
{
    owner_.reset();
    QApplication::setPalette(light_);
}

HelpViewer *HelpContrastTest::openPage(const QString &page, const QString &language)
{
    owner_ = std::make_unique<QWidget>();
    HelpViewer *viewer = HelpViewer::forOwner(owner_.get());
    viewer->browser()->setSource(helpPageUrl(page, language), QTextDocument::HtmlResource);
    return viewer;
}

void HelpContrastTest::everyTextOfEveryPageIsReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    for (const NamedPalette &palette : desktopPalettes(QApplication::palette())) {
        for (const QString &language : helpLanguages) {
            for (const QString &page : helpPages(language))
                QTest::addRow("%s, %s", qPrintable(palette.name),
                              qPrintable(helpFolder(language) + page))
                    << palette.palette << language << page;
        }
    }
}

void HelpContrastTest::everyTextOfEveryPageIsReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, language);
    QFETCH(QString, page);
    QApplication::setPalette(palette);
    const QTextBrowser *browser = openPage(page, language)->browser();
    QCOMPARE(pageName(browser), page);

    const QList<TextRun> runs = textRuns(browser);
    QVERIFY(!runs.isEmpty());
    // Links are drawn in colors of their own, so they must be among what is checked.
    QVERIFY(std::any_of(runs.begin(), runs.end(), [](const TextRun &run) { return run.link; }));
    const QString failures = unreadableRuns(browser);
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("below 4.5:1:") + failures));
}

void HelpContrastTest::openPageFollowsAPaletteChange()
{
    const QTextBrowser *browser = openPage(QStringLiteral("generating.html"))->browser();
    QVERIFY(unreadableRuns(browser).isEmpty());
    for (const NamedPalette &palette : desktopPalettes(light_)) {
        QApplication::setPalette(palette.palette);
        QCOMPARE(pageName(browser), QStringLiteral("generating.html"));
        const QString failures = unreadableRuns(browser);
        QVERIFY2(failures.isEmpty(), qPrintable(palette.name + QStringLiteral(":") + failures));
    }
}

QTEST_MAIN(HelpContrastTest)
#include "HelpContrastTest.moc"
