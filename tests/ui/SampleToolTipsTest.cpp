// The contrast tooltips of the sample page and the swatch, and what a screen
// reader is told about each control of the main window: on the controls with
// the mixer and the sample page, whose colors they tell, and for the fonts of
// menus and boxes on the whole window.

#include "ui/window/SampleToolTips.h"

#include "MainWindowFixture.h"
#include "ui/layout/Fonts.h"
#include "ui/MainWindow.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace velumo;

// Contrast ratios in this file were computed apart from the program, in Python
// 3: lin(c) = c/255/12.92 if c/255 <= 0.04045 else ((c/255 + 0.055)/1.055)**2.4,
// L = 0.2126 lin(r) + 0.7152 lin(g) + 0.0722 lin(b), ratio = (max L + 0.05) /
// (min L + 0.05), then cut (not rounded) to two decimals.

class SampleToolTipsTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startTooltipsTellColorsAndContrast_data();
    void startTooltipsTellColorsAndContrast();
    void hoveringShowsTheTooltip();
    void tooltipsFollowTheMixerAndDoubleClicks();
    void otherControlsKeepTheirOwnTooltips();

    void controlsHaveAccessibleNamesAndDescriptions_data();
    void controlsHaveAccessibleNamesAndDescriptions();
    void listIsNamedAndDescribed();
    void descriptionsFollowTheColors();
    void failingTextsAreDescribedWithTheirNearestPassingColor();

    void menusBoxesAndTipsUseTheWindowFont();

private:
    // The tooltip as the user gets it: through a tooltip event to the control.
    QString showToolTip(const char *name) const;
    // A real double-click, through the window: press, release, press, release.
    void doubleClick(const char *name, QPoint at = QPoint(3, 3));
    static QString accessible(QWidget *control, QAccessible::Text text);
};

void SampleToolTipsTest::initTestCase()
{
    initApplication();
}

void SampleToolTipsTest::init()
{
    QVERIFY(openParts({.samplePage = true, .toolTips = true}));
}

void SampleToolTipsTest::cleanup()
{
    QToolTip::hideText();
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
    closeWindow();
}

QString SampleToolTipsTest::showToolTip(const char *name) const
{
    QToolTip::hideText();
    QWidget *control = get<QWidget>(name);
    const QPoint at(2, 2);
    QHelpEvent event(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    if (!event.isAccepted() || !QToolTip::isVisible())
        return QStringLiteral("<no tooltip>");
    // The service's own text must be what was shown.
    const QString shown = QToolTip::text();
    const auto *tips = shownWindow()->findChild<SampleToolTips *>();
    if (!tips || tips->toolTipText(control) != shown)
        return QStringLiteral("<shown text differs from the service's>");
    return shown;
}

void SampleToolTipsTest::doubleClick(const char *name, QPoint at)
{
    QTest::mouseDClick(shownWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       get<QWidget>(name)->mapTo(shownWindow(), at));
}

QString SampleToolTipsTest::accessible(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(text) : QStringLiteral("<no accessible interface>");
}

void SampleToolTipsTest::startTooltipsTellColorsAndContrast_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("swatch") << "swatch"
                            << "Swatch: Black, rgb(0 0 0)";
    QTest::newRow("background") << "samplePage"
                                << "Page background: Silver, rgb(192 192 192)";
    // Black on silver 11.5423.
    QTest::newRow("plain text") << "plainTextSample"
                                << "Plain Text: Black, rgb(0 0 0)\n"
                                   "Contrast on Silver: 11.54:1\n"
                                   "Normal text: AA pass, AAA pass\n"
                                   "Large text: AA pass, AAA pass";
    // Blue on silver 4.7227.
    QTest::newRow("link") << "normalLinkSample"
                          << "Normal Link: Blue, rgb(0 0 255)\n"
                             "Contrast on Silver: 4.72:1\n"
                             "Normal text: AA pass, AAA fail\n"
                             "Large text: AA pass, AAA pass";
    // Purple on silver 5.17699: rounding would show 5.18.
    QTest::newRow("visited") << "visitedLinkSample"
                             << "Visited Link: Purple, rgb(128 0 128)\n"
                                "Contrast on Silver: 5.17:1\n"
                                "Normal text: AA pass, AAA fail\n"
                                "Large text: AA pass, AAA pass";
    // Red on silver 2.1977.
    QTest::newRow("active") << "activeLinkSample"
                            << "Active Link: Red, rgb(255 0 0)\n"
                               "Contrast on Silver: 2.19:1\n"
                               "Normal text: AA fail, AAA fail\n"
                               "Large text: AA fail, AAA fail\n"
                               "Nearest passing AA: #A30107, 4.50:1";
    QTest::newRow("hover") << "hoverLinkSample"
                           << "Hover Link: Red, rgb(255 0 0)\n"
                              "Contrast on Silver: 2.19:1\n"
                              "Normal text: AA fail, AAA fail\n"
                              "Large text: AA fail, AAA fail\n"
                              "Nearest passing AA: #A30107, 4.50:1";
}

void SampleToolTipsTest::startTooltipsTellColorsAndContrast()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    QCOMPARE(showToolTip(name.toLatin1().constData()), tooltip);
}

void SampleToolTipsTest::hoveringShowsTheTooltip()
{
    // The real path: the application asks the control under a resting pointer.
    auto *label = get<Label>("visitedLinkSample");
    QTest::mouseMove(label, QPoint(3, 3));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Visited Link: Purple, rgb(128 0 128)\n")));
}

void SampleToolTipsTest::tooltipsFollowTheMixerAndDoubleClicks()
{
    mix(255, 128, 64);
    QCOMPARE(showToolTip("swatch"), QStringLiteral("Swatch: #FF8040, rgb(255 128 64)"));

    // A tooltip on show must not take the element's clicks.
    QCOMPARE(showToolTip("normalLinkSample").section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Normal Link: Blue, rgb(0 0 255)"));
    doubleClick("normalLinkSample");
    QCOMPARE(get<Label>("normalLinkSample")->fontColor(), 0x004080FF);
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(),
             QStringLiteral("Changes \"LINK\" or \"A:LINK\" color property"));
    // #FF8040 on silver 1.37185.
    QCOMPARE(showToolTip("normalLinkSample"),
             QStringLiteral("Normal Link: #FF8040, rgb(255 128 64)\n"
                            "Contrast on Silver: 1.37:1\n"
                            "Normal text: AA fail, AAA fail\n"
                            "Large text: AA fail, AAA fail\n"
                            "Nearest passing AA: #A10B00, 4.50:1"));

    // A new background changes the contrast of every text.
    mix(51, 102, 153);
    showToolTip("samplePage");
    doubleClick("samplePage", QPoint(200, 50));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(),
             QStringLiteral("Changes \"BGCOLOR\" or \"background-color\" property"));
    QCOMPARE(showToolTip("samplePage"),
             QStringLiteral("Page background: #336699, rgb(51 102 153)"));
    // #FF8040 on #336699 2.40303; black on #336699 3.50129; red on #336699 1.50002.
    QCOMPARE(showToolTip("normalLinkSample"),
             QStringLiteral("Normal Link: #FF8040, rgb(255 128 64)\n"
                            "Contrast on #336699: 2.40:1\n"
                            "Normal text: AA fail, AAA fail\n"
                            "Large text: AA fail, AAA fail\n"
                            "Nearest passing AA: #FFDA9C, 4.50:1"));
    QCOMPARE(showToolTip("plainTextSample"), QStringLiteral("Plain Text: Black, rgb(0 0 0)\n"
                                                            "Contrast on #336699: 3.50:1\n"
                                                            "Normal text: AA fail, AAA fail\n"
                                                            "Large text: AA pass, AAA fail\n"
                                                            "Nearest passing AA: #83F3D6, 4.50:1"));
    QCOMPARE(showToolTip("hoverLinkSample").section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("Contrast on #336699: 1.50:1"));

    // Giving a text the background's own color: nothing to read.
    doubleClick("plainTextSample");
    QCOMPARE(showToolTip("plainTextSample").section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("Plain Text: #336699, rgb(51 102 153)\nContrast on #336699: 1.00:1"));
}

void SampleToolTipsTest::otherControlsKeepTheirOwnTooltips()
{
    // Only the sample page and the swatch are watched; a plain tooltip elsewhere
    // is still Qt's own.
    auto *button = get<QWidget>("clearButton");
    button->setToolTip(QStringLiteral("own tip"));
    QCOMPARE(showToolTip("clearButton"), QStringLiteral("<shown text differs from the service's>"));
    QCOMPARE(QToolTip::text(), QStringLiteral("own tip"));
    QCOMPARE(showToolTip("redCaption"), QStringLiteral("<no tooltip>"));
}

void SampleToolTipsTest::controlsHaveAccessibleNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("descriptionStart");

    const auto row = [](const char *name, const char *accessibleName, const char *description) {
        QTest::newRow(name) << name << accessibleName << description;
    };
    row("redField", "Red component", "The red component of the mixed color, 0 to 255.");
    row("greenField", "Green component", "The green component of the mixed color, 0 to 255.");
    row("blueField", "Blue component", "The blue component of the mixed color, 0 to 255.");
    row("redSlider", "Red slider", "Sets the red component");
    row("greenSlider", "Green slider", "Sets the green component");
    row("blueSlider", "Blue slider", "Sets the blue component");
    row("swatch", "Color swatch", "The color mixed from the red, green and blue");
    row("samplePage", "Page background sample", "The background of the sample page.");
    row("plainTextSample", "Plain Text sample", "The color of the text of the sample page.");
    row("normalLinkSample", "Normal Link sample", "The color of a link not yet visited.");
    row("visitedLinkSample", "Visited Link sample", "The color of a visited link.");
    row("activeLinkSample", "Active Link sample", "The color of a link while it is clicked.");
    row("hoverLinkSample", "Hover Link sample", "The color of a link under the mouse pointer.");
    row("outputArea", "Generated code", "The code Generate Code writes");
    // Named by their captions, without the accelerator marks.
    row("simpleOption", "Simply generare color", "Generate the mixed color");
    row("bodyOption", "Code for <BODY> tag", "Generate an HTML BODY tag");
    row("cssOption", "Code for CSS", "Generate CSS");
    row("generateButton", "Generate Code", "Writes the code of the chosen option");
    row("copyButton", "Copy to clipboard", "Copies the generated code");
    row("clearButton", "Clear", "Empties the generated code area.");
}

void SampleToolTipsTest::controlsHaveAccessibleNamesAndDescriptions()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, descriptionStart);
    QWidget *control = get<QWidget>(name.toLatin1().constData());
    QCOMPARE(accessible(control, QAccessible::Name), accessibleName);
    const QString description = accessible(control, QAccessible::Description);
    QVERIFY2(description.startsWith(descriptionStart), qPrintable(description));
}

void SampleToolTipsTest::listIsNamedAndDescribed()
{
    auto *list = get<QComboBox>("cssPropertyList");
    QCOMPARE(list->accessibleName(), QStringLiteral("CSS code"));
    QVERIFY(accessible(list, QAccessible::Description)
                .startsWith(QStringLiteral("The complete rule set of the sample page")));
#ifdef Q_OS_UNIX
    // Qt names a list-only combo box by its selection here and leaves its label
    // to the label relation; elsewhere the name set above is announced.
    QCOMPARE(accessible(list, QAccessible::Name), QStringLiteral("complete CSS set"));
#else
    QCOMPARE(accessible(list, QAccessible::Name), QStringLiteral("CSS code"));
#endif
}

void SampleToolTipsTest::descriptionsFollowTheColors()
{
    auto *swatch = get<Label>("swatch");
    auto *link = get<Label>("normalLinkSample");
    QCOMPARE(accessible(swatch, QAccessible::Description),
             QStringLiteral("The color mixed from the red, green and blue components. "
                            "Swatch: Black, rgb(0 0 0)."));
    QCOMPARE(accessible(link, QAccessible::Description),
             QStringLiteral("The color of a link not yet visited. A double-click gives it the "
                            "swatch color. Normal Link: Blue, rgb(0 0 255). Contrast on "
                            "Silver: 4.72:1. Normal text: AA pass, AAA fail. Large text: AA "
                            "pass, AAA pass."));

    mix(0, 0, 128);
    QVERIFY2(accessible(swatch, QAccessible::Description)
                 .endsWith(QStringLiteral(" Swatch: Navy, rgb(0 0 128).")),
             qPrintable(accessible(swatch, QAccessible::Description)));
    // A new background renews the contrast of all five texts, not only of the
    // element that changed.
    doubleClick("samplePage", QPoint(200, 50));
    for (std::size_t i = 1; i < SampleElements.size(); ++i) {
        const QString description =
            accessible(get<QWidget>(SampleElements[i]), QAccessible::Description);
        QVERIFY2(description.contains(QStringLiteral("Contrast on Navy: ")),
                 qPrintable(description));
    }
    QVERIFY(accessible(get<Panel>("samplePage"), QAccessible::Description)
                .endsWith(QStringLiteral(" Page background: Navy, rgb(0 0 128).")));
}

void SampleToolTipsTest::failingTextsAreDescribedWithTheirNearestPassingColor()
{
    // The search waits for the first frame, so the two reds of the start page
    // are told of their nearest passing color a moment after the window shows.
    auto *active = get<Label>("activeLinkSample");
    auto *hover = get<Label>("hoverLinkSample");
    const QString redTail = QStringLiteral("Red, rgb(255 0 0). Contrast on Silver: 2.19:1. "
                                           "Normal text: AA fail, AAA fail. Large text: AA fail, "
                                           "AAA fail. Nearest passing AA: #A30107, 4.50:1.");
    QTRY_VERIFY2(accessible(active, QAccessible::Description)
                     .endsWith(QStringLiteral(" Active Link: ") + redTail),
                 qPrintable(accessible(active, QAccessible::Description)));
    QTRY_VERIFY2(accessible(hover, QAccessible::Description)
                     .endsWith(QStringLiteral(" Hover Link: ") + redTail),
                 qPrintable(accessible(hover, QAccessible::Description)));

    // Equal texts share a suggestion; texts that part each have their own.
    mix(255, 128, 64);
    doubleClick("hoverLinkSample");
    QCOMPARE(hover->fontColor(), 0x004080FF);
    QVERIFY2(accessible(hover, QAccessible::Description)
                 .endsWith(QStringLiteral(" Nearest passing AA: #A10B00, 4.50:1.")),
             qPrintable(accessible(hover, QAccessible::Description)));
    QVERIFY2(accessible(active, QAccessible::Description).endsWith(redTail),
             qPrintable(accessible(active, QAccessible::Description)));
    doubleClick("activeLinkSample");
    QCOMPARE(showToolTip("activeLinkSample").section(QLatin1Char('\n'), 4),
             QStringLiteral("Nearest passing AA: #A10B00, 4.50:1"));
}

void SampleToolTipsTest::menusBoxesAndTipsUseTheWindowFont()
{
    const QFont before = QApplication::font();
    // A default unlike the window font, so the set-up must be what changes it.
    QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 20));
    const QFont platformDefault = QApplication::font();
    setUpProgram();
    MainWindow form; // laid out for the screen, as the program builds it
    // The menus are windows of their own, which take the program's default.
    auto *menu = form.findChild<QMenu *>(QStringLiteral("helpMenu"));
    const QFont menuFont = menu ? menu->font() : QFont();
    const QFont programDefault = QApplication::font();
    QApplication::setFont(before); // as the other tests expect it

    QVERIFY(menu);
    QVERIFY(programDefault != platformDefault);
    QCOMPARE(programDefault.family(), standInFamily("MS Sans Serif"));
    QCOMPARE(programDefault, form.font());
    QCOMPARE(menuFont, form.font());
}

QTEST_MAIN(SampleToolTipsTest)
#include "SampleToolTipsTest.moc"
