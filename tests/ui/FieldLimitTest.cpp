// The character limit of the fields, on a field the control factory builds from
// a table row as it builds the mixer's, typed into and pasted into as a user
// would. The mixer is left out: it rewrites a field that does not convert.

#include "ui/layout/ControlTable.h"
#include "ui/layout/Scaling.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace velumo;

// Builds a new field for each data row, puts a start text and a caret in it, pastes or types one
// input, then compares the text and the number of change signals. Two limits are at work: three
// characters as the user sees them, and 96 UTF-16 units for characters with piles of marks.
class FieldLimitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fieldLimitKeepsWholeCharacters_data();
    void fieldLimitKeepsWholeCharacters();

private:
    std::unique_ptr<QWidget> host_;
    // Owned by host_ through Qt's parent tree, and valid only from init() to cleanup().
    QLineEdit *field_ = nullptr;
};

namespace
{
// maxLength counts characters as seen, not UTF-16 units: the expected texts below reach six units
// and still count as three.
constexpr ControlRow FieldRows[] = {
    {.name = "field", .kind = ControlKind::LineEdit, .width = 45, .height = 24, .maxLength = 3},
};

// Sends the whole text in one key event, so an emoji arrives with both its surrogates together.
// The key is unknown, so the field has only the text to go by.
void sendText(QWidget *target, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}
} // namespace

void FieldLimitTest::init()
{
    host_ = std::make_unique<QWidget>();
    host_->resize(100, 40);
    const BuiltControls built =
        buildControls(host_.get(), FieldRows, LayoutScale(host_->font(), 120.0), "FieldLimitTest");
    field_ = qobject_cast<QLineEdit *>(built.find("field"));
    // Null when the factory built no such control or one of another type; the row then stops here.
    QVERIFY(field_);
    host_->show();
    QApplication::setActiveWindow(host_.get());
    // Focus and the paste key need an active window, and activation may arrive later than show().
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
}

void FieldLimitTest::cleanup()
{
    // Destroys the field along with its host. field_ is left pointing at nothing usable until the
    // next init() sets it.
    host_.reset();
}

void FieldLimitTest::fieldLimitKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: at the end
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("changes");

    // The emoji is one character of two units, the flag one of four (two code points), and the
    // accented letter one of two.
    const QString grin = QStringLiteral("\U0001F600");
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    const QString accented = QStringLiteral("e\u0301");
    // Three characters but four units: a limit counted in units would cut the emoji in half.
    QTest::newRow("pasted emoji as the third character") << "" << -1 << "paste"
                                                         << "12" + grin << "12" + grin << true;
    QTest::newRow("pasted emoji past the third is dropped whole") << "" << -1 << "paste"
                                                                  << "123" + grin << "123" << true;
    QTest::newRow("three emoji of four")
        << "" << -1 << "paste" << grin + grin + "1" + grin << grin + grin + "1" << true;
    QTest::newRow("an accent stays with its letter") << "" << -1 << "paste"
                                                     << "ab" + accented + "c"
                                                     << "ab" + accented << true;
    // The 1, the flag and the 2 make three, so only the x is dropped.
    QTest::newRow("a flag is one character") << "" << -1 << "paste"
                                             << "1" + flag + "2x"
                                             << "1" + flag + "2" << true;
    // Two characters are there, so one place is free: the first emoji goes in, the second is
    // dropped, and the 2 after the caret is not pushed out.
    QTest::newRow("pasted at the caret, the text after it kept")
        << "12" << 1 << "paste" << grin + grin << "1" + grin + "2" << true;
    QTest::newRow("ASCII past the limit is cut as before") << "" << -1 << "paste"
                                                           << "0xFF"
                                                           << "0xF" << true;
    QTest::newRow("paste into a full field changes nothing")
        << "123" << -1 << "paste" << grin << "123" << false;
    QTest::newRow("typed emoji as the third character")
        << "12" << -1 << "type" << grin << "12" + grin << true;
    QTest::newRow("typed emoji into a full field does nothing")
        << "123" << -1 << "type" << grin << "123" << false;
    QTest::newRow("fourth character after an emoji does nothing") << "12" + grin << -1 << "type"
                                                                  << "4"
                                                                  << "12" + grin << false;
    QTest::newRow("typed emoji in the middle")
        << "13" << 1 << "type" << grin << "1" + grin + "3" << true;

    // One character as the user sees it, yet 32,767 units: cut to the field's 96.
    const QString umlaut = QStringLiteral("\u0308");
    // 1 + 32766 units go in; 1 + 95 = 96 remain.
    QTest::newRow("a letter under thousands of marks")
        << "" << -1 << "paste"
        << "0" + umlaut.repeated(32766) << "0" + umlaut.repeated(95) << true;
    // 2 + 1 + 93 = 96. The marks join the 3, so by characters alone nothing would be cut.
    QTest::newRow("marks after two digits")
        << "12" << -1 << "paste"
        << "3" + umlaut.repeated(200) << "123" + umlaut.repeated(93) << true;
    // The text after the caret counts as well: 1 + 94 + 1 = 96.
    QTest::newRow("marks before the text after the caret")
        << "12" << 1 << "paste" << umlaut.repeated(200) << "1" + umlaut.repeated(94) + "2" << true;
    const QString longMark = QStringLiteral("\U0001D167"); // two units
    // 1 + 47 * 2 = 95. A 48th mark would need unit 97, so the last unit stays free instead of
    // taking half a pair.
    QTest::newRow("never half a surrogate pair")
        << "" << -1 << "paste"
        << "0" + longMark.repeated(100) << "0" + longMark.repeated(47) << true;
    QTest::newRow("marks into a field full of them change nothing")
        << "0" + umlaut.repeated(95) << -1 << "type" << umlaut << "0" + umlaut.repeated(95)
        << false;
}

void FieldLimitTest::fieldLimitKeepsWholeCharacters()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, way);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, changes);

    QLineEdit *field = field_;
    field->setText(start);
    // Confirms that the start text itself passes the limit unchanged; otherwise the row would test
    // something else.
    QCOMPARE(field->text(), start);
    field->setFocus();
    field->setCursorPosition(caret < 0 ? static_cast<int>(start.size()) : caret);
    // Created after the start text is set, so only the edit under test is counted.
    QSignalSpy changed(field, &QLineEdit::textChanged);
    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        sendText(field, input);
    }
    QCOMPARE(field->text(), expected);
    QVERIFY(QStringView(field->text()).isValidUtf16());
    // The mixer runs on every change, so a refused edit must not report one.
    QCOMPARE(changed.count(), changes ? 1 : 0);
}

QTEST_MAIN(FieldLimitTest)
#include "FieldLimitTest.moc"
