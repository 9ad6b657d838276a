// The Edit menu and the swatch's menu: colors pasted, dropped and picked go
// through the mixer's fields, the mixed color goes out as CSS text or to the
// sample page, and none of it takes a key the window already uses.

#include "MainWindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/SampleToolTips.h"

#include <array>
#include <map>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

using namespace velumo;

namespace
{
// The index is the channel, 0 red, 1 green, 2 blue, and Sliders follows the same order. checkMixer
// and the broken-field test index by it, so the two arrays must change together.
constexpr std::array<const char *, 3> Fields{"redField", "greenField", "blueField"};
constexpr std::array<const char *, 3> Sliders{"redSlider", "greenSlider", "blueSlider"};
// The order is that of the fixture's SampleElements and of sampleColor(). The double-click test
// uses one index for all three, and the swatch menu test reads sampleColor(2) after
// giveNormalLinkAction, so an entry moved here alone would compare the wrong elements.
constexpr std::array<const char *, 6> GiveActions{"giveBackgroundAction", "givePlainTextAction",
                                                  "giveNormalLinkAction", "giveVisitedLinkAction",
                                                  "giveActiveLinkAction", "giveHoverLinkAction"};
} // namespace

// Each test starts from a known mix, sends a color in by one way (clipboard, key, drop, menu),
// then reads back fields, sliders, swatch and status line. The fixture is a private base: its
// helpers mix(), get() and swatch() and its members window_ and errors_ serve the tests here
// without becoming part of the QObject that Qt Test runs.
class EditMenuTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initApplication(); }
    // Qt Test runs this before every data row, not just every function, so no row sees the colors,
    // the status or the errors that another left. A window that fails to open skips the row
    // instead of running it on nothing.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void editMenuStandsBetweenFileAndHelp();
    void pasteGoesThroughTheMixer_data();
    void pasteGoesThroughTheMixer();
    void pasteLooksAsIfTyped();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void refusalFitsTheStatusBar_data();
    void refusalFitsTheStatusBar();
    void pasteOverABrokenFieldShowsNoError_data();
    void pasteOverABrokenFieldShowsNoError();
    void ctrlShiftVPastesWhereverTheFocusIs_data();
    void ctrlShiftVPastesWhereverTheFocusIs();
    void giveSwatchColorEqualsADoubleClick_data();
    void giveSwatchColorEqualsADoubleClick();
    void copyColorAsWritesEachFormAndPastesBack_data();
    void copyColorAsWritesEachFormAndPastesBack();
    void dropOnTheSwatchTakesTheColor_data();
    void dropOnTheSwatchTakesTheColor();
    void everyDropTargetTakesACopy_data();
    void everyDropTargetTakesACopy();
    void swatchMenuHoldsTheEditEntries();
    void pickWithoutAWayToPickSaysSo();
    void shortcutsCollideWithNothing();

private:
    // Triggers the action itself instead of sending its key, so the tests of what a paste does
    // don't depend on focus. The key has its own test. The callers check right after the call, so
    // the paste has to be finished when trigger() returns.
    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        get<QAction>("pasteColorAction")->trigger();
    }
    // The full message as it was given to the bar. The label that paints it may hold a shortened
    // one, which refusalFitsTheStatusBar reads separately from "statusText".
    QString status() const { return get<StatusBar>("statusBar")->simpleText(); }
    // Checks the three places where the mixed color shows: field text, slider position and swatch.
    // A QCOMPARE that fails in here returns from this helper only; the test is marked failed, but
    // the calling function goes on.
    void checkMixer(int red, int green, int blue) const
    {
        const std::array<int, 3> values{red, green, blue};
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(get<QLineEdit>(Fields[i])->text(), QString::number(values[i]));
            QCOMPARE(get<QScrollBar>(Sliders[i])->value(), values[i]);
        }
        // The swatch packs its color with red in the lowest byte. Tomato, 255 99 71, gives 255 |
        // 99 << 8 | 71 << 16 = 4678655, or 0x4763FF.
        QCOMPARE(swatch(), red | green << 8 | blue << 16);
    }
    // Ends the whole run when the menu is missing, so callers may use the result without a null
    // check. findChild searches all levels, so submenus such as "copyColorMenu" are found as well.
    QMenu *menu(const char *name) const
    {
        auto *found = window_->findChild<QMenu *>(QLatin1String(name));
        if (!found)
            qFatal("no menu %s", name);
        return found;
    }
};

void EditMenuTest::editMenuStandsBetweenFileAndHelp()
{
    const QList<QAction *> menus = window_->menuBar()->actions();
    QCOMPARE(menus.constFirst()->text(), QStringLiteral("File"));
    QCOMPARE(menus.constLast()->text(), QStringLiteral("Help"));
    // Compares the action itself, not only its title, so a second menu that happened to be called
    // Edit would not pass.
    QCOMPARE(menus[1], menu("editMenu")->menuAction());
    QCOMPARE(menus[1]->text(), QStringLiteral("Edit"));
    QStringList entries;
    for (QAction *action : menu("editMenu")->actions())
        entries << action->text();
    // text() would return a mnemonic's ampersand and an empty string for a separator, so this list
    // also holds the menu to plain names with no separator between them. Entries added to the menu
    // must be added here in their place.
    QCOMPARE(entries, (QStringList{"Paste Color", QStringLiteral("Enter Color\u2026"),
                                   "Pick Color from Screen", "Recent Colors", "Copy Color As",
                                   "Give Swatch Color To", "Make Readable"}));
    QCOMPARE(get<QAction>("pasteColorAction")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(get<QAction>("pickColorAction")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QCOMPARE(get<QAction>("enterColorAction")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QStringList give;
    for (QAction *action : menu("giveColorMenu")->actions())
        give << action->text();
    QCOMPARE(give, (QStringList{"Background", "Plain Text", "Normal Link", "Visited Link",
                                "Active Link", "Hover Link"}));
    // One entry for each form that copyColorAsWritesEachFormAndPastesBack goes through: hex, rgb,
    // hsl, oklch and name.
    QCOMPARE(menu("copyColorMenu")->actions().size(), 5);
}

void EditMenuTest::pasteGoesThroughTheMixer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // The whole status line. The pasted text is quoted in it as the user wrote it, and notes on
    // what was lost come before the colon and the resulting rgb().
    QTest::addColumn<QString>("shown");
    QTest::newRow("name") << "tomato" << 255 << 99 << 71
                          << QStringLiteral("Pasted tomato: rgb(255 99 71)");
    QTest::newRow("hex") << "#336699" << 51 << 102 << 153
                         << QStringLiteral("Pasted #336699: rgb(51 102 153)");
    // Space around the text goes, yet the semicolon stays in the quoted text. At 25% lightness and
    // full saturation the green channel is half of 255, 127.5, which rounds up to 128.
    QTest::newRow("hsl with spaces and ';'")
        << "  hsl(120 100% 25%);\n"
        << 0 << 128 << 0 << QStringLiteral("Pasted hsl(120 100% 25%);: rgb(0 128 0)");
    // The alpha is dropped, not blended with a background: red stays 255 and the message says that
    // something was left out.
    QTest::newRow("half transparent")
        << "rgb(255 0 0 / 50%)" << 255 << 0 << 0
        << QStringLiteral("Pasted rgb(255 0 0 / 50%) without its transparency: rgb(255 0 0)");
    // The keyword stands for black with no opacity, so 0 0 0 remains once the alpha is dropped.
    QTest::newRow("transparent") << "transparent" << 0 << 0 << 0
                                 << QStringLiteral(
                                        "Pasted transparent without its transparency: rgb(0 0 0)");
    // This one lies inside sRGB, so the message must carry no note about mapping.
    QTest::newRow("oklch") << "oklch(70% 0.1 200)" << 64 << 177 << 183
                           << QStringLiteral("Pasted oklch(70% 0.1 200): rgb(64 177 183)");
    // The strongest red of Display P3 lies outside sRGB. Cutting each channel off at its range
    // would give 255 0 0; the 11 and 12 show that the color is mapped into the range instead.
    QTest::newRow("outside sRGB")
        << "color(display-p3 1 0 0)" << 255 << 11 << 12
        << QStringLiteral("Pasted color(display-p3 1 0 0), mapped into sRGB: rgb(255 11 12)");
    // Both notes appear together, the one on transparency first, joined by a comma.
    QTest::newRow("outside sRGB and transparent")
        << "color(display-p3 1 0 0 / 0.5)" << 255 << 11 << 12
        << QStringLiteral("Pasted color(display-p3 1 0 0 / 0.5) without its transparency, "
                          "mapped into sRGB: rgb(255 11 12)");
    // A single declaration counts as a color: the property name and !important are passed over in
    // reading it, but stay in the quoted text.
    QTest::newRow("declaration") << "background-color: tomato !important" << 255 << 99 << 71
                                 << QStringLiteral(
                                        "Pasted background-color: tomato !important: rgb(255 "
                                        "99 71)");
}

void EditMenuTest::pasteGoesThroughTheMixer()
{
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, shown);
    // No row expects 1, 2 or 3 in any channel, so a paste that left even one field as it was
    // fails.
    mix(1, 2, 3);
    paste(text);
    checkMixer(red, green, blue);
    QCOMPARE(status(), shown);
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::pasteLooksAsIfTyped()
{
    // The tooltip and the screen reader's description renew with every change
    // of the swatch; after a paste they must be those that typing gives.
    const auto *tips = window_->findChild<SampleToolTips *>();
    auto *swatchLabel = get<Label>("swatch");
    // 192 in each channel is the named color silver, which gives the tooltip a word to look for.
    // Without that check two empty tooltips would compare equal further down.
    paste(QStringLiteral("#c0c0c0"));
    const QString tip = tips->toolTipText(swatchLabel);
    const QString description = swatchLabel->accessibleDescription();
    QVERIFY2(tip.contains(QLatin1String("Silver")), qPrintable(tip));
    // Moves the swatch away first, so that typing 192 again is a real change. The comparison after
    // it also shows that the tooltip follows the color and is not merely stuck on the pasted one.
    mix(0, 0, 0);
    QVERIFY(tips->toolTipText(swatchLabel) != tip);
    mix(192, 192, 192);
    QCOMPARE(tips->toolTipText(swatchLabel), tip);
    QCOMPARE(swatchLabel->accessibleDescription(), description);
}

// Each row is a text and the exact line that refuses it. The rows fall into four groups: nothing
// there, not a color, a color that only a page could resolve, and texts that would be awkward to
// quote in a status bar.
void EditMenuTest::refusedPasteChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << QStringLiteral("Nothing pasted: the clipboard holds no color");
    // Text made up of white space only is treated like an empty clipboard, not quoted back as a
    // pair of marks around nothing.
    QTest::newRow("spaces") << " \n "
                            << QStringLiteral("Nothing pasted: the clipboard holds no color");
    QTest::newRow("words") << "not a color"
                           << QStringLiteral("Nothing pasted: \"not a color\" is not a CSS color");
    QTest::newRow("markup") << "<b>red</b>"
                            << QStringLiteral("Nothing pasted: \"<b>red</b>\" is not a CSS color");
    // A text refused for want of a page says what of the page it needs.
    const struct {
        const char *tag;
        const char *text;
        // Only the end of the message, after the quoted text. The loop below puts the common
        // beginning in front, so the reasons can be compared with each other here.
        const char *why;
    } needs[] = {
        {"currentcolor", "currentcolor", "needs currentcolor: the color of the text around it"},
        {"system color", "rgb(from Canvas r g b)",
         "needs a system color: the colors of the browser showing the page"},
        {"wide keyword", "inherit",
         "needs the page's other rules: a CSS-wide keyword takes its color from them"},
        {"var()", "color-mix(in srgb, var(--a), red)", "needs var(): a page's custom property"},
        {"env()", "rgb(env(--r) 0 0)", "needs env(): a value of the browser showing the page"},
        {"attr()", "rgb(attr(data-r) 0 0)", "needs attr(): an attribute of the element it colors"},
        {"light-dark()", "light-dark(white, black)", "needs light-dark(): the page's color scheme"},
        {"sibling-index()", "rgb(calc(sibling-index() * 9) 0 0)",
         "needs the element's place among its siblings in the page"},
        {"device-cmyk()", "device-cmyk(0 0 0 1)",
         "has no one sRGB color without a printer's profile"},
        {"relative length", "hsl(calc(10vw / 1px) 100% 50%)",
         "needs a page's font or window size for its relative length"},
    };
    // arg() with both texts at once fills the two places in one pass, so a percent sign in the
    // pasted CSS, as in the hsl() row, cannot be taken for a place marker.
    for (const auto &need : needs)
        QTest::newRow(need.tag) << need.text
                                << QStringLiteral("Nothing pasted: \"%1\" %2")
                                       .arg(QLatin1String(need.text), QLatin1String(need.why));
    // The quote has to stay on one line: newline and tab become spaces. Escape, 0x1B, is shown by
    // its control picture, U+2400 plus 0x1B, which is U+241B.
    QTest::newRow("lines and controls")
        << "red\nand\tblue\x1b"
        << QStringLiteral("Nothing pasted: \"red and blue\u241B\" is not a CSS color");
    // Delete has a picture of its own, U+2421, outside the run that starts at U+2400. U+009B has
    // none, so its code is written out in angle brackets.
    QTest::newRow("delete and a control with no picture")
        << "red\u009B\x7F"
        << QStringLiteral("Nothing pasted: \"red<U+009B>\u2421\" is not a CSS color");
    // Right-to-left text is wrapped in U+2068 and U+2069, a directional isolate, so that it cannot
    // reorder the English words and the quotation marks around it.
    QTest::newRow("right to left")
        << QString::fromUtf8("\u05d0\u05d3\u05d5\u05dd")
        << QString::fromUtf8(
               "Nothing pasted: \"\u2068\u05d0\u05d3\u05d5\u05dd\u2069\" is not a CSS "
               "color");
    // An override left as it is would turn around the display of whatever follows it in the
    // message, so its code is spelled out instead.
    QTest::newRow("override") << QStringLiteral("\u202Ered")
                              << QStringLiteral(
                                     "Nothing pasted: \"<U+202E>red\" is not a CSS color");
    QTest::newRow("embedding and pop")
        << QStringLiteral("\u202Bred\u202C")
        << QStringLiteral("Nothing pasted: \"<U+202B>red<U+202C>\" is not a CSS color");
    // Of the 60 letters the message keeps the first 40 and puts an ellipsis in place of the other
    // 20.
    QTest::newRow("long") << QString(60, QLatin1Char('z'))
                          << QStringLiteral("Nothing pasted: \"") + QString(40, QLatin1Char('z')) +
                                 QChar(0x2026) + QStringLiteral("\" is not a CSS color");
    // One declaration is accepted, as the row "declaration" of the other table shows. Two are
    // refused instead of the first being taken silently.
    QTest::newRow("several colors")
        << "color: red;\nbackground: blue;"
        << QStringLiteral("Nothing pasted: \"color: red; background: blue;\" holds several colors");
    // Trimmed, this would be the plain color #fff. The refusal shows that the length, 5004
    // characters here, is judged before the spaces are taken off.
    QTest::newRow("far too long")
        << QStringLiteral("#fff") + QString(5000, QLatin1Char(' '))
        << QStringLiteral("Nothing pasted: the clipboard holds a text far too long for a color");
}

void EditMenuTest::refusedPasteChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The same three numbers are expected after the paste: a refusal must leave fields, sliders
    // and swatch alone.
    mix(10, 20, 30);
    paste(text);
    checkMixer(10, 20, 30);
    QCOMPARE(status(), shown);
    QVERIFY(errors_.isEmpty());
    // Shown as the plain text it is, whatever it looks like.
    const auto labels = get<StatusBar>("statusBar")->findChildren<QLabel *>();
    // The row "markup" is the one at stake: read as rich text, its tags would vanish from the
    // message and "red" would appear in bold.
    for (const QLabel *label : labels) {
        if (label->text() == shown)
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// Each reason starts with the closing quotation mark, so a match at the end of the line proves
// that the quote was closed and the explanation left whole.
void EditMenuTest::refusalFitsTheStatusBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no color of its own")
        << QStringLiteral("var(--a-custom-property-with-a-name-far-longer-than-usual)")
        << QStringLiteral("\" needs var(): a page's custom property");
    // These are 39 characters, fewer than the 40 that the row "long" keeps, so the ellipsis the
    // test asks for has to come from fitting the text to the label's width.
    QTest::newRow("several colors") << QStringLiteral("#fff #000 #fff #000 #fff #000 #fff #000")
                                    << QStringLiteral("\" holds several colors");
    // Fifty letters, so the quote is cut inside a directional isolate. The test then checks that
    // the isolate is still closed.
    QTest::newRow("right to left")
        << QString(50, QChar(0x05d0)) << QStringLiteral("\" is not a CSS color");
}

void EditMenuTest::refusalFitsTheStatusBar()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    auto *bar = get<StatusBar>("statusBar");
    // The bar keeps the desktop's font whatever the window's size: one a quarter larger
    // than the window was laid out for is where a long quote would run off.
    QFont font = bar->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    bar->setFont(font);
    paste(text);
    // The bar keeps the longer message, and the label shows one cut to its width. Both must end
    // with the reason: the quoted text gives way, never the explanation.
    QVERIFY(status().endsWith(reason));
    const auto *shown = get<QLabel>("statusText");
    QVERIFY2(shown->text().endsWith(reason), qPrintable(shown->text()));
    // Measured in the enlarged font against the label's inner width, so the text really fits
    // instead of being clipped at the edge.
    QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(shown->text()) <=
                 shown->contentsRect().width(),
             qPrintable(shown->text()));
    QVERIFY(shown->text().startsWith(QStringLiteral("Nothing pasted: \"")));
    QVERIFY(shown->text().contains(QChar(0x2026)));
    // A cut that took away the closing U+2069 would let the isolate run on over the reason after
    // it. For rows without right-to-left text both counts are 0.
    QCOMPARE(shown->text().count(QChar(0x2068)), shown->text().count(QChar(0x2069)));
    // What was cut from the label stays within reach in its tooltip.
    QCOMPARE(shown->toolTip(), status());
    // A screen reader reads the whole text, from the bar's own child.
    QAccessibleInterface *barReading = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barReading);
    QStringList read;
    // Goes through the bar's accessible children and collects their names. Which child carries the
    // message is left open; one of them must have it uncut.
    for (int i = 0; i < barReading->childCount(); ++i)
        read << barReading->child(i)->text(QAccessible::Name);
    QVERIFY2(read.contains(status()), qPrintable(read.join(QLatin1Char('|'))));
}

// Three fields by three broken texts, nine rows. Every field gets its turn because a paste has
// three values to bring in, and the broken one may come first, second or last.
void EditMenuTest::pasteOverABrokenFieldShowsNoError_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("broken");
    for (int field = 0; field < 3; ++field) {
        QTest::addRow("%s holds x", Fields[field]) << field << QStringLiteral("x");
        QTest::addRow("%s empty", Fields[field]) << field << QString();
        QTest::addRow("%s holds $", Fields[field]) << field << QStringLiteral("$");
    }
}

void EditMenuTest::pasteOverABrokenFieldShowsNoError()
{
    QFETCH(int, field);
    QFETCH(QString, broken);
    // A broken text stays only in a field whose slider already stands at 0.
    std::array<int, 3> start{200, 100, 50};
    start[static_cast<std::size_t>(field)] = 0;
    mix(start[0], start[1], start[2]);
    typeOver(Fields[field], broken);
    QCOMPARE(get<QLineEdit>(Fields[field])->text(), broken);
    QVERIFY(!errors_.isEmpty()); // the field really is broken
    // Typing the broken text reported errors, as the line before requires. They are dropped so
    // that the next check sees only what the paste itself reports.
    errors_.clear();
    paste(QStringLiteral("#102030"));
    // A paste that set the fields one by one and checked all three after each would meet the
    // broken field before its turn and report it, though the user has just replaced it.
    QCOMPARE(errors_, QStringList());
    // The hexadecimal pairs 10, 20 and 30 are 16, 32 and 48.
    checkMixer(16, 32, 48);
}

// Widgets of different kinds, since each handles keys in its own way: text fields, the output
// area, a button, an option, a slider and a list.
void EditMenuTest::ctrlShiftVPastesWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    for (const char *name : {"redField", "blueField", "outputArea", "generateButton",
                             "simpleOption", "greenSlider", "cssPropertyList"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void EditMenuTest::ctrlShiftVPastesWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    auto *area = get<QPlainTextEdit>("outputArea");
    // A known text in the area: had the key also pasted there, the clipboard's text would show up
    // beside or in place of it.
    area->setPlainText(QStringLiteral("code"));
    auto *target = get<QWidget>(focus.toLatin1().constData());
    // A disabled widget takes neither focus nor keys, so one that starts out disabled is enabled
    // for the test.
    if (!target->isEnabled())
        target->setEnabled(true);
    target->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("rgb(255 128 64)"));
    // Sent to the focused widget and not to the window, so the menu's shortcut has to win over the
    // widget's own handling of the key.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Taken by the menu, not pasted into the field or the area as text.
    checkMixer(255, 128, 64);
    QCOMPARE(area->toPlainText(), QStringLiteral("code"));
    QCOMPARE(status(), QStringLiteral("Pasted rgb(255 128 64): rgb(255 128 64)"));
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::giveSwatchColorEqualsADoubleClick_data()
{
    QTest::addColumn<int>("element");
    for (int i = 0; i < 6; ++i)
        QTest::newRow(SampleElements[i]) << i;
}

// Gives the same color to the same element in two fresh windows, once through the menu and once by
// double-click, then compares everything the two ways left behind.
void EditMenuTest::giveSwatchColorEqualsADoubleClick()
{
    QFETCH(int, element);
    const auto index = static_cast<std::size_t>(element);
    mix(12, 34, 56);
    get<QAction>(GiveActions[index])->trigger();
    // Copied out now, because the window that holds these colors is closed before the second way
    // is tried.
    const std::array<Color, 6> byMenu = sampleColors();
    const QString statusByMenu = status();

    closeWindow();
    // A new window puts the page back to its starting colors. In the old one the element would
    // already have the color, and a double-click that did nothing would pass.
    QVERIFY(openWindow());
    mix(12, 34, 56);
    // The background where no label covers it.
    auto *target = get<QWidget>(SampleElements[index]);
    // The background is taken 5 pixels in from its lower right corner; the other elements are hit
    // in their middle.
    const QPoint local =
        element == 0 ? QPoint(target->width() - 5, target->height() - 5) : target->rect().center();
    // The click goes to the native window, so Qt finds the widget under the point just as for a
    // real mouse. A label lying over the point would therefore receive it. mapTo turns the
    // element's coordinates into the window's.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       target->mapTo(window_.get(), local));
    // Compares all six elements, so a way that also colored a second one is noticed.
    QCOMPARE(byMenu, sampleColors());
    QCOMPARE(statusByMenu, status());
    // Pins the value itself, since two ways that both did nothing would still agree. 12 | 34 << 8
    // | 56 << 16 is 3678732, or 0x38220C.
    QCOMPARE(sampleColor(index), 12 | 34 << 8 | 56 << 16);
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::copyColorAsWritesEachFormAndPastesBack_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QStringList>("texts"); // hex, rgb, hsl, oklch, name ("" for none)
    // The rounded forms still have to lead back to the same bytes. From hsl(9 100% 64%) the lowest
    // channel is 0.28, times 255 is 71.4, so 71; green is 0.28 + 0.72 * 9 / 60 = 0.388, times 255
    // is 98.94, so 99.
    QTest::newRow("tomato") << 255 << 99 << 71
                            << QStringList{"#FF6347", "rgb(255 99 71)", "hsl(9 100% 64%)",
                                           "oklch(0.696 0.1955 32.3)", "tomato"};
    // An empty last text marks a color without a CSS name, and the test then expects the name
    // entry to be disabled.
    QTest::newRow("no name") << 51 << 102 << 153
                             << QStringList{"#336699", "rgb(51 102 153)", "hsl(210 50% 40%)",
                                            "oklch(0.5 0.099 250.4)", ""};
    // CSS names this color both aqua and cyan; the entry must settle on aqua. The oklch numbers
    // carry more digits here than in other rows: however many are written, pasting them has to
    // give the same three bytes.
    QTest::newRow("two names") << 0 << 255 << 255
                               << QStringList{"#00FFFF", "rgb(0 255 255)", "hsl(180 100% 50%)",
                                              "oklch(0.9054 0.15455 194.77)", "aqua"};
    // Black has neither hue nor saturation; both are written as 0, so the text remains a color
    // that can be pasted.
    QTest::newRow("black") << 0 << 0 << 0
                           << QStringList{"#000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0 0 0)",
                                          "black"};
}

void EditMenuTest::copyColorAsWritesEachFormAndPastesBack()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QStringList, texts);
    // In the order of the texts column, since one index picks from both.
    const char *const actions[] = {"copyHexAction", "copyRgbAction", "copyHslAction",
                                   "copyOklchAction", "copyNameAction"};
    for (int form = 0; form < 5; ++form) {
        mix(red, green, blue);
        QMenu *copyMenu = menu("copyColorMenu");
        // The entries take their text from the color when the menu opens, so it must be opened
        // before they are read. popup() returns at once, where exec() would hold the test until
        // the menu closed.
        copyMenu->popup(window_->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(copyMenu->isVisible());
        auto *action = get<QAction>(actions[form]);
        const QString expected = texts[form];
        if (expected.isEmpty()) {
            QVERIFY(!action->isEnabled());
            QCOMPARE(action->text(), QStringLiteral("No CSS name"));
            // Closed here too, so that this path does not leave an open menu behind.
            copyMenu->close();
            continue;
        }
        // The entry shows what it copies.
        QCOMPARE(action->text(), expected);
        QVERIFY(action->isEnabled());
        copyMenu->close();
        // Emptied so that a copy that did nothing cannot pass on a text left there earlier.
        QApplication::clipboard()->clear();
        action->trigger();
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(status(), QStringLiteral("Copied ") + expected);
        // Moves the mixer off the color, so that the paste has to bring back every channel.
        mix(1, 2, 3);
        get<QAction>("pasteColorAction")->trigger();
        checkMixer(red, green, blue);
    }
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::dropOnTheSwatchTakesTheColor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("payload");
    // Whether the swatch accepts the drag as it enters. Only then does the test go on to drop.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << "text/plain"
                          << "tomato" << true << 255 << 99 << 71
                          << QStringLiteral("Dropped tomato: rgb(255 99 71)");
    QTest::newRow("color") << "application/x-color"
                           << "#336699" << true << 51 << 102 << 153
                           << QStringLiteral("Dropped #336699: rgb(51 102 153)");
    // QColor reads eight digits with the alpha first: 80 is the alpha and ff0000 the red. CSS puts
    // the alpha last and would see another color. The message says "a color" and quotes no text.
    QTest::newRow("color with alpha")
        << "application/x-color"
        << "#80ff0000" << true << 255 << 0 << 0
        << QStringLiteral("Dropped a color without its transparency: rgb(255 0 0)");
    // Plain text is let in whatever it says and judged only when dropped, so the row is accepted
    // and still leaves the mixer at its starting 10, 20, 30.
    QTest::newRow("text naming no color")
        << "text/plain"
        << "hello" << true << 10 << 20 << 30
        << QStringLiteral("Nothing dropped: \"hello\" is not a CSS color");
    // Data with HTML alone is turned away on entering. Nothing is dropped, so the status line
    // stays empty.
    QTest::newRow("markup only") << "text/html"
                                 << "<b>red</b>" << false << 10 << 20 << 30 << QString();
}

void EditMenuTest::dropOnTheSwatchTakesTheColor()
{
    QFETCH(QString, kind);
    QFETCH(QString, payload);
    QFETCH(bool, accepted);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, shown);
    mix(10, 20, 30);
    QMimeData data;
    if (kind == QLatin1String("text/plain"))
        data.setText(payload);
    else if (kind == QLatin1String("application/x-color"))
        data.setColorData(QColor::fromString(payload));
    else
        data.setHtml(payload);
    auto *swatchLabel = get<Label>("swatch");
    const QPointF at(swatchLabel->width() / 2.0, swatchLabel->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(swatchLabel, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Qt delivers no drop to a widget that refused the drag, so none is sent for a refused row;
    // the checks below then show that nothing changed.
    if (accepted) {
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(swatchLabel, &drop);
        QVERIFY(drop.isAccepted());
        // The source keeps what it dragged.
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    checkMixer(red, green, blue);
    QCOMPARE(status(), shown);
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::everyDropTargetTakesACopy_data()
{
    QTest::addColumn<QString>("target");
    for (const char *target : {"swatch", "outputArea", "redField", "greenField", "blueField"})
        QTest::newRow(target) << QString::fromLatin1(target);
}

// A source that proposes a move, as another program's editor does for its
// selected text, is told copy at every step, so it keeps its text.
void EditMenuTest::everyDropTargetTakesACopy()
{
    QFETCH(QString, target);
    auto *widget = get<QWidget>(target.toLatin1().constData());
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->clear();
    // A text area takes its drags in its viewport.
    QWidget *receiver = widget;
    // The drag events have to be sent to the widget that handles them, which for a text area is
    // not the area itself.
    if (auto *area = qobject_cast<QPlainTextEdit *>(widget))
        receiver = area->viewport();
    QMimeData data;
    data.setText(QStringLiteral("#123456"));
    const QPoint at = widget->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // Shift asks for a move.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Makes sure the event really proposes a move. If it proposed a copy, the answers checked
    // below would prove nothing.
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(receiver, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // A real drag goes through enter, move and drop, each an event with an answer of its own. A
    // widget may answer copy on entering and fall back to the proposed move later, so each step is
    // checked.
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(receiver, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(move.dropAction(), Qt::CopyAction);
    // The answer to the drop is the one the source acts on: told that it was a move, it would
    // delete the text it dragged.
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(receiver, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    // And the drop still did what it does.
    if (target == QLatin1String("swatch"))
        checkMixer(0x12, 0x34, 0x56);
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        QVERIFY(!field->text().isEmpty());
    else
        QCOMPARE(get<QPlainTextEdit>("outputArea")->toPlainText(), QStringLiteral("#123456"));
}

void EditMenuTest::swatchMenuHoldsTheEditEntries()
{
    mix(255, 99, 71);
    auto *swatchLabel = get<Label>("swatch");
    QContextMenuEvent event(QContextMenuEvent::Mouse, swatchLabel->rect().center(),
                            swatchLabel->mapToGlobal(swatchLabel->rect().center()));
    QApplication::sendEvent(swatchLabel, &event);
    // Looked up after the event is handled. If no such menu exists by then, menu() ends the run.
    QMenu *swatchMenu = menu("swatchMenu");
    QTRY_VERIFY(swatchMenu->isVisible());
    // The Edit menu's own, then the swatch's own entry after a separator.
    const QList<QAction *> editActions = menu("editMenu")->actions();
    // Compares the actions by pointer: both menus hold the same objects, so a shortcut, a text or
    // an enabled state cannot differ between them.
    QCOMPARE(swatchMenu->actions().mid(0, editActions.size()), editActions);
    // Two more than the Edit menu's seven: the separator and the swatch's own entry.
    QCOMPARE(swatchMenu->actions().size(), editActions.size() + 2);
    QVERIFY(swatchMenu->actions().at(editActions.size())->isSeparator());
    QCOMPARE(swatchMenu->actions().constLast(), get<QAction>("makeSwatchReadableAction"));
    // Opening it shows the color of this moment in the copy entries.
    QCOMPARE(get<QAction>("copyHexAction")->text(), QStringLiteral("#FF6347"));
    QCOMPARE(get<QAction>("copyNameAction")->text(), QStringLiteral("tomato"));
    swatchMenu->close();
    QTRY_VERIFY(!swatchMenu->isVisible());
    // Its Give entry changes the page as the menu bar's does.
    get<QAction>("giveNormalLinkAction")->trigger();
    // Index 2 is the normal link, as in GiveActions. The color is the tomato mixed at the start,
    // still there after the menu was opened and closed.
    QCOMPARE(sampleColor(2), 255 | 99 << 8 | 71 << 16);
}

void EditMenuTest::pickWithoutAWayToPickSaysSo()
{
    mix(10, 20, 30);
    // Sent to a field, which shows that the shortcut works from there too. The field's text is
    // checked afterwards, so a letter typed into it would be noticed.
    QTest::keyClick(get<QLineEdit>("redField"), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // The message names the platform, so this test holds only when run on Qt's offscreen one.
    QCOMPARE(status(), QStringLiteral("Nothing picked: the offscreen platform offers no way to "
                                      "pick from the screen"));
    checkMixer(10, 20, 30);
    QCOMPARE(get<QLineEdit>("redField")->text(), QStringLiteral("10"));
    QVERIFY(errors_.isEmpty());
}

void EditMenuTest::shortcutsCollideWithNothing()
{
    // Every key the window answers, and who answers it.
    std::multimap<QKeySequence, QString> taken;
    // Searches all levels and takes every shortcut of an action, not only the first, so
    // alternative keys count as well.
    for (const QAction *action : window_->findChildren<QAction *>()) {
        for (const QKeySequence &key : action->shortcuts())
            taken.emplace(key, action->objectName());
    }
    for (const QShortcut *shortcut : window_->findChildren<QShortcut *>())
        taken.emplace(shortcut->key(), shortcut->objectName());
    for (const QAbstractButton *button : window_->findChildren<QAbstractButton *>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Skips a button with no ampersand, or with one at the very end, where no letter follows
        // to be read.
        if (amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar letter = text[amp + 1].toUpper();
        // Alt with the letter, and the plain letter on buttons and options.
        taken.emplace(QKeySequence(QStringLiteral("Alt+") + letter), button->objectName());
        taken.emplace(QKeySequence(QString(letter)), button->objectName());
    }
    // With nothing gathered the loop below would have nothing to check and would pass.
    QVERIFY(taken.count(QKeySequence(Qt::ALT | Qt::Key_G)) == 1); // the gathering works
    // upper_bound jumps past all entries with the same key, so each distinct key is counted once.
    for (auto it = taken.begin(); it != taken.end(); it = taken.upper_bound(it->first))
        QVERIFY2(taken.count(it->first) == 1,
                 qPrintable(it->first.toString() + QStringLiteral(" is taken twice")));

    // The keys the fields and the output area use themselves.
    QList<QKeySequence> editing;
    // Walks the numeric range of Qt's standard keys. keyBindings() answers for the platform the
    // test runs on and may give several keys, or none, for one of them.
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key)
        editing << QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(key));
    for (const char *name : {"pasteColorAction", "enterColorAction", "pickColorAction"}) {
        const QKeySequence key = get<QAction>(name)->shortcut();
        // An action without a shortcut would pass the next check for the wrong reason, so it is
        // ruled out first.
        QVERIFY(!key.isEmpty());
        QVERIFY2(!editing.contains(key), qPrintable(key.toString()));
    }
}

// The class is declared in this source file, so its moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(EditMenuTest)
#include "EditMenuTest.moc"
