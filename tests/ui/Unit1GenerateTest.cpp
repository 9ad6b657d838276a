// The generation options, the Generate, Copy and Clear buttons and the output
// area, driven through real mouse and keyboard input.

#include "MainWindowFixture.h"
#include "ui/services/Application.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/services/Fonts.h"
#include "ui/Unit1.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace velumo;

namespace
{
// Compared character by character, so the tabs and the space after HOVER count. Each line ends
// with a line break, the last one too, which leaves an empty sixth block in the output area.
const QString StartCss = QStringLiteral("BODY\t\t{background-color: Silver; color: Black;}\n"
                                        "A:LINK\t\t{color: Blue;}\n"
                                        "A:VISITED\t{color: Purple;}\n"
                                        "A:ACTIVE\t{color: Red;}\n"
                                        "A:HOVER \t{color: Red;}\n");
// A raw string, so that the quotes need no escapes. It has no line break at the end and, unlike
// the style sheet, no entry for the hover colour.
const QString StartBody = QStringLiteral(
    R"(<BODY BGCOLOR="Silver" TEXT="Black" LINK="Blue" VLINK="Purple" ALINK="Red">)");
} // namespace

// Each test gets a new window from init, acts on it through the helpers below and then compares
// the text of the output area, the state of the options and list, and the messages in errors_.
// cleanup only closes the window, so a test that expects no error has to compare errors_ itself.
// The clipboard and the keyboard focus belong to the whole application, so tests set them before
// relying on them.
class Unit1GenerateTest : public QObject, private TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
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
    void outputAreaTypesTabsAndNewLinesAndWraps();
    void selectionShowsOnlyWithTheFocus();

private:
    // Looked up anew on each call, because the form is replaced for each test and a stored pointer
    // would not outlive it.
    QTextEdit *Area() const { return Get<QTextEdit>("ResText"); }
    QComboBox *List() const { return Get<QComboBox>("CSSMode"); }
    void Click(const char *name);
    void Generate() { Click("btnGenerate"); }
    // Chooses a list entry with the keyboard, as a user would.
    void ChooseEntry(int index);
    // Types at the caret and does not empty the area first, so callers that compare the whole text
    // start from an empty one.
    void TypeIntoArea(const QString &text);
    static QWidget *Focus() { return QApplication::focusWidget(); }
};

void Unit1GenerateTest::initTestCase()
{
    InitApplication();
}

void Unit1GenerateTest::init()
{
    QVERIFY(OpenForm());
}

void Unit1GenerateTest::cleanup()
{
    CloseForm();
}

// Clicks the middle of the control, or for an option the middle of the part that reacts. A click
// also moves the focus to controls that take it by mouse, which several tests check or have to
// undo.
void Unit1GenerateTest::Click(const char *name)
{
    auto *control = Get<QWidget>(name);
    QPoint at = control->rect().center();
    // An option takes clicks on its circle and caption only, not the blank
    // rest of its box.
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        // initFrom copies the widget's rectangle, state and font metrics but not its caption. The
        // text is added by hand because the clickable part depends on the caption's width.
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        at = option->style()
                 ->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option)
                 .center();
    }
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

// Home goes to entry 0 and each Down moves one further, so index 3 takes Home and three Downs,
// whatever entry was current before. The list must be enabled, which means choosing optCSSGen
// first.
void Unit1GenerateTest::ChooseEntry(int index)
{
    QComboBox *list = List();
    QVERIFY(list->isEnabled());
    // Keys reach the list as they do after tabbing to it, so the focus stays on the list when this
    // returns.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Catches a key that was not taken or an index beyond the last entry, where Down would stop
    // early.
    QCOMPARE(list->currentIndex(), index);
}

// Sends one key press for each character, with Return and Tab for the line break and the tab. The
// other characters go through toLatin1, which yields 0 for what Latin-1 lacks, so the text must
// keep to that set.
void Unit1GenerateTest::TypeIntoArea(const QString &text)
{
    Area()->setFocus(Qt::MouseFocusReason);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(Area(), Qt::Key_Return);
        else if (c == QLatin1Char('\t'))
            QTest::keyClick(Area(), Qt::Key_Tab);
        else
            QTest::keyClick(Area(), c.toLatin1());
    }
}

void Unit1GenerateTest::nothingRunsAtStartUp()
{
    QVERIFY(Get<QRadioButton>("optSimpleGen")->isChecked());
    // The list belongs to the CSS option alone, so it starts disabled while the simple option is
    // checked.
    QVERIFY(!List()->isEnabled());
    QCOMPARE(List()->currentIndex(), 0);
    QCOMPARE(Area()->toPlainText(), QString());
    QVERIFY(errors_.isEmpty());
}

void Unit1GenerateTest::generatesEachModeAndEntry_data()
{
    QTest::addColumn<QString>("option");
    // The list entry to choose, 0 to 4, or -1 for the options that leave the list disabled.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("expected");

    const QStringList zeros{"0", "0", "0"};
    const QStringList mixed{"255", "128", "64"};
    QTest::newRow("simple") << "optSimpleGen" << -1 << zeros << "#000000";
    QTest::newRow("simple, mixed") << "optSimpleGen" << -1 << mixed << "#FF8040";
    QTest::newRow("body") << "optBodyGen" << -1 << zeros << StartBody;
    // The BODY tag is built from the colours of the sample page and not from the fields, so the
    // mixed numbers must not show in it.
    QTest::newRow("body ignores the fields") << "optBodyGen" << -1 << mixed << StartBody;
    QTest::newRow("complete css set") << "optCSSGen" << 0 << zeros << StartCss;
    // From entry 1 on, the code is a single property with the colour of the fields. Entry 0 above
    // is the only one that uses the sample page.
    QTest::newRow("background") << "optCSSGen" << 1 << zeros << "background: #000000";
    QTest::newRow("background-color") << "optCSSGen" << 2 << zeros << "background-color: #000000";
    QTest::newRow("border-color") << "optCSSGen" << 3 << mixed << "border-color: #FF8040";
    QTest::newRow("color") << "optCSSGen" << 4 << mixed << "color: #FF8040";
}

void Unit1GenerateTest::generatesEachModeAndEntry()
{
    QFETCH(QString, option);
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);

    // The fields are filled first because typing moves the focus and the mixed colour has to be
    // complete before Generate.
    TypeOver("RedCh", fields[0]);
    TypeOver("GreenCh", fields[1]);
    TypeOver("BlueCh", fields[2]);
    Click(option.toLatin1().constData());
    // Has to follow the click on the option: optCSSGen enables the list and sets it back to entry
    // 0, so an earlier choice would be lost.
    if (entry >= 0)
        ChooseEntry(entry);
    Generate();
    QCOMPARE(Area()->toPlainText(), expected);
    // Compared as lists, so that a failure shows the unexpected message and not just a count.
    QCOMPARE(errors_, QStringList());
}

void Unit1GenerateTest::fiveLinesReplaceEverythingAndLeaveTheCaretAtTheEnd()
{
    // Text of two lines to be replaced, so that neither leftovers nor an append could go
    // unnoticed.
    TypeIntoArea(QStringLiteral("hand typed\ncode"));
    Click("optCSSGen");
    Generate();
    QCOMPARE(Area()->toPlainText(), StartCss);
    // A second run with the same result shows that the five lines are not added to those already
    // there.
    Generate();
    QCOMPARE(Area()->toPlainText(), StartCss);
    // Five lines and the empty one after the last line break.
    QCOMPARE(Area()->document()->blockCount(), 6);
    const QTextCursor caret = Area()->textCursor();
    // The document counts a closing paragraph mark as a character, so the last caret position is
    // one less. For "#000000" the count would be 8 and the end position 7.
    QCOMPARE(caret.position(), Area()->document()->characterCount() - 1);
    QVERIFY(!caret.hasSelection());
}

void Unit1GenerateTest::singleTextReplacesHandTypedAndPastedText()
{
    // The last line typed is the very code to be generated, so comparing anything less than the
    // whole text would miss the difference.
    TypeIntoArea(QStringLiteral("typed\tby hand\n#000000"));
    Generate();
    QCOMPARE(Area()->toPlainText(), QStringLiteral("#000000"));

    // Pasted rich text, with the caret inside its formatting: the code is
    // still written in the area's own font, unformatted.
    auto *mime = new QMimeData;
    // Both forms are offered, as a browser does. The area accepts rich text and takes the HTML,
    // which brings in the bold, red and centred formatting.
    mime->setHtml(QStringLiteral("<p align=center><b style='color:#ff0000'>pasted</b></p>"));
    mime->setText(QStringLiteral("pasted"));
    // The clipboard takes ownership of the object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    Area()->setFocus();
    // Select all, then paste, so that the pasted text replaces everything and its formatting is
    // the only one left.
    QTest::keyClick(Area(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Area()->toPlainText(), QStringLiteral("pasted"));
    // Confirms that the caret really stands in bold text. Without that the checks after Generate
    // would prove nothing.
    QVERIFY(Area()->currentCharFormat().fontWeight() > QFont::Normal);

    Generate();
    QCOMPARE(Area()->toPlainText(), QStringLiteral("#000000"));
    QTextCursor inside(Area()->document());
    // Position 3 lies inside "#000000", where the cursor reports the format of the character
    // before it. The checks ask that the properties are absent, not merely that they have ordinary
    // values.
    inside.setPosition(3);
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontWeight));
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(
        !Area()->document()->firstBlock().blockFormat().hasProperty(QTextFormat::BlockAlignment));
    // The format for the next typed character must be plain too, otherwise hand-typed additions
    // would come out bold.
    QCOMPARE(Area()->currentCharFormat().fontWeight(), QFont::Normal);
}

void Unit1GenerateTest::equalTextChangesNothing()
{
    Generate();
    QCOMPARE(Area()->toPlainText(), QStringLiteral("#000000"));
    // Select "000" by keyboard, caret at its end.
    Area()->setFocus();
    // From the start two steps right put the caret at 2, and three more with Shift extend the
    // selection to 5, hence the anchor 2 and position 5 expected below.
    QTest::keyClick(Area(), Qt::Key_Home);
    QTest::keyClick(Area(), Qt::Key_Right);
    QTest::keyClick(Area(), Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Area(), Qt::Key_Right, Qt::ShiftModifier);
    // Attached only now, so it counts nothing of the first Generate.
    QSignalSpy changed(Area(), &QTextEdit::textChanged);

    Generate();
    QCOMPARE(Area()->toPlainText(), QStringLiteral("#000000"));
    // Writing the text again would have moved the caret and dropped the selection, even with equal
    // characters. That they survive shows the document was left alone.
    QCOMPARE(Area()->textCursor().anchor(), 2);
    QCOMPARE(Area()->textCursor().position(), 5);
    QCOMPARE(changed.count(), 0);

    // One more character makes it differ: replaced.
    Area()->setFocus();
    // End also drops the selection, so the space is added after the last character and replaces
    // nothing.
    QTest::keyClick(Area(), Qt::Key_End);
    QTest::keyClick(Area(), Qt::Key_Space);
    Generate();
    QCOMPARE(Area()->toPlainText(), QStringLiteral("#000000"));
    // This time the text was written anew, so the old selection is gone.
    QVERIFY(!Area()->textCursor().hasSelection());
}

void Unit1GenerateTest::failingFieldLeavesTheAreaAndShowsOneError()
{
    TypeIntoArea(QStringLiteral("keep me"));
    TypeOver("GreenCh", QString());
    TypeOver("RedCh", QStringLiteral("z"));
    // Typing an invalid value can itself report an error, so the list is emptied to hold only what
    // Generate adds.
    errors_.clear();

    Generate();
    // A single message, about the red field, although the green one is empty as well.
    QCOMPARE(errors_, QStringList{QStringLiteral("'z' is not a valid integer value.")});
    QCOMPARE(Area()->toPlainText(), QStringLiteral("keep me"));

    errors_.clear();
    Click("optCSSGen");
    // Entry 3 is border-color, which needs the colour of the fields and so fails in the same way
    // as the simple option.
    ChooseEntry(3);
    Generate();
    QCOMPARE(errors_, QStringList{QStringLiteral("'z' is not a valid integer value.")});
    QCOMPARE(Area()->toPlainText(), QStringLiteral("keep me"));

    // The complete set reads no field, so it cannot fail.
    errors_.clear();
    ChooseEntry(0);
    Generate();
    QCOMPARE(errors_, QStringList());
    QCOMPARE(Area()->toPlainText(), StartCss);
}

void Unit1GenerateTest::cssOptionResetsTheListOthersKeepIt()
{
    // Choosing the CSS option enables the list at entry 0. The tests below first move it away from
    // 0, since only then can a reset be told from an unchanged list.
    Click("optCSSGen");
    QVERIFY(List()->isEnabled());
    QCOMPARE(List()->currentIndex(), 0);
    ChooseEntry(3);

    Click("optBodyGen");
    QVERIFY(!List()->isEnabled());
    // Leaving the CSS option disables the list but keeps its entry; the reset comes only on
    // choosing CSS again, as the next lines show.
    QCOMPARE(List()->currentIndex(), 3);
    Click("optCSSGen");
    QVERIFY(List()->isEnabled());
    QCOMPARE(List()->currentIndex(), 0);

    ChooseEntry(2);
    Click("optSimpleGen");
    QVERIFY(!List()->isEnabled());
    QCOMPARE(List()->currentIndex(), 2);

    // Clicking the checked option again runs nothing; choosing never generates.
    Click("optSimpleGen");
    // The handler that ran for the first click left the list disabled at entry 2, and the repeated
    // click changes none of that.
    QVERIFY(!List()->isEnabled());
    QCOMPARE(Area()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

void Unit1GenerateTest::altLetterChoosesAnOptionLikeAClick()
{
    auto *css = Get<QRadioButton>("optCSSGen");
    Click("optCSSGen");
    // Entry 4 is left behind so that the reset to 0 by the shortcut can be seen.
    ChooseEntry(4);
    Click("optSimpleGen");
    QCOMPARE(List()->currentIndex(), 4);

    // The key goes to the form and not to the option, so it has to find its target as a shortcut.
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
    // A shortcut presses the option with an animated click that ends on a timer, so the check has
    // to wait for it.
    QTRY_VERIFY(css->isChecked());
    // The shortcut also moves the focus to the option, as a mouse click would.
    QCOMPARE(Focus(), css);
    QVERIFY(List()->isEnabled());
    QCOMPARE(List()->currentIndex(), 0);

    QTest::keyClick(form_.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(Get<QRadioButton>("optBodyGen")->isChecked());
    QVERIFY(!List()->isEnabled());
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(Get<QRadioButton>("optSimpleGen")->isChecked());
    QCOMPARE(Area()->toPlainText(), QString());
}

void Unit1GenerateTest::altLetterOnTheCheckedOptionRunsNothing()
{
    auto *css = Get<QRadioButton>("optCSSGen");
    Click("optCSSGen");
    ChooseEntry(2);
    // Started after the option was checked by the click, so any signal counted comes from the
    // shortcut.
    QSignalSpy toggled(css, &QRadioButton::toggled);

    QTest::keyClick(form_.get(), Qt::Key_C, Qt::AltModifier);
    // The animated click holds the option down, then lets it go.
    QVERIFY(css->isDown());
    QTRY_VERIFY(!css->isDown());
    QVERIFY(css->isChecked());
    QCOMPARE(toggled.count(), 0);
    // Running the handler again would have set the list back to 0.
    QCOMPARE(List()->currentIndex(), 2);
    QVERIFY(List()->isEnabled());
}

// Each row gives the control with the focus, the plain letter pressed there, and the option and
// output text expected afterwards. From buttons and options the letter acts like the shortcut with
// Alt, in either case; in the field, the list and the output area it belongs to the control.
void Unit1GenerateTest::plainLetterRunsAcceleratorsFromButtonsAndOptions_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("area");

    QTest::newRow("b on a push button") << "Button2" << 'b' << "optBodyGen"
                                        << "";
    QTest::newRow("C on a push button") << "btnGenerate" << 'C' << "optCSSGen"
                                        << "";
    QTest::newRow("c on an option") << "optSimpleGen" << 'c' << "optCSSGen"
                                    << "";
    // From an option, g reaches the Generate button: the option stays as it was and the code
    // appears.
    QTest::newRow("g on an option") << "optSimpleGen" << 'g' << "optSimpleGen"
                                    << "#000000";
    QTest::newRow("g on a push button") << "Button1" << 'g' << "optSimpleGen"
                                        << "#000000";
    QTest::newRow("s on the checked option runs nothing") << "optSimpleGen" << 's' << "optSimpleGen"
                                                          << "";
    QTest::newRow("letter without accelerator") << "Button1" << 'q' << "optSimpleGen"
                                                << "";
    QTest::newRow("in a field it is typed") << "RedCh" << 'c' << "optSimpleGen"
                                            << "";
    QTest::newRow("in the list it is not an accelerator") << "CSSMode" << 'b' << "optSimpleGen"
                                                          << "";
    // The letter ends up as text in the output area, which is why this row expects "b" there while
    // the option stays unchanged.
    QTest::newRow("in the output area it is typed") << "ResText" << 'b' << "optSimpleGen"
                                                    << "b";
}

void Unit1GenerateTest::plainLetterRunsAcceleratorsFromButtonsAndOptions()
{
    QFETCH(QString, focus);
    QFETCH(char, letter);
    QFETCH(QString, checked);
    QFETCH(QString, area);

    List()->setEnabled(true); // so the list can hold the focus
    auto *target = Get<QWidget>(focus.toLatin1().constData());
    target->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Focus(), target);
    QTest::keyClick(target, letter);
    auto *option = Get<QRadioButton>(checked.toLatin1().constData());
    // Where a row expects no change, this check and the next hold at once and prove nothing yet.
    // For those rows the checks repeated after the wait are the ones that count.
    QTRY_VERIFY(option->isChecked());
    QTRY_COMPARE(Area()->toPlainText(), area);
    // Let any animated click run out before judging what happened.
    QTest::qWait(250);
    QVERIFY(option->isChecked());
    QCOMPARE(Area()->toPlainText(), area);
    // An option chosen by letter takes the focus. In the rows that stay on the simple option the
    // focus is not checked.
    if (checked != QLatin1String("optSimpleGen"))
        QCOMPARE(Focus(), option);
    // Only an option that became checked ran its handler: the simple option's
    // would have disabled the list.
    QCOMPARE(List()->isEnabled(), checked != QLatin1String("optBodyGen"));
    // The field held "0" and the letter was typed after it. "0c" is not a number, which accounts
    // for the one error expected below.
    if (focus == QLatin1String("RedCh"))
        QCOMPARE(Get<QLineEdit>("RedCh")->text(), QStringLiteral("0c"));
    QCOMPARE(errors_.size(), focus == QLatin1String("RedCh") ? 1 : 0);
}

// A row names the control to start from, whether the list is enabled, a control to disable (or
// none), the keys to press, and the control that must have the focus after each key, so keys and
// focused need the same length.
void Unit1GenerateTest::arrowsMoveAmongSiblingsAndCheckOptions_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("focused");

    const QList<int> downs{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    // Landing on optCSSGen runs its handler, which enables the list, so the third Down can enter
    // it although the list was disabled at the start.
    QTest::newRow("down through the options into the list they enable")
        << "optSimpleGen" << false << "" << downs
        << QStringList{"optBodyGen", "optCSSGen", "CSSMode"};
    QTest::newRow("down from the last option wraps past the disabled list")
        << "optCSSGen" << false << "" << QList<int>{Qt::Key_Down} << QStringList{"optSimpleGen"};
    // The second Left goes back from the first option and wraps. The list comes last but is
    // disabled here, so the focus lands on optCSSGen.
    QTest::newRow("right and left")
        << "optSimpleGen" << false << "" << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}
        << QStringList{"optBodyGen", "optSimpleGen", "optCSSGen"};
    QTest::newRow("up from the first option wraps to the last")
        << "optSimpleGen" << false << "" << QList<int>{Qt::Key_Up} << QStringList{"optCSSGen"};
    // The same start and key as in the wrapping row above; only the enabled list changes where the
    // focus goes.
    QTest::newRow("down from the last option enters the enabled list")
        << "optCSSGen" << true << "" << QList<int>{Qt::Key_Down} << QStringList{"CSSMode"};
    QTest::newRow("a disabled option is skipped")
        << "optSimpleGen" << false << "optBodyGen" << QList<int>{Qt::Key_Down}
        << QStringList{"optCSSGen"};
    QTest::newRow("push buttons, wrapping to the output area")
        << "btnGenerate" << false << "" << downs << QStringList{"Button1", "Button2", "ResText"};
    QTest::newRow("up from a push button")
        << "Button2" << false << "" << QList<int>{Qt::Key_Up, Qt::Key_Left}
        << QStringList{"Button1", "btnGenerate"};
    QTest::newRow("a disabled push button is skipped")
        << "btnGenerate" << false << "Button1" << QList<int>{Qt::Key_Down}
        << QStringList{"Button2"};
}

void Unit1GenerateTest::arrowsMoveAmongSiblingsAndCheckOptions()
{
    QFETCH(QString, start);
    QFETCH(bool, listEnabled);
    QFETCH(QString, disabled);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, focused);

    // The list holds a non-default entry so a reset by the CSS option shows.
    Click("optCSSGen");
    ChooseEntry(3);
    // Checks the option a row starts from, or the simple one when it starts from a push button.
    // For optCSSGen this clicks an option already checked, which runs nothing and so keeps entry
    // 3.
    Get<QRadioButton>(start.startsWith(QLatin1String("opt")) ? start.toLatin1().constData()
                                                             : "optSimpleGen")
        ->click();
    // Has to come after the click, because the option's handler sets the list's state itself and
    // would undo the row's choice.
    List()->setEnabled(listEnabled);
    if (!disabled.isEmpty())
        Get<QWidget>(disabled.toLatin1().constData())->setEnabled(false);
    auto *first = Get<QWidget>(start.toLatin1().constData());
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(Focus(), first);
    // The entry that options other than CSS must keep, read after the set-up so that no handler
    // still changes it.
    const int entry = List()->currentIndex();

    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Each key goes to whatever holds the focus now, so one step starts where the last one
        // ended.
        QTest::keyClick(Focus(), Qt::Key(keys[i]));
        QCOMPARE(Focus()->objectName(), focused[i]);
        // An option the arrow lands on is checked at once, and its handler runs.
        if (auto *option = qobject_cast<QRadioButton *>(Focus())) {
            QVERIFY(option->isChecked());
            const bool css = option->objectName() == QLatin1String("optCSSGen");
            QCOMPARE(List()->isEnabled(), css);
            // CSS resets the list to 0 and the others leave it alone. A row must therefore not go
            // on from a newly reached optCSSGen to another option, for the list would then stand
            // at 0 and not at the saved entry.
            QCOMPARE(List()->currentIndex(), css ? 0 : entry);
        }
    }
    // Moving never generates anything.
    QCOMPARE(Area()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

void Unit1GenerateTest::altGGenerates()
{
    Click("optBodyGen");
    QTest::keyClick(form_.get(), Qt::Key_G, Qt::AltModifier);
    // The button is pressed by an animated click that ends later, so the result is polled.
    QTRY_COMPARE(Area()->toPlainText(), StartBody);
}

void Unit1GenerateTest::copyPutsPlainTextOnTheClipboard()
{
    Click("optCSSGen");
    Generate();
    Click("Button1");
    // The clipboard keeps ownership of this object, so it is used at once and not deleted.
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QVERIFY(mime->formats().contains(QStringLiteral("text/plain")));
    // Line feeds: the line break of this platform's plain text.
    QCOMPARE(mime->text(), StartCss);
    // Generate leaves the caret at the end of the text; after Copy it stands at the start with
    // nothing selected.
    QCOMPARE(Area()->textCursor().position(), 0);
    QVERIFY(!Area()->textCursor().hasSelection());
    QCOMPARE(Focus(), Get<QWidget>("Button1"));
    QCOMPARE(Area()->toPlainText(), StartCss);

    // Hand-typed text is copied as it stands.
    Click("Button2");
    // The area was cleared just before, so the clipboard must hold exactly what is typed here, the
    // tab included.
    TypeIntoArea(QStringLiteral("a\tb\nc"));
    Click("Button1");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\nc"));
}

void Unit1GenerateTest::copyWithAnEmptyAreaKeepsTheClipboard()
{
    // The clipboard may hold text from an earlier test, so a known value is put there first.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Click("Button1");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(Area()->toPlainText(), QString());
    QCOMPARE(Focus(), Get<QWidget>("Button1"));
    QCOMPARE(errors_, QStringList());
}

void Unit1GenerateTest::clearEmptiesTheArea()
{
    Click("optCSSGen");
    Generate();
    QVERIFY(!Area()->toPlainText().isEmpty());
    Click("Button2");
    QCOMPARE(Area()->toPlainText(), QString());
    // Clearing an area that is already empty must do nothing and report no error.
    Click("Button2");
    QCOMPARE(Area()->toPlainText(), QString());
    QCOMPARE(errors_, QStringList());
}

void Unit1GenerateTest::outputAreaTypesTabsAndNewLinesAndWraps()
{
    QTextEdit *area = Area();
    QCOMPARE(area->font().family(), StandInFamily("Courier New"));
    QCOMPARE(area->font().pixelSize(), 13);
    QCOMPARE(area->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!area->isReadOnly());
    // The paste test depends on this: without rich text the formatting of the HTML would never
    // reach the area.
    QVERIFY(area->acceptRichText());

    TypeIntoArea(QStringLiteral("a\tb\nc"));
    QCOMPARE(area->toPlainText(), QStringLiteral("a\tb\nc"));
    // The tab was typed as a character and did not move the focus on to the next control.
    QCOMPARE(Focus(), area);

    // A line longer than the area wraps instead of scrolling sideways.
    area->clear();
    // One paragraph of 401 characters with a single space as its only natural break. Each run of
    // 200 letters has to be split as well if it is wider than the area.
    area->setPlainText(QString(200, QLatin1Char('x')) + QLatin1Char(' ') +
                       QString(200, QLatin1Char('y')));
    const QTextBlock block = area->document()->firstBlock();
    // Counts the visual lines of the one paragraph; there is no line break in the text itself.
    QVERIFY(block.layout()->lineCount() > 1);
    // One pixel more than the visible width is tolerated.
    QVERIFY(area->document()->size().width() <= area->viewport()->width() + 1);
}

// Compares three pictures of the area: selected with the focus, selected without it, and without
// both. The last two must be equal, which shows that a selection is painted only while the area
// has the focus.
void Unit1GenerateTest::selectionShowsOnlyWithTheFocus()
{
    QTextEdit *area = Area();
    TypeIntoArea(QStringLiteral("########"));
    area->selectAll();
    const QImage focused = area->grab().toImage();
    Get<QWidget>("Button1")->setFocus(Qt::TabFocusReason);
    // The selection must still exist after the focus has gone, so that its absence from the
    // picture is a matter of painting only.
    QVERIFY(area->textCursor().hasSelection());
    const QImage selectedUnfocused = area->grab().toImage();
    QTextCursor none = area->textCursor();
    none.clearSelection();
    // textCursor returns a copy, so clearing the selection in it changes nothing on screen until
    // it is set back.
    area->setTextCursor(none);
    const QImage plainUnfocused = area->grab().toImage();

    // If the first picture did not differ, the equality below would say nothing about the
    // selection.
    QVERIFY(focused != plainUnfocused);
    QCOMPARE(selectedUnfocused, plainUnfocused);
}

// Supplies the main function of this separate test program; the .moc file below is needed for the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(Unit1GenerateTest)
#include "Unit1GenerateTest.moc"
