// The contrast tooltips of the sample page and the swatch, and what a screen
// reader is told about each control of the main window.

#include "MainWindowFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Application.h"
#include "ui/services/ColorToolTips.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/services/Fonts.h"
#include "ui/Unit1.h"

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

class Unit1ExtrasTest : public QObject, private TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // function and again around each row of a data-driven one, so no test sees a window that
    // another has changed.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot with the slot of the same name plus "_data": that one fills the table
    // first, then the test runs once for each row. Renaming one of the two without the other
    // breaks the pair.
    void startTooltipsTellColoursAndContrast_data();
    void startTooltipsTellColoursAndContrast();
    void hoveringShowsTheTooltip();
    void tooltipsFollowTheMixerAndDoubleClicks();
    void otherControlsKeepTheirOwnTooltips();

    void controlsHaveAccessibleNamesAndDescriptions_data();
    void controlsHaveAccessibleNamesAndDescriptions();
    void listIsNamedAndDescribed();
    void descriptionsFollowTheColours();

    void menusBoxesAndTipsUseTheWindowFont();

private:
    // The tooltip as the user gets it: through a tooltip event to the control.
    QString ShowToolTip(const char *name) const;
    // A real double-click, through the window: press, release, press, release.
    void DoubleClick(const char *name, QPoint at = QPoint(3, 3));
    // Returns a marker text instead of failing when the control has no accessible interface, so
    // the caller's comparison shows the reason.
    static QString Accessible(QWidget *control, QAccessible::Text text);
};

void Unit1ExtrasTest::initTestCase()
{
    InitApplication();
}

void Unit1ExtrasTest::init()
{
    // A fresh window for each run: the tests rely on the start colours (black swatch, silver page)
    // and mix or double-click from there.
    QVERIFY(OpenForm());
}

void Unit1ExtrasTest::cleanup()
{
    // The tooltip belongs to the application and not to the window, so closing the form is not
    // relied on to take it away.
    QToolTip::hideText();
    // An error message collected during a test fails it here, even when its own comparisons
    // passed; the messages are printed one to a line.
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
    CloseForm();
}

// Sends one tooltip event to the control and returns the text that came up. The two failures come
// back as marker texts in angle brackets, so a caller's QCOMPARE prints what went wrong, and a
// test can also expect a marker, as otherControlsKeepTheirOwnTooltips does.
QString Unit1ExtrasTest::ShowToolTip(const char *name) const
{
    QToolTip::hideText();
    QWidget *control = Get<QWidget>(name);
    const QPoint at(2, 2);
    // A help event carries the position twice, in the control's coordinates and in screen
    // coordinates, and both must mean the same point.
    QHelpEvent event(QEvent::ToolTip, at, control->mapToGlobal(at));
    // sendEvent delivers the event before it returns, so the outcome can be read in the next lines
    // without waiting.
    QApplication::sendEvent(control, &event);
    // A plain QWidget without a tooltip text ignores this event, so an event nobody accepted
    // counts as no tooltip.
    if (!event.isAccepted() || !QToolTip::isVisible())
        return QStringLiteral("<no tooltip>");
    // The service's own text must be what was shown.
    const QString shown = QToolTip::text();
    // The service is looked up by its type among the form's children, so it must be owned by the
    // form to be found.
    const auto *tips = form_->findChild<ColorToolTips *>();
    if (!tips || tips->ToolTipText(control) != shown)
        return QStringLiteral("<shown text differs from the service's>");
    return shown;
}

// The clicks go to the window and not to the control, so Qt itself picks the receiver by position,
// as with a real mouse. The point must therefore hit the named control and not a child that lies
// over it; for Panel1 the callers pass (200, 50) instead of the default.
void Unit1ExtrasTest::DoubleClick(const char *name, QPoint at)
{
    // The point is given in the control's coordinates and has to be converted to those of the
    // form, whose window receives it.
    QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       Get<QWidget>(name)->mapTo(form_.get(), at));
}

QString Unit1ExtrasTest::Accessible(QWidget *control, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(text) : QStringLiteral("<no accessible interface>");
}

// The expected verdicts follow the WCAG limits: normal text needs 4.5 for AA and 7 for AAA, large
// text 3 for AA and 4.5 for AAA. So 4.72 passes all but AAA for normal text, and 2.19 passes
// nothing. The swatch and the page background have no contrast lines, since they are not text.
void Unit1ExtrasTest::startTooltipsTellColoursAndContrast_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("swatch") << "ColorDisplay"
                            << "Swatch: Black, rgb(0, 0, 0)";
    QTest::newRow("background") << "Panel1"
                                << "Page background: Silver, rgb(192, 192, 192)";
    // Black on silver 11.5423.
    QTest::newRow("plain text") << "Label1"
                                << "Plain Text: Black, rgb(0, 0, 0)\n"
                                   "Contrast on Silver: 11.54:1\n"
                                   "Normal text: AA pass, AAA pass\n"
                                   "Large text: AA pass, AAA pass";
    // Blue on silver 4.7227.
    QTest::newRow("link") << "Label2"
                          << "Normal Link: Blue, rgb(0, 0, 255)\n"
                             "Contrast on Silver: 4.72:1\n"
                             "Normal text: AA pass, AAA fail\n"
                             "Large text: AA pass, AAA pass";
    // Purple on silver 5.17699: rounding would show 5.18.
    QTest::newRow("visited") << "Label3"
                             << "Visited Link: Purple, rgb(128, 0, 128)\n"
                                "Contrast on Silver: 5.17:1\n"
                                "Normal text: AA pass, AAA fail\n"
                                "Large text: AA pass, AAA pass";
    // Red on silver 2.1977.
    QTest::newRow("active") << "Label4"
                            << "Active Link: Red, rgb(255, 0, 0)\n"
                               "Contrast on Silver: 2.19:1\n"
                               "Normal text: AA fail, AAA fail\n"
                               "Large text: AA fail, AAA fail";
    // The same red as the active link, so only the first line differs. The ratio 2.1977 is cut to
    // 2.19, where rounding would give 2.20.
    QTest::newRow("hover") << "Label5"
                           << "Hover Link: Red, rgb(255, 0, 0)\n"
                              "Contrast on Silver: 2.19:1\n"
                              "Normal text: AA fail, AAA fail\n"
                              "Large text: AA fail, AAA fail";
}

void Unit1ExtrasTest::startTooltipsTellColoursAndContrast()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    // The whole text is compared, line breaks included. The temporary byte array lives until the
    // end of this statement, so the pointer stays valid during the call.
    QCOMPARE(ShowToolTip(name.toLatin1().constData()), tooltip);
}

void Unit1ExtrasTest::hoveringShowsTheTooltip()
{
    // The real path: the application asks the control under a resting pointer.
    auto *label = Get<Label>("Label3");
    // Only the pointer is moved; no tooltip event is sent by hand, unlike in ShowToolTip.
    QTest::mouseMove(label, QPoint(3, 3));
    // Qt waits a moment over a resting pointer before it asks for the tooltip, so this has to poll
    // instead of checking once.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(
        QToolTip::text().startsWith(QStringLiteral("Visited Link: Purple, rgb(128, 0, 128)\n")));
}

void Unit1ExtrasTest::tooltipsFollowTheMixerAndDoubleClicks()
{
    // In hexadecimal 255, 128 and 64 are FF, 80 and 40. This mix has no colour name in the
    // tooltip, so the hexadecimal form stands in its place.
    Mix(255, 128, 64);
    QCOMPARE(ShowToolTip("ColorDisplay"), QStringLiteral("Swatch: #FF8040, rgb(255, 128, 64)"));

    // A tooltip on show must not take the element's clicks.
    QCOMPARE(ShowToolTip("Label2").section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Normal Link: Blue, rgb(0, 0, 255)"));
    DoubleClick("Label2");
    // The colour value holds red in its lowest byte: red FF, green 80 and blue 40 read 0x004080FF,
    // the reverse of the #FF8040 in the tooltip.
    QCOMPARE(Get<Label>("Label2")->FontColor(), 0x004080FF);
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(),
             QStringLiteral("Changes \"LINK\" or \"A:LINK\" color property"));
    // #FF8040 on silver 1.37185.
    QCOMPARE(ShowToolTip("Label2"), QStringLiteral("Normal Link: #FF8040, rgb(255, 128, 64)\n"
                                                   "Contrast on Silver: 1.37:1\n"
                                                   "Normal text: AA fail, AAA fail\n"
                                                   "Large text: AA fail, AAA fail"));

    // A new background changes the contrast of every text.
    Mix(51, 102, 153);
    // Brings up the panel's tooltip first, so that this double-click, too, is made with a tooltip
    // on show.
    ShowToolTip("Panel1");
    DoubleClick("Panel1", QPoint(200, 50));
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(),
             QStringLiteral("Changes \"BGCOLOR\" or \"background-color\" property"));
    QCOMPARE(ShowToolTip("Panel1"), QStringLiteral("Page background: #336699, rgb(51, 102, 153)"));
    // #FF8040 on #336699 2.40303; black on #336699 3.50129; red on #336699 1.50002.
    QCOMPARE(ShowToolTip("Label2"), QStringLiteral("Normal Link: #FF8040, rgb(255, 128, 64)\n"
                                                   "Contrast on #336699: 2.40:1\n"
                                                   "Normal text: AA fail, AAA fail\n"
                                                   "Large text: AA fail, AAA fail"));
    // A ratio of 3.50 lies between the limits 3 and 4.5, so large text passes AA and nothing else
    // passes. No row of the start table has this combination.
    QCOMPARE(ShowToolTip("Label1"), QStringLiteral("Plain Text: Black, rgb(0, 0, 0)\n"
                                                   "Contrast on #336699: 3.50:1\n"
                                                   "Normal text: AA fail, AAA fail\n"
                                                   "Large text: AA pass, AAA fail"));
    // Sections count from 0, so this is the second line alone. Label5 was never clicked: its red
    // is unchanged and only the background moved its ratio.
    QCOMPARE(ShowToolTip("Label5").section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("Contrast on #336699: 1.50:1"));

    // Giving a text the background's own colour: nothing to read.
    DoubleClick("Label1");
    // The swatch still holds the #336699 that was given to the panel, so text and background are
    // now equal. Both sides of the ratio are then the same number, which gives 1.00, the lowest
    // possible value.
    QCOMPARE(ShowToolTip("Label1").section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("Plain Text: #336699, rgb(51, 102, 153)\nContrast on #336699: 1.00:1"));
}

void Unit1ExtrasTest::otherControlsKeepTheirOwnTooltips()
{
    // Only the sample page and the swatch are watched; a plain tooltip elsewhere
    // is still Qt's own.
    auto *button = Get<QWidget>("Button2");
    button->setToolTip(QStringLiteral("own tip"));
    // The marker is the expected result here: a tooltip did appear, but it is not a text of the
    // service. The next line shows that it is the button's own.
    QCOMPARE(ShowToolTip("Button2"), QStringLiteral("<shown text differs from the service's>"));
    QCOMPARE(QToolTip::text(), QStringLiteral("own tip"));
    // This label is neither watched nor given a tooltip, so nothing may appear.
    QCOMPARE(ShowToolTip("Label6"), QStringLiteral("<no tooltip>"));
}

void Unit1ExtrasTest::controlsHaveAccessibleNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    // Only the start of each description is compared, because those of the swatch and the samples
    // end with the current colours; descriptionsFollowTheColours checks that part.
    QTest::addColumn<QString>("descriptionStart");

    // The control's name serves both as the row's title in the test output and as the value by
    // which the control is looked up.
    const auto row = [](const char *name, const char *accessibleName, const char *description) {
        QTest::newRow(name) << name << accessibleName << description;
    };
    row("RedCh", "Red component", "The red component of the mixed colour, 0 to 255.");
    row("GreenCh", "Green component", "The green component of the mixed colour, 0 to 255.");
    row("BlueCh", "Blue component", "The blue component of the mixed colour, 0 to 255.");
    row("ScrollBar1", "Red slider", "Sets the red component");
    row("ScrollBar2", "Green slider", "Sets the green component");
    row("ScrollBar3", "Blue slider", "Sets the blue component");
    row("ColorDisplay", "Colour swatch", "The colour mixed from the red, green and blue");
    row("Panel1", "Page background sample", "The background of the sample page.");
    row("Label1", "Plain Text sample", "The colour of the text of the sample page.");
    row("Label2", "Normal Link sample", "The colour of a link not yet visited.");
    row("Label3", "Visited Link sample", "The colour of a visited link.");
    row("Label4", "Active Link sample", "The colour of a link while it is clicked.");
    row("Label5", "Hover Link sample", "The colour of a link under the mouse pointer.");
    row("ResText", "Generated code", "The code Generate Code writes");
    // Named by their captions, without the accelerator marks.
    row("optSimpleGen", "Simply generare color", "Generate the mixed colour");
    row("optBodyGen", "Code for <BODY> tag", "Generate an HTML BODY tag");
    row("optCSSGen", "Code for CSS", "Generate CSS");
    row("btnGenerate", "Generate Code", "Writes the code of the chosen option");
    row("Button1", "Copy to clipboard", "Copies the generated code");
    row("Button2", "Clear", "Empties the generated code area.");
}

void Unit1ExtrasTest::controlsHaveAccessibleNamesAndDescriptions()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, descriptionStart);
    QWidget *control = Get<QWidget>(name.toLatin1().constData());
    // Asked through the accessible interface and not through the widget's property, because Qt may
    // answer differently from what was set, as listIsNamedAndDescribed shows, or derive the name
    // from the caption.
    QCOMPARE(Accessible(control, QAccessible::Name), accessibleName);
    const QString description = Accessible(control, QAccessible::Description);
    // A failed startsWith would only report false, so the full description is printed with it.
    QVERIFY2(description.startsWith(descriptionStart), qPrintable(description));
}

void Unit1ExtrasTest::listIsNamedAndDescribed()
{
    auto *list = Get<QComboBox>("CSSMode");
    // This reads the property that was set on the widget; the checks below read what Qt passes on
    // to a screen reader.
    QCOMPARE(list->accessibleName(), QStringLiteral("CSS code"));
    QVERIFY(Accessible(list, QAccessible::Description)
                .startsWith(QStringLiteral("The complete rule set of the sample page")));
#ifdef Q_OS_UNIX
    // Qt names a list-only combo box by its selection here and leaves its label
    // to the label relation; elsewhere the name set above is announced.
    QCOMPARE(Accessible(list, QAccessible::Name), QStringLiteral("complete CSS set"));
#else
    QCOMPARE(Accessible(list, QAccessible::Name), QStringLiteral("CSS code"));
#endif
}

void Unit1ExtrasTest::descriptionsFollowTheColours()
{
    auto *swatch = Get<Label>("ColorDisplay");
    auto *link = Get<Label>("Label2");
    QCOMPARE(Accessible(swatch, QAccessible::Description),
             QStringLiteral("The colour mixed from the red, green and blue components. "
                            "Swatch: Black, rgb(0, 0, 0)."));
    // The fixed sentence is followed by the lines of the tooltip, each turned into a sentence: the
    // line breaks become ". " and a full stop closes the text.
    QCOMPARE(Accessible(link, QAccessible::Description),
             QStringLiteral("The colour of a link not yet visited. A double-click gives it the "
                            "swatch colour. Normal Link: Blue, rgb(0, 0, 255). Contrast on "
                            "Silver: 4.72:1. Normal text: AA pass, AAA fail. Large text: AA "
                            "pass, AAA pass."));

    Mix(0, 0, 128);
    QVERIFY2(Accessible(swatch, QAccessible::Description)
                 .endsWith(QStringLiteral(" Swatch: Navy, rgb(0, 0, 128).")),
             qPrintable(Accessible(swatch, QAccessible::Description)));
    // Navy on the link's blue: the link's contrast moves with the background.
    DoubleClick("Panel1", QPoint(200, 50));
    // Only the background's name is checked, not the ratio: it proves that a description is
    // renewed when another control, the panel, changes its colour.
    QVERIFY2(
        Accessible(link, QAccessible::Description).contains(QStringLiteral("Contrast on Navy: ")),
        qPrintable(Accessible(link, QAccessible::Description)));
    QVERIFY(Accessible(Get<Panel>("Panel1"), QAccessible::Description)
                .endsWith(QStringLiteral(" Page background: Navy, rgb(0, 0, 128).")));
}

void Unit1ExtrasTest::menusBoxesAndTipsUseTheWindowFont()
{
    // The font is a setting of the whole application, so the old one is kept here to be put back
    // before the checks. A failing check returns at once and would otherwise leave the new font to
    // the tests that follow.
    const QFont platformDefault = QApplication::font();
    // Must come before the form is built. The fixture's own window already exists by now, which is
    // why this test creates a second one.
    Application::InstallWindowFont();
    TForm1 form; // laid out for the screen, as the program builds it
    // The menus are windows of their own, which take the program's default.
    auto *menu = form.findChild<QMenu *>(QStringLiteral("Help1"));
    // A missing menu must not crash the test before the font is restored; the check for it comes
    // later.
    const QFont menuFont = menu ? menu->font() : QFont();
    const QFont programDefault = QApplication::font();
    QApplication::setFont(platformDefault); // as the other tests expect it

    QVERIFY(menu);
    // Without this difference the comparisons below could hold even if no font had been installed.
    QVERIFY(programDefault != platformDefault);
    QCOMPARE(programDefault.family(), StandInFamily("MS Sans Serif"));
    QCOMPARE(programDefault, form.font());
    QCOMPARE(menuFont, form.font());
}

// Supplies a main function that creates the QApplication and runs the slots. The .moc file has to
// be included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(Unit1ExtrasTest)
#include "Unit1ExtrasTest.moc"
