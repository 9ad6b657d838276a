// Edit > Make Readable and the swatch's own entry: the color a text is given,
// its tooltip before, the status text after and the generated code agree.

#include "MainWindowFixture.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/SampleToolTips.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

using namespace velumo;

namespace
{

// A stored color as the status bar writes it, without the '#'.
QString colorToRgbHex(Color color)
{
    // Color is stored as 0x00BBGGRR, while the written form puts red first, so the bytes are taken
    // apart and joined again in the other order: 0x000701A3 gives A30107. The padding to six
    // digits keeps leading zeros, as in 0000FF for blue.
    const Rgb rgb = rgbOf(color);
    return QStringLiteral("%1")
        .arg(rgb.red << 16 | rgb.green << 8 | rgb.blue, 6, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// The suggested colors here are the ones the core tests find by searching the
// whole cube: red on silver, blue on silver at 7:1, black on #336699.

class MakeReadableTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test treats these three names specially: initTestCase runs once before the tests, while
    // init and cleanup run around each test function and around each row of a data-driven one.
    // Every row therefore starts from a newly opened window.
    void initTestCase();
    void init();
    void cleanup();

    void menuNamesTheTextsThenTheTargets();
    // Qt Test pairs this slot with the next one by the _data suffix, so the two names must change
    // together.
    void entryGivesTheTooltipsSuggestion_data();
    void entryGivesTheTooltipsSuggestion();
    void passingTextKeepsItsColor();
    void noPassingColorChangesNothing();
    void allTextsChangesOnlyTheFailingOnes();
    void swatchEntryMixesTheNearestColor();

private:
    QString toolTip(const char *name) const;
    QString statusText() const { return get<StatusBar>("statusBar")->simpleText(); }
    // Triggers the action directly, without opening its menu. Qt ignores trigger() on a disabled
    // action, so such an action would show up in the checks that follow.
    void trigger(const char *action) { get<QAction>(action)->trigger(); }
    void setBackground(int red, int green, int blue);
    QString generated(const char *option);
};

void MakeReadableTest::initTestCase()
{
    initApplication();
}

void MakeReadableTest::init()
{
    QVERIFY(openParts({.generator = true, .makeReadable = true}));
}

void MakeReadableTest::cleanup()
{
    QToolTip::hideText();
    // An error left in errors_ by any step fails the test that has just run, so the tests
    // themselves need not look for one.
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
    closeWindow();
}

QString MakeReadableTest::toolTip(const char *name) const
{
    QToolTip::hideText();
    QWidget *control = get<QWidget>(name);
    const QPoint at(2, 2);
    // Sending the event by hand avoids moving the mouse and waiting for the hover delay. sendEvent
    // returns only after the control has handled it, so the tip can be read straight away; an
    // empty string means that none is showing.
    QHelpEvent event(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void MakeReadableTest::setBackground(int red, int green, int blue)
{
    // Goes through the swatch: the color is mixed there first and then given to the background,
    // which is element 0. The swatch therefore no longer holds its earlier color afterwards.
    // Components must be 0-255, as the expected value joins them without masking.
    mix(red, green, blue);
    trigger("giveBackgroundAction");
    QCOMPARE(sampleColor(0), red | green << 8 | blue << 16);
}

QString MakeReadableTest::generated(const char *option)
{
    // Leaves the option selected, and returns the whole text of the output area, so callers search
    // it for the part they want.
    auto *button = get<QRadioButton>(option);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, optionClickPoint(button));
    QTest::mouseClick(get<QWidget>("generateButton"), Qt::LeftButton);
    return get<QPlainTextEdit>("outputArea")->toPlainText();
}

void MakeReadableTest::menuNamesTheTextsThenTheTargets()
{
    auto *menu = shownWindow()->findChild<QMenu *>(QStringLiteral("makeReadableMenu"));
    QVERIFY(menu);
    // Separators are written as "-", so the one comparison covers the wording, the order and the
    // place of the dividing line.
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries,
             (QStringList{"Plain Text", "Normal Link", "Visited Link", "Active Link", "Hover Link",
                          "All Texts", "-", "Aim for AAA (7:1)", "For Every Color Vision"}));
    // Both targets start unchecked, which is why tests that set neither expect plain AA for normal
    // vision.
    for (const char *option : {"aimForAaaAction", "everyColorVisionAction"}) {
        QVERIFY(get<QAction>(option)->isCheckable());
        QVERIFY(!get<QAction>(option)->isChecked());
    }
    QCOMPARE(get<QAction>("makeSwatchReadableAction")->text(),
             QStringLiteral("Make Swatch Readable on Background"));
}

void MakeReadableTest::entryGivesTheTooltipsSuggestion_data()
{
    // The column names and types must match the QFETCH lines of the test, and each row must stream
    // its values in this order.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("element"); // in SampleElements order
    QTest::addColumn<bool>("aaa");
    QTest::addColumn<bool>("everyVision");
    QTest::addColumn<int>("background"); // 0x00BBGGRR, -1 for the start's silver
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("code"); // what the generated code then says, %1 the color

    QTest::newRow("red link on silver")
        << "readableActiveLinkAction"
        << "activeLinkSample" << 4 << false << false << -1 << "#A30107"
        << "bodyOption"
        << R"(ALINK="%1")";
    // Differs from the row above only in everyVision, and expects a darker red: #900504 instead of
    // #A30107.
    QTest::newRow("red link for every vision")
        << "readableActiveLinkAction"
        << "activeLinkSample" << 4 << false << true << -1 << "#900504"
        << "bodyOption"
        << R"(ALINK="%1")";
    QTest::newRow("blue link at 7:1") << "readableNormalLinkAction"
                                      << "normalLinkSample" << 2 << true << false << -1 << "#0101B2"
                                      << "bodyOption"
                                      << R"(LINK="%1")";
    QTest::newRow("hover link in the css")
        << "readableHoverLinkAction"
        << "hoverLinkSample" << 5 << false << false << -1 << "#A30107"
        << "cssOption"
        << "A:HOVER \t{color: %1;}";
    // Black text on a mid blue: the nearest passing color is a light one.
    QTest::newRow("black text turns light")
        << "readablePlainTextAction"
        << "plainTextSample" << 1 << false << false << (0x33 | 0x66 << 8 | 0x99 << 16) << "#83F3D6"
        << "bodyOption"
        << R"(TEXT="%1")";
}

void MakeReadableTest::entryGivesTheTooltipsSuggestion()
{
    QFETCH(QString, action);
    QFETCH(QString, sample);
    QFETCH(int, element);
    QFETCH(bool, aaa);
    QFETCH(bool, everyVision);
    QFETCH(int, background);
    QFETCH(QString, suggestion);
    QFETCH(QString, option);
    QFETCH(QString, code);
    // The background comes before anything is read, because the suggestion depends on it. For
    // #336699 the stored value is 0x00996633: the low byte gives red 0x33, the next green 0x66,
    // and the shift by 16 leaves blue 0x99.
    if (background >= 0)
        setBackground(background & 0xFF, background >> 8 & 0xFF, background >> 16);
    get<QAction>("aimForAaaAction")->setChecked(aaa);
    get<QAction>("everyColorVisionAction")->setChecked(everyVision);

    const QByteArray sampleName = sample.toLatin1();
    // Has to be read before the action is triggered, since the status text names the old color as
    // well as the new one.
    const Color before = sampleColor(static_cast<std::size_t>(element));
    const QString level =
        QString(aaa ? "AAA" : "AA") + (everyVision ? " for every color vision" : "");
    // Captures the color and then the ratio. The closing group requires the line to end right
    // after the ratio, and the level is matched in full, so an AA line cannot stand in for an AAA
    // one.
    const QRegularExpression line(QStringLiteral("\nNearest passing ") +
                                  QRegularExpression::escape(level) +
                                  QStringLiteral(": (#[0-9A-F]{6}), (\\d+\\.\\d\\d:1)(\n|$)"));
    const QRegularExpressionMatch offered = line.match(toolTip(sampleName.constData()));
    QVERIFY2(offered.hasMatch(), qPrintable(toolTip(sampleName.constData())));
    QCOMPARE(offered.captured(1), suggestion);

    trigger(action.toLatin1().constData());
    const Color after = sampleColor(static_cast<std::size_t>(element));
    QCOMPARE(QStringLiteral("#%1").arg(colorToRgbHex(after)), suggestion);
    const QString backgroundHex = QStringLiteral("#%1").arg(colorToRgbHex(sampleColor(0)));
    const QString where =
        everyVision ? QStringLiteral("for every vision") : QStringLiteral("on ") + backgroundHex;
    // The ratio is the one captured from the tooltip, so the two texts must agree to the last
    // digit. For the first row this gives "Active Link: #FF0000 → #A30107, 4.50:1 on #C0C0C0".
    QCOMPARE(statusText(), QStringLiteral("%1: #%2 → %3, %4 %5")
                               .arg(get<QAction>(action.toLatin1().constData())->text(),
                                    colorToRgbHex(before), suggestion, offered.captured(2), where));
    // Readable now, so the tooltip offers nothing more.
    QVERIFY(!toolTip(sampleName.constData()).contains(QStringLiteral("Nearest passing")));
    QVERIFY2(generated(option.toLatin1().constData()).contains(code.arg(suggestion)),
             qPrintable(get<QPlainTextEdit>("outputArea")->toPlainText()));
}

void MakeReadableTest::passingTextKeepsItsColor()
{
    // Blue on silver is 4.72:1.
    QVERIFY(!toolTip("normalLinkSample").contains(QStringLiteral("Nearest passing")));
    // The entry is still triggered on a text that passes: it must report the ratio and leave the
    // color at 0x00FF0000, which is pure blue in stored order.
    trigger("readableNormalLinkAction");
    QCOMPARE(sampleColor(2), 0x00FF0000);
    QCOMPARE(statusText(), QStringLiteral("Normal Link: #0000FF passes AA, 4.72:1 on #C0C0C0"));
}

void MakeReadableTest::noPassingColorChangesNothing()
{
    // On red, normal vision wants a dark text and protanopia a light one.
    setBackground(255, 0, 0);
    get<QAction>("everyColorVisionAction")->setChecked(true);
    // A copy of all the colors, so that the comparison after both entries also catches a change to
    // an element that neither names.
    const auto colors = sampleColors();
    QVERIFY(toolTip("plainTextSample")
                .endsWith(QStringLiteral("\nNo color passes AA for every color vision")));
    trigger("readablePlainTextAction");
    QCOMPARE(statusText(), QStringLiteral("Plain Text: no color passes AA for every vision"));
    trigger("readableAllTextsAction");
    QCOMPARE(statusText(), QStringLiteral("All Texts: no color passes AA for every vision"));
    QCOMPARE(sampleColors(), colors);

    // For normal vision alone black passes there.
    get<QAction>("everyColorVisionAction")->setChecked(false);
    // Black on pure red has a contrast of 5.25:1, above the 4.5:1 of AA. The text already passes,
    // so the tooltip has neither a suggestion nor a refusal to show.
    const QString tip = toolTip("plainTextSample");
    QVERIFY(!tip.contains(QStringLiteral("No color passes")));
    QVERIFY(!tip.contains(QStringLiteral("Nearest passing")));
}

void MakeReadableTest::allTextsChangesOnlyTheFailingOnes()
{
    // The start page: black, blue and purple pass on silver, the two reds fail.
    auto colors = sampleColors();
    trigger("readableAllTextsAction");
    QCOMPARE(statusText(), QStringLiteral("All Texts: 2 changed, 3 passed AA on #C0C0C0"));
    // Only elements 4 and 5, the active and hover links, are altered in the expected list;
    // comparing whole lists proves that the background and the three passing texts stayed the
    // same.
    colors[4] = colors[5] = 0x000701A3;
    QCOMPARE(sampleColors(), colors);
    QVERIFY(generated("bodyOption").contains(QStringLiteral(R"(ALINK="#A30107")")));
}

void MakeReadableTest::swatchEntryMixesTheNearestColor()
{
    mix(255, 0, 0);
    trigger("makeSwatchReadableAction");
    // The same color seen three ways: 0x000701A3 holds red 0xA3, green 0x01 and blue 0x07 from the
    // low byte up, which the fields show as 163, 1 and 7.
    QCOMPARE(swatch(), 0x000701A3);
    QCOMPARE(get<QLineEdit>("redField")->text(), QStringLiteral("163"));
    QCOMPARE(get<QLineEdit>("greenField")->text(), QStringLiteral("1"));
    QCOMPARE(get<QLineEdit>("blueField")->text(), QStringLiteral("7"));
    QCOMPARE(statusText(), QStringLiteral("Swatch: #FF0000 → #A30107, 4.50:1 on #C0C0C0"));
    // The sample page is left as it was.
    QCOMPARE(sampleColor(4), 0x000000FF);
}

// Supplies main(). The moc include has to follow the class, because Q_OBJECT is used in a source
// file here and the generated code needs the full declaration.
QTEST_MAIN(MakeReadableTest)
#include "MakeReadableTest.moc"
