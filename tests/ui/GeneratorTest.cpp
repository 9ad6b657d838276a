// The generation options, the Generate, Copy and Clear buttons and the output
// area, with the mixer whose fields Generate reads, driven through real mouse
// and keyboard input.

#include "MainWindowFixture.h"
#include "ui/layout/Fonts.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace velumo;

namespace
{
// Compared character for character with what Generate writes, so the tabs, the space before the
// tab in the A:HOVER line and the final line break all count. The five line breaks make six text
// blocks in the area, the last one empty.
const QString StartCss = QStringLiteral("BODY\t\t{background-color: Silver; color: Black;}\n"
                                        "A:LINK\t\t{color: Blue;}\n"
                                        "A:VISITED\t{color: Purple;}\n"
                                        "A:ACTIVE\t{color: Red;}\n"
                                        "A:HOVER \t{color: Red;}\n");
// A raw string, so the quotes around the attribute values need no escaping. Unlike the CSS set it
// ends without a line break.
const QString StartBody = QStringLiteral(
    R"(<BODY BGCOLOR="Silver" TEXT="Black" LINK="Blue" VLINK="Purple" ALINK="Red">)");
} // namespace

// Qt Test finds the tests as private slots: it runs them in the order of their declaration, and a
// slot ending in _data fills the table for the slot of the same name without that ending, which
// then runs once per row. The helpers stand under plain private so that they are not taken for
// tests. Each test or row gets its own window from init() and loses it in cleanup(), so the
// widgets are reached by object name through the fixture, and errors_ is the list the tests check
// for reported errors.
class GeneratorTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, while the next two run around every test and every data
    // row.
    void initTestCase();
    void init();
    void cleanup();

    void nothingRunsAtStartUp();
    void generatesEachModeAndEntry_data();
    void generatesEachModeAndEntry();
    void fiveLinesReplaceEverythingAndLeaveTheCaretAtTheEnd();
    void singleTextReplacesHandTypedAndPastedText();
    void equalTextChangesNothing();
    void failingFieldLeavesTheAreaAndShowsOneError();
    void cssOptionResetsTheListOthersKeepIt();
    void optionTakesAClickAnywhereInItsBox_data();
    void optionTakesAClickAnywhereInItsBox();
    void altLetterChoosesAnOptionLikeAClick();
    void altLetterOnTheCheckedOptionRunsNothing();
    void plainLetterRunsAcceleratorsFromButtonsAndOptions_data();
    void plainLetterRunsAcceleratorsFromButtonsAndOptions();
    void arrowsMoveAmongSiblingsAndCheckOptions_data();
    void arrowsMoveAmongSiblingsAndCheckOptions();
    void altGGenerates();
    void copyPutsPlainTextOnTheClipboard();
    void copyWithAnEmptyAreaKeepsTheClipboard();
    void clearEmptiesTheArea();
    void clearAndGenerateAreOneUndoStepEach_data();
    void clearAndGenerateAreOneUndoStepEach();
    void repeatedGenerateAddsNoUndoStep_data();
    void repeatedGenerateAddsNoUndoStep();
    void outputAreaTypesTabsAndNewLinesAndWraps();
    void selectionShowsOnlyWithTheFocus();

private:
    // Looked up anew at each call. A pointer kept from here is good only until cleanup() closes
    // the window.
    QPlainTextEdit *outputArea() const { return get<QPlainTextEdit>("outputArea"); }
    QComboBox *cssList() const { return get<QComboBox>("cssPropertyList"); }
    void click(const char *name);
    void generate() { click("generateButton"); }
    // Chooses a list entry with the keyboard, as a user would.
    void chooseEntry(int index);
    // Line breaks and tabs in the text become presses of Return and Tab, and every other character
    // must exist in Latin-1.
    void typeIntoArea(const QString &text);
    static QWidget *focusWidget() { return QApplication::focusWidget(); }
};

void GeneratorTest::initTestCase()
{
    // The fixture sets up the application once for all tests, before init() opens the first
    // window.
    initApplication();
}

void GeneratorTest::init()
{
    // A failed check in init() makes Qt Test skip the test itself, so no test body runs without
    // its window.
    QVERIFY(openParts({.generator = true}));
}

void GeneratorTest::cleanup()
{
    // Closing the window after each row keeps typed text, checked options and undo steps from
    // reaching the next one.
    closeWindow();
}

// The name must be the object name of a widget in the open window. The click is a real press and
// release at a point, so it takes the path of a user's click, focus change included, which calling
// click() on a button would not.
void GeneratorTest::click(const char *name)
{
    auto *control = get<QWidget>(name);
    // The middle suits push buttons. A radio button can be much wider than its caption, so its
    // middle may lie where Qt's own hit test takes no click, and the point comes from the fixture
    // instead.
    QPoint at = control->rect().center();
    if (auto *option = qobject_cast<QRadioButton *>(control))
        at = optionClickPoint(option);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

// The list must be enabled, which it is once the CSS option has been chosen, so tests click that
// option first. Choosing it resets the list to entry 0, so the entry has to come after the option
// and not before.
void GeneratorTest::chooseEntry(int index)
{
    QComboBox *list = cssList();
    // A failed check in a helper returns from the helper alone. The failure is recorded, but the
    // calling test carries on with its next line.
    QVERIFY(list->isEnabled());
    list->setFocus(Qt::TabFocusReason);
    // Home makes the count absolute: index 3 is Home and three times Down, whatever entry was
    // current before.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Catches an index past the last entry, where further presses of Down would leave the list on
    // an earlier one.
    QCOMPARE(list->currentIndex(), index);
}

void GeneratorTest::typeIntoArea(const QString &text)
{
    // Sets the focus without a click, so the caret stays where it was and the typing goes in
    // there.
    outputArea()->setFocus(Qt::MouseFocusReason);
    for (const QChar c : text) {
        // Return and Tab go out as keys because the area has to turn them into a line break and a
        // tab itself. That way the tests also notice if Tab starts moving the focus instead.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(outputArea(), Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(outputArea(), Qt::Key_Tab);
        else
            QTest::keyClick(outputArea(), c.toLatin1());
    }
}

// The state every other test starts from: the simple option checked, the list disabled at entry 0,
// and an empty area. Tests that never click an option rely on it.
void GeneratorTest::nothingRunsAtStartUp()
{
    QVERIFY(get<QRadioButton>("simpleOption")->isChecked());
    QVERIFY(!cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 0);
    QCOMPARE(outputArea()->toPlainText(), QString());
    QVERIFY(errors_.isEmpty());
}

void GeneratorTest::generatesEachModeAndEntry_data()
{
    // An entry of -1 means that the list is left alone, as it must be for the options that disable
    // it.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("expected");

    const QStringList zeros{"0", "0", "0"};
    // In hexadecimal 255 is FF, 128 is 80 and 64 is 40, so red, green and blue in that order give
    // #FF8040. Three different values would show up a swapped pair, which three zeros cannot.
    const QStringList mixed{"255", "128", "64"};
    QTest::newRow("simple") << "simpleOption" << -1 << zeros << "#000000";
    QTest::newRow("simple, mixed") << "simpleOption" << -1 << mixed << "#FF8040";
    QTest::newRow("body") << "bodyOption" << -1 << zeros << StartBody;
    // Same expected text as the row above with other fields, which shows that the BODY tag does
    // not depend on them.
    QTest::newRow("body ignores the fields") << "bodyOption" << -1 << mixed << StartBody;
    QTest::newRow("complete css set") << "cssOption" << 0 << zeros << StartCss;
    QTest::newRow("background") << "cssOption" << 1 << zeros << "background: #000000";
    QTest::newRow("background-color") << "cssOption" << 2 << zeros << "background-color: #000000";
    QTest::newRow("border-color") << "cssOption" << 3 << mixed << "border-color: #FF8040";
    QTest::newRow("color") << "cssOption" << 4 << mixed << "color: #FF8040";
}

void GeneratorTest::generatesEachModeAndEntry()
{
    QFETCH(QString, option);
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);

    // Fields first, then option, then entry: the click on the CSS option resets the list, so an
    // entry chosen earlier would be lost.
    typeOver("redField", fields[0]);
    typeOver("greenField", fields[1]);
    typeOver("blueField", fields[2]);
    click(option.toLatin1().constData());
    if (entry >= 0)
        chooseEntry(entry);
    generate();
    QCOMPARE(outputArea()->toPlainText(), expected);
    // Compares the whole list rather than its size, so a failure prints the messages that came up.
    QCOMPARE(errors_, QStringList());
}

// The second Generate writes over its own output. Were the text added instead of replaced, the
// area would hold the five lines twice.
void GeneratorTest::fiveLinesReplaceEverythingAndLeaveTheCaretAtTheEnd()
{
    typeIntoArea(QStringLiteral("hand typed\ncode"));
    click("cssOption");
    generate();
    QCOMPARE(outputArea()->toPlainText(), StartCss);
    generate();
    QCOMPARE(outputArea()->toPlainText(), StartCss);
    // Five lines and the empty one after the last line break.
    QCOMPARE(outputArea()->document()->blockCount(), 6);
    const QTextCursor caret = outputArea()->textCursor();
    // The character count of a QTextDocument includes the separator that ends its last block, so
    // the last place a caret can stand is one less than the count.
    QCOMPARE(caret.position(), outputArea()->document()->characterCount() - 1);
    QVERIFY(!caret.hasSelection());
}

// Generate replaces what stands in the area whatever its source: first typed text with a tab and a
// line break, then text pasted from rich content.
void GeneratorTest::singleTextReplacesHandTypedAndPastedText()
{
    typeIntoArea(QStringLiteral("typed\tby hand\n#000000"));
    generate();
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("#000000"));

    // Pasted rich text arrives as plain text, and the code written over it is
    // in the area's own font, unformatted.
    auto *mime = new QMimeData;
    // The clipboard offers the same word as bold, red, centred HTML and as plain text. Each of
    // those three formats is looked for further down, and none may survive.
    mime->setHtml(QStringLiteral("<p align=center><b style='color:#ff0000'>pasted</b></p>"));
    mime->setText(QStringLiteral("pasted"));
    // The clipboard takes ownership of the object, so it must be neither deleted nor used again
    // here.
    QApplication::clipboard()->setMimeData(mime);
    outputArea()->setFocus();
    // Selecting everything first makes the paste replace the #000000 of the first half, so the
    // area holds the pasted word alone.
    QTest::keyClick(outputArea(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(outputArea(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("pasted"));
    QVERIFY(!outputArea()->currentCharFormat().hasProperty(QTextFormat::FontWeight));

    generate();
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("#000000"));
    QTextCursor inside(outputArea()->document());
    // A cursor's character format is that of the character before it, so position 3 looks at the
    // third character, well inside the generated code.
    inside.setPosition(3);
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontWeight));
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!outputArea()->document()->firstBlock().blockFormat().hasProperty(
        QTextFormat::BlockAlignment));
    // With no weight property set, fontWeight() falls back to Normal, so this agrees with the
    // property checks above.
    QCOMPARE(outputArea()->currentCharFormat().fontWeight(), QFont::Normal);
}

// When the area already holds exactly the code to be written, Generate must not touch it:
// selection and caret stay and no change signal goes out. Any difference, even one space, leads to
// a full replacement.
void GeneratorTest::equalTextChangesNothing()
{
    generate();
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("#000000"));
    // Select "000" by keyboard, caret at its end.
    outputArea()->setFocus();
    // Home and twice Right put the anchor at 2, behind "#0". Three times Right with Shift then
    // move the caret to 5, which are the two numbers checked below.
    QTest::keyClick(outputArea(), Qt::Key_Home);
    QTest::keyClick(outputArea(), Qt::Key_Right);
    QTest::keyClick(outputArea(), Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(outputArea(), Qt::Key_Right, Qt::ShiftModifier);
    // Created only after the first Generate and the selecting, so it counts nothing but what the
    // second Generate does.
    QSignalSpy changed(outputArea(), &QPlainTextEdit::textChanged);

    generate();
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("#000000"));
    QCOMPARE(outputArea()->textCursor().anchor(), 2);
    QCOMPARE(outputArea()->textCursor().position(), 5);
    QCOMPARE(changed.count(), 0);

    // One more character makes it differ: replaced.
    outputArea()->setFocus();
    // End drops the selection, so the space is appended. Typed over the selected "000" it would
    // have left "#0 00" instead.
    QTest::keyClick(outputArea(), Qt::Key_End);
    QTest::keyClick(outputArea(), Qt::Key_Space);
    generate();
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("#000000"));
    QVERIFY(!outputArea()->textCursor().hasSelection());
}

// The fields are read before anything is written: with a bad field the hand-typed text stays as it
// was. Both ways that use the fields are tried, the simple color and a single CSS property, then
// the complete set, which uses none.
void GeneratorTest::failingFieldLeavesTheAreaAndShowsOneError()
{
    typeIntoArea(QStringLiteral("keep me"));
    // Two fields are spoilt, green empty and red "z", yet one error is expected, the one about
    // red. Reading stops at the first failure.
    typeOver("greenField", QString());
    typeOver("redField", QStringLiteral("z"));
    // Typing into a field can report an error of its own, so the list is emptied to leave only
    // what Generate reports.
    errors_.clear();

    generate();
    QCOMPARE(errors_, QStringList{QStringLiteral("'z' is not a valid integer value.")});
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("keep me"));

    errors_.clear();
    click("cssOption");
    // A single property needs the color, so it fails like the simple option. Entry 0 would succeed
    // here.
    chooseEntry(3);
    generate();
    QCOMPARE(errors_, QStringList{QStringLiteral("'z' is not a valid integer value.")});
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("keep me"));

    // The complete set reads no field, so it cannot fail.
    errors_.clear();
    chooseEntry(0);
    generate();
    QCOMPARE(errors_, QStringList());
    QCOMPARE(outputArea()->toPlainText(), StartCss);
}

// Leaving the CSS option only disables the list and keeps its entry, while coming back sets it to
// 0. So entry 3 survives the BODY option but not the return to CSS, and entry 2 survives the
// simple option.
void GeneratorTest::cssOptionResetsTheListOthersKeepIt()
{
    click("cssOption");
    QVERIFY(cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 0);
    chooseEntry(3);

    click("bodyOption");
    QVERIFY(!cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 3);
    click("cssOption");
    QVERIFY(cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 0);

    chooseEntry(2);
    click("simpleOption");
    QVERIFY(!cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 2);

    // Clicking the checked option again runs nothing; choosing never generates.
    click("simpleOption");
    QVERIFY(!cssList()->isEnabled());
    QCOMPARE(outputArea()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

void GeneratorTest::optionTakesAClickAnywhereInItsBox_data()
{
    QTest::addColumn<QString>("option");
    // An option other than the tested one, checked first so that the tested one starts unchecked.
    QTest::addColumn<QString>("before");
    // Far right of each caption, where Qt's own option takes no click.
    QTest::newRow("BODY tag") << "bodyOption"
                              << "simpleOption";
    QTest::newRow("CSS") << "cssOption"
                         << "simpleOption";
    QTest::newRow("simple") << "simpleOption"
                            << "bodyOption";
}

void GeneratorTest::optionTakesAClickAnywhereInItsBox()
{
    QFETCH(QString, option);
    QFETCH(QString, before);
    click(qPrintable(before));
    auto *target = get<QRadioButton>(qPrintable(option));
    QVERIFY(!target->isChecked());
    // For a QRect, right() and bottom() name the last pixel inside, so the three points below are
    // the outermost ones that still belong to the widget.
    const QRect box = target->rect();
    for (const QPoint at :
         {QPoint(box.right(), box.center().y()), box.topRight(), box.bottomRight()}) {
        // Each point needs a fresh start: the option checked by the point before would pass
        // without taking the click.
        click(qPrintable(before));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY2(target->isChecked(), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(focusWidget(), target);
    }
    // A press that leaves the box before its release chooses nothing.
    click(qPrintable(before));
    // The press lands inside and the release four pixels past the right edge, so the option must
    // drop the click just as a push button does.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, box.topRight());
    QTest::mouseMove(target, box.topRight() + QPoint(4, 0));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, box.topRight() + QPoint(4, 0));
    QVERIFY(!target->isChecked());
}

// The list is left at entry 4 under the simple option, so its return to 0 after Alt+C proves that
// the CSS option's handler ran and not only that the mark moved.
void GeneratorTest::altLetterChoosesAnOptionLikeAClick()
{
    auto *css = get<QRadioButton>("cssOption");
    click("cssOption");
    chooseEntry(4);
    click("simpleOption");
    QCOMPARE(cssList()->currentIndex(), 4);

    QTest::keyClick(shownWindow(), Qt::Key_C, Qt::AltModifier);
    // The key starts an animated click, which checks the option a moment later, so the test waits
    // for it. The checks after it can then be immediate.
    QTRY_VERIFY(css->isChecked());
    QCOMPARE(focusWidget(), css);
    QVERIFY(cssList()->isEnabled());
    QCOMPARE(cssList()->currentIndex(), 0);

    QTest::keyClick(shownWindow(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(get<QRadioButton>("bodyOption")->isChecked());
    QVERIFY(!cssList()->isEnabled());
    QTest::keyClick(shownWindow(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(get<QRadioButton>("simpleOption")->isChecked());
    QCOMPARE(outputArea()->toPlainText(), QString());
}

// Entry 2 is the witness here: had the handler run again, the list would be back at 0.
void GeneratorTest::altLetterOnTheCheckedOptionRunsNothing()
{
    auto *css = get<QRadioButton>("cssOption");
    click("cssOption");
    chooseEntry(2);
    QSignalSpy toggled(css, &QRadioButton::toggled);

    QTest::keyClick(shownWindow(), Qt::Key_C, Qt::AltModifier);
    // The animated click holds the option down, then lets it go.
    QVERIFY(css->isDown());
    QTRY_VERIFY(!css->isDown());
    QVERIFY(css->isChecked());
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(cssList()->currentIndex(), 2);
    QVERIFY(cssList()->isEnabled());
}

// Each row names the widget with the focus, the key typed, the option checked afterwards and the
// text then in the area. The simple option is checked at the start, so a row that names it expects
// no change of option.
void GeneratorTest::plainLetterRunsAcceleratorsFromButtonsAndOptions_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("area");

    QTest::newRow("b on a push button") << "clearButton" << 'b' << "bodyOption"
                                        << "";
    // A capital letter, to show that case does not matter.
    QTest::newRow("C on a push button") << "generateButton" << 'C' << "cssOption"
                                        << "";
    QTest::newRow("c on an option") << "simpleOption" << 'c' << "cssOption"
                                    << "";
    QTest::newRow("g on an option") << "simpleOption" << 'g' << "simpleOption"
                                    << "#000000";
    QTest::newRow("g on a push button") << "copyButton" << 'g' << "simpleOption"
                                        << "#000000";
    QTest::newRow("s on the checked option runs nothing") << "simpleOption" << 's' << "simpleOption"
                                                          << "";
    QTest::newRow("letter without accelerator") << "copyButton" << 'q' << "simpleOption"
                                                << "";
    QTest::newRow("in a field it is typed") << "redField" << 'c' << "simpleOption"
                                            << "";
    QTest::newRow("in the list it is not an accelerator")
        << "cssPropertyList" << 'b' << "simpleOption"
        << "";
    QTest::newRow("in the output area it is typed") << "outputArea" << 'b' << "simpleOption"
                                                    << "b";
}

void GeneratorTest::plainLetterRunsAcceleratorsFromButtonsAndOptions()
{
    QFETCH(QString, focus);
    QFETCH(char, letter);
    QFETCH(QString, checked);
    QFETCH(QString, area);

    cssList()->setEnabled(true); // so the list can hold the focus
    auto *target = get<QWidget>(focus.toLatin1().constData());
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusWidget(), target);
    // Sent to the focused widget without Alt. Whether the letter acts as an accelerator or is
    // typed depends on that widget alone.
    QTest::keyClick(target, letter);
    auto *option = get<QRadioButton>(checked.toLatin1().constData());
    // Passes at once in rows where the simple option stays checked, so the wait for the button to
    // come up and the repeated checks below carry the weight there.
    QTRY_VERIFY(option->isChecked());
    QTRY_COMPARE(outputArea()->toPlainText(), area);
    // Let any animated click run out before judging what happened.
    QTRY_VERIFY(!option->isDown());
    QVERIFY(option->isChecked());
    QCOMPARE(outputArea()->toPlainText(), area);
    // An option chosen by its letter also takes the focus. Rows that stay on the simple option are
    // left out because their focus remains on various widgets.
    if (checked != QLatin1String("simpleOption"))
        QCOMPARE(focusWidget(), option);
    // Only an option that became checked ran its handler: the simple option's
    // would have disabled the list.
    QCOMPARE(cssList()->isEnabled(), checked != QLatin1String("bodyOption"));
    // The field held "0" and the letter was added behind it. That entry is also the one case in
    // the table where an error is expected.
    if (focus == QLatin1String("redField"))
        QCOMPARE(get<QLineEdit>("redField")->text(), QStringLiteral("0c"));
    QCOMPARE(errors_.size(), focus == QLatin1String("redField") ? 1 : 0);
}

// Each key has one expected stop in the last column, so both lists must be equally long. Options
// and list form one ring, the push buttons and the output area another, and disabled members are
// passed over.
void GeneratorTest::arrowsMoveAmongSiblingsAndCheckOptions_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("focused");

    const QList<int> downs{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    // The third Down reaches the list only because the second one checked the CSS option, whose
    // handler enabled it. The next row starts with the list disabled and wraps to the first option
    // instead.
    QTest::newRow("down through the options into the list they enable")
        << "simpleOption" << false << "" << downs
        << QStringList{"bodyOption", "cssOption", "cssPropertyList"};
    QTest::newRow("down from the last option wraps past the disabled list")
        << "cssOption" << false << "" << QList<int>{Qt::Key_Down} << QStringList{"simpleOption"};
    // Right goes to the BODY option, Left returns to the simple one, and the second Left wraps
    // round to the CSS option because the list is disabled by then.
    QTest::newRow("right and left")
        << "simpleOption" << false << "" << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}
        << QStringList{"bodyOption", "simpleOption", "cssOption"};
    QTest::newRow("up from the first option wraps to the last")
        << "simpleOption" << false << "" << QList<int>{Qt::Key_Up} << QStringList{"cssOption"};
    QTest::newRow("down from the last option enters the enabled list")
        << "cssOption" << true << "" << QList<int>{Qt::Key_Down} << QStringList{"cssPropertyList"};
    QTest::newRow("a disabled option is skipped")
        << "simpleOption" << false << "bodyOption" << QList<int>{Qt::Key_Down}
        << QStringList{"cssOption"};
    QTest::newRow("push buttons, wrapping to the output area")
        << "generateButton" << false << "" << downs
        << QStringList{"copyButton", "clearButton", "outputArea"};
    QTest::newRow("up from a push button")
        << "clearButton" << false << "" << QList<int>{Qt::Key_Up, Qt::Key_Left}
        << QStringList{"copyButton", "generateButton"};
    QTest::newRow("a disabled push button is skipped")
        << "generateButton" << false << "copyButton" << QList<int>{Qt::Key_Down}
        << QStringList{"clearButton"};
}

void GeneratorTest::arrowsMoveAmongSiblingsAndCheckOptions()
{
    QFETCH(QString, start);
    QFETCH(bool, listEnabled);
    QFETCH(QString, disabled);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, focused);

    // The list holds a non-default entry so a reset by the CSS option shows.
    click("cssOption");
    chooseEntry(3);
    get<QRadioButton>(start.startsWith(QLatin1String("opt")) ? start.toLatin1().constData()
                                                             : "simpleOption")
        ->click();
    // Must follow the clicks on the options, since their handlers enable or disable the list
    // themselves and would undo this.
    cssList()->setEnabled(listEnabled);
    if (!disabled.isEmpty())
        get<QWidget>(disabled.toLatin1().constData())->setEnabled(false);
    auto *first = get<QWidget>(start.toLatin1().constData());
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusWidget(), first);
    // Read once, before the first key. The loop expects this entry at each option other than CSS,
    // so a row must not go on from the CSS option to another one: the list would be at 0 by then.
    const int entry = cssList()->currentIndex();

    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Each key goes to whichever widget has the focus now, not to the first one, so the steps
        // follow on from each other.
        QTest::keyClick(focusWidget(), Qt::Key(keys[i]));
        QCOMPARE(focusWidget()->objectName(), focused[i]);
        // An option the arrow lands on is checked at once, and its handler runs.
        if (auto *option = qobject_cast<QRadioButton *>(focusWidget())) {
            QVERIFY(option->isChecked());
            const bool css = option->objectName() == QLatin1String("cssOption");
            QCOMPARE(cssList()->isEnabled(), css);
            QCOMPARE(cssList()->currentIndex(), css ? 0 : entry);
        }
    }
    // Moving never generates anything.
    QCOMPARE(outputArea()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

// The BODY option is chosen so that the expected text can come from no other option. The shortcut
// is waited for because its button is clicked with an animation.
void GeneratorTest::altGGenerates()
{
    click("bodyOption");
    QTest::keyClick(shownWindow(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(outputArea()->toPlainText(), StartBody);
}

// Copy takes the whole text, then leaves the caret at the start with nothing selected and the
// focus on the button. Generate had put the caret at the end, so position 0 is the work of Copy.
void GeneratorTest::copyPutsPlainTextOnTheClipboard()
{
    click("cssOption");
    generate();
    click("copyButton");
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->formats().contains(QStringLiteral("text/plain")));
    // Line feeds: the line break of this platform's plain text.
    QCOMPARE(mime->text(), StartCss);
    QCOMPARE(outputArea()->textCursor().position(), 0);
    QVERIFY(!outputArea()->textCursor().hasSelection());
    QCOMPARE(focusWidget(), get<QWidget>("copyButton"));
    QCOMPARE(outputArea()->toPlainText(), StartCss);

    // Hand-typed text is copied as it stands.
    click("clearButton");
    typeIntoArea(QStringLiteral("a\tb\nc"));
    click("copyButton");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\nc"));
}

// With nothing to copy, the earlier content of the clipboard has to stay instead of being replaced
// by an empty text, and no error is raised.
void GeneratorTest::copyWithAnEmptyAreaKeepsTheClipboard()
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    click("copyButton");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(outputArea()->toPlainText(), QString());
    QCOMPARE(focusWidget(), get<QWidget>("copyButton"));
    QCOMPARE(errors_, QStringList());
}

void GeneratorTest::clearEmptiesTheArea()
{
    click("cssOption");
    generate();
    QVERIFY(!outputArea()->toPlainText().isEmpty());
    click("clearButton");
    QCOMPARE(outputArea()->toPlainText(), QString());
    // Clearing an area that is already empty must do nothing and report nothing.
    click("clearButton");
    QCOMPARE(outputArea()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

void GeneratorTest::clearAndGenerateAreOneUndoStepEach_data()
{
    // "css" is a second such keyword, for the complete set. Other values are typed in as they
    // stand.
    QTest::addColumn<QString>("before"); // "generate": a simple color generated first
    QTest::addColumn<QString>("button");
    // Empty where the button is Clear: the option is then left as it is, with -1 for no entry.
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("after");

    QTest::newRow("simple over typed text") << "typed\tby hand\nx"
                                            << "generateButton"
                                            << "simpleOption" << -1 << "#000000";
    QTest::newRow("BODY tag over typed text") << "typed"
                                              << "generateButton"
                                              << "bodyOption" << -1 << StartBody;
    QTest::newRow("complete CSS set over typed text") << "typed\n"
                                                      << "generateButton"
                                                      << "cssOption" << 0 << StartCss;
    QTest::newRow("complete CSS set over generated code") << "generate"
                                                          << "generateButton"
                                                          << "cssOption" << 0 << StartCss;
    QTest::newRow("CSS property over generated code") << "generate"
                                                      << "generateButton"
                                                      << "cssOption" << 4 << "color: #000000";
    QTest::newRow("Clear of typed text") << "a\tb\nc"
                                         << "clearButton"
                                         << "" << -1 << "";
    QTest::newRow("Clear of the complete CSS set") << "css"
                                                   << "clearButton"
                                                   << "" << -1 << "";
}

void GeneratorTest::clearAndGenerateAreOneUndoStepEach()
{
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, option);
    QFETCH(int, entry);
    QFETCH(QString, after);

    if (before == QLatin1String("generate")) {
        generate();
        // From here on the variable holds the real text instead of the keyword, because the undo
        // check below compares the area with it.
        before = QStringLiteral("#000000");
    } else if (before == QLatin1String("css")) {
        click("cssOption");
        generate();
        before = StartCss;
    } else {
        typeIntoArea(before);
    }
    // Makes sure of the starting text, so a failure further down can only come from the button or
    // from undo and redo.
    QCOMPARE(outputArea()->toPlainText(), before);
    if (!option.isEmpty())
        click(option.toLatin1().constData());
    if (entry >= 0)
        chooseEntry(entry);
    click(button.toLatin1().constData());
    QCOMPARE(outputArea()->toPlainText(), after);

    // One Ctrl+Z brings the whole text back, one redo the whole new one.
    outputArea()->setFocus();
    // If the old text were removed in one step and the new one put in by another, this single undo
    // would stop at an empty area.
    QTest::keySequence(outputArea(), QKeySequence::Undo);
    QCOMPARE(outputArea()->toPlainText(), before);
    QTest::keySequence(outputArea(), QKeySequence::Redo);
    QCOMPARE(outputArea()->toPlainText(), after);
    // Written in the area's own font.
    QTextCursor inside(outputArea()->document());
    inside.movePosition(QTextCursor::End);
    // With no family or size set on the characters, they are drawn in the document's default font,
    // which is then compared with the area's own.
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontFamilies));
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontPixelSize));
    QCOMPARE(outputArea()->document()->defaultFont(), outputArea()->font());
    QCOMPARE(errors_, QStringList());
}

// Covers the simple color, the BODY tag, the complete set and a single property, since repeating
// any of them must leave the undo history alone.
void GeneratorTest::repeatedGenerateAddsNoUndoStep_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("code");
    QTest::newRow("simple") << "simpleOption" << -1 << "#000000";
    QTest::newRow("BODY tag") << "bodyOption" << -1 << StartBody;
    QTest::newRow("complete CSS set") << "cssOption" << 0 << StartCss;
    QTest::newRow("CSS property") << "cssOption" << 4 << "color: #000000";
}

void GeneratorTest::repeatedGenerateAddsNoUndoStep()
{
    QFETCH(QString, option);
    QFETCH(int, entry);
    QFETCH(QString, code);
    typeIntoArea(QStringLiteral("typed"));
    click(option.toLatin1().constData());
    if (entry >= 0)
        chooseEntry(entry);
    QTextDocument *document = outputArea()->document();
    generate();
    // Counted after the first Generate, which does add a step. The two that follow find equal text
    // and must leave the number as it is.
    const int steps = document->availableUndoSteps();
    generate();
    generate();
    QCOMPARE(outputArea()->toPlainText(), code);
    QCOMPARE(document->availableUndoSteps(), steps);
    // One Ctrl+Z brings back what was typed.
    outputArea()->setFocus();
    // Had the repeats added steps, this undo would land on generated code instead of the typed
    // word.
    QTest::keySequence(outputArea(), QKeySequence::Undo);
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("typed"));
}

void GeneratorTest::outputAreaTypesTabsAndNewLinesAndWraps()
{
    QPlainTextEdit *area = outputArea();
    QCOMPARE(area->font().family(), standInFamily("Courier New"));
    QCOMPARE(area->font().pixelSize(), 13);
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Neither scroll bar is ever shown, so text that did not wrap would run out of sight at the
    // right edge.
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!area->isReadOnly());

    typeIntoArea(QStringLiteral("a\tb\nc"));
    QCOMPARE(area->toPlainText(), QStringLiteral("a\tb\nc"));
    // The Tab in the typed text went into the area and did not move the focus on.
    QCOMPARE(focusWidget(), area);

    // A line longer than the area wraps instead of scrolling sideways.
    area->clear();
    area->setPlainText(QString(200, QLatin1Char('x')) + QLatin1Char(' ') +
                       QString(200, QLatin1Char('y')));
    // The text has no line break, so it is a single block, and more than one line in its layout
    // can come only from wrapping.
    const QTextBlock block = area->document()->firstBlock();
    QVERIFY(block.layout()->lineCount() > 1);
    QVERIFY(area->document()->size().width() <= area->viewport()->width() + 1);
}

// Compares three pictures of the area: selected with the focus, selected without it, and
// unselected without it. The last two must be equal, and the first must differ from them.
void GeneratorTest::selectionShowsOnlyWithTheFocus()
{
    QPlainTextEdit *area = outputArea();
    typeIntoArea(QStringLiteral("########"));
    area->selectAll();
    const QImage focused = area->grab().toImage();
    get<QWidget>("copyButton")->setFocus(Qt::TabFocusReason);
    // The selection itself is still there after the focus has gone, so the equal pictures below
    // mean that it is not drawn, not that it was lost.
    QVERIFY(area->textCursor().hasSelection());
    const QImage selectedUnfocused = area->grab().toImage();
    // textCursor() returns a copy, so clearing its selection changes nothing in the area until it
    // is set back.
    QTextCursor none = area->textCursor();
    none.clearSelection();
    area->setTextCursor(none);
    const QImage plainUnfocused = area->grab().toImage();

    QVERIFY(focused != plainUnfocused);
    QCOMPARE(selectedUnfocused, plainUnfocused);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(GeneratorTest)
#include "GeneratorTest.moc"
