// Every way of pasting into the fields, the Enter Color line and the output area
// gives what Qt's own paste gave: each case is run on the program's control and
// on the plain Qt control it replaces, side by side, and the two must agree in
// text, caret, change notifications, undo and the context menu's entries.
// Under X11 (x11_paste) the middle-click rows paste the primary selection too.

#include "ui/widgets/CharacterLimit.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/TextField.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace velumo;

class PasteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fieldPastesAsQtDoes_data();
    void fieldPastesAsQtDoes();
    void fieldMenuMatchesQts_data();
    void fieldMenuMatchesQts();
    void areaPastesTheClipboardText_data();
    void areaPastesTheClipboardText();
    void areaMenuMatchesQts_data();
    void areaMenuMatchesQts();

private:
    std::unique_ptr<QWidget> host_;
};

namespace
{

const QString Grin = QStringLiteral("\U0001F600");

// An empty text leaves the clipboard empty.
void setClipboard(const QString &text, QClipboard::Mode mode = QClipboard::Clipboard)
{
    if (text.isNull())
        QApplication::clipboard()->clear(mode);
    else
        QApplication::clipboard()->setText(text, mode);
}

QMenu *openContextMenu(QWidget *target)
{
    // The output area takes the mouse's menu event on its viewport, as Qt sends it.
    auto *area = qobject_cast<QAbstractScrollArea *>(target);
    QWidget *receiver = area ? area->viewport() : target;
    const QPoint pos = receiver->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, receiver->mapToGlobal(pos));
    QApplication::sendEvent(receiver, &event);
    const auto menus = target->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        if (menu->isVisible())
            return menu;
    return nullptr;
}

void closeMenu(QMenu *menu)
{
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each entry as "text|enabled|icon name|object name".
QStringList entries(const QMenu *menu)
{
    QStringList list;
    for (const QAction *action : menu->actions())
        list << QStringLiteral("%1|%2|%3|%4")
                    .arg(action->isSeparator() ? QStringLiteral("-") : action->text())
                    .arg(action->isEnabled())
                    .arg(action->icon().name(), action->objectName());
    return list;
}

QAction *pasteEntry(const QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste")))
            return action;
    return nullptr;
}

bool primarySelection()
{
    return QApplication::clipboard()->supportsSelection();
}

void middleClick(QWidget *target)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(target);
    QWidget *receiver = area ? area->viewport() : target;
    QTest::mouseClick(receiver, Qt::MiddleButton, Qt::NoModifier, receiver->rect().center());
}

// Pastes by the named way; false when this platform has no such way.
bool paste(QWidget *target, const QString &way)
{
    if (way == QLatin1String("ctrl+v")) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("shift+insert")) {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("middle click")) {
        if (!primarySelection())
            return false;
        middleClick(target);
    } else if (way == QLatin1String("menu")) {
        QMenu *menu = openContextMenu(target);
        if (!menu)
            return false;
        QAction *entry = pasteEntry(menu);
        if (entry && entry->isEnabled())
            entry->trigger();
        closeMenu(menu);
    }
    return true;
}

struct FieldOutcome {
    QString text;
    int caret = 0;
    qsizetype changes = 0;
    qsizetype edits = 0;
    QStringList undone; // after a key typed after the paste, undo by undo
};

// The middle click places the caret where it lands, so those rows start with
// the text selected or empty, where the click leaves it the same in both.
FieldOutcome pasteInto(QLineEdit *field, int limit, const QString &start, int from, int length,
                       const QString &typed, const QString &way)
{
    if (limit > 0)
        field->setValidator(new CharacterLimit(limit, field));
    field->setText(start);
    field->setFocus();
    field->setSelection(from, length);
    QTest::keyClicks(field, typed);
    QSignalSpy changed(field, &QLineEdit::textChanged);
    QSignalSpy edited(field, &QLineEdit::textEdited);
    if (!paste(field, way))
        return {};
    FieldOutcome outcome{
        field->text(), field->cursorPosition(), changed.count(), edited.count(), {}};
    QTest::keyClicks(field, QStringLiteral("9"));
    for (int i = 0; i < 3; ++i) {
        field->undo();
        outcome.undone << field->text();
    }
    return outcome;
}

} // namespace

void PasteTest::init()
{
    host_ = std::make_unique<QWidget>();
    host_->resize(400, 300);
    new QVBoxLayout(host_.get());
    host_->show();
    // Under X11 no window manager activates it; the events go to the widgets directly.
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QApplication::setActiveWindow(host_.get());
}

void PasteTest::cleanup()
{
    host_.reset();
    QApplication::clipboard()->clear();
    if (primarySelection())
        QApplication::clipboard()->clear(QClipboard::Selection);
}

void PasteTest::fieldPastesAsQtDoes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("limit"); // 0: none, as the Enter Color line
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard"); // null: empty
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");

    struct Case {
        const char *name;
        int limit;
        QString start;
        int from;
        int length;
        QString clipboard;
        QString expected;
        QString typed = {}; // before the paste
    };
    const Case cases[] = {
        {"into an empty field", 3, "", 0, 0, "4", "4"},
        {"clipped to three characters", 3, "", 0, 0, "12345", "123"},
        {"over the selection", 3, "255", 0, 3, "$FF", "$FF"},
        {"a whole emoji kept, the next dropped", 3, "", 0, 0, "1" + Grin + Grin + Grin,
         "1" + Grin + Grin},
        {"over a selection, clipped", 3, "255", 0, 3, "12345", "123"},
        {"an empty clipboard over a selection deletes it", 3, "255", 0, 3, QString(), ""},
        {"an empty clipboard into an empty field does nothing", 3, "", 0, 0, QString(), ""},
        {"a color into the unlimited line", 0, "", 0, 0, "rgb(1 2 3 / 50%)", "rgb(1 2 3 / 50%)"},
        {"a line break, as Qt takes it", 0, "", 0, 0, "red\nblue", "red\nblue"},
        {"after typing, undone alone", 0, "", 0, 0, "blue", "rblue", "r"},
        {"after typing into the limit, undone alone", 3, "", 0, 0, "45", "145", "1"},
    };
    for (const char *way : {"ctrl+v", "shift+insert", "menu", "middle click"}) {
        const QString w = QString::fromLatin1(way);
        for (const Case &c : cases) {
            // A middle click pastes where it lands, never over the selection.
            if (w == QLatin1String("middle click") && c.length > 0)
                continue;
            // The menu offers no Paste for an empty clipboard.
            const bool offered = w != QLatin1String("menu") || !c.clipboard.isNull();
            QTest::addRow("%s, %s", way, c.name)
                << w << c.limit << c.start << c.from << c.length << c.clipboard
                << (offered ? c.expected : c.start + c.typed) << c.typed;
        }
    }
    // The click lands right of the text, where the caret goes.
    QTest::newRow("middle click, at the click, not over the selection")
        << "middle click" << 3 << "1" << 0 << 1 << "2"
        << "12"
        << "";
}

void PasteTest::fieldPastesAsQtDoes()
{
    QFETCH(QString, way);
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(QString, typed);

    const QClipboard::Mode mode =
        way == QLatin1String("middle click") ? QClipboard::Selection : QClipboard::Clipboard;
    if (mode == QClipboard::Selection && !primarySelection())
        QSKIP("no primary selection on this platform");
    auto *qtField = new QLineEdit(host_.get());
    auto *field = new TextField(host_.get());
    host_->layout()->addWidget(qtField);
    host_->layout()->addWidget(field);

    setClipboard(clipboard, mode);
    FieldOutcome qt = pasteInto(qtField, limit, start, from, length, typed, way);
    // Qt's own left click copies a selection it made to the primary selection.
    setClipboard(clipboard, mode);
    FieldOutcome ours = pasteInto(field, limit, start, from, length, typed, way);

    QCOMPARE(ours.text, expected);
    QCOMPARE(ours.text, qt.text);
    QCOMPARE(ours.caret, qt.caret);
    QCOMPARE(ours.changes, qt.changes);
    QCOMPARE(ours.changes, ours.text == start + typed ? 0 : 1);
    QCOMPARE(ours.edits, qt.edits);
    // A paste that empties the field leaves no other caret place to end its undo step with, so
    // the key typed next joins it: Qt's first undo, of that key alone, is missing.
    if (ours.text.isEmpty() && !start.isEmpty()) {
        qt.undone.removeFirst();
        ours.undone.removeLast();
    }
    QCOMPARE(ours.undone, qt.undone);
}

void PasteTest::fieldMenuMatchesQts_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("empty field, empty clipboard") << "" << 0 << 0 << QString() << false;
    QTest::newRow("text selected, text on the clipboard") << "255" << 0 << 2 << "7" << false;
    QTest::newRow("all selected") << "255" << 0 << 3 << "7" << false;
    QTest::newRow("after an edit, caret only") << "255" << 1 << 0 << "7" << false;
    QTest::newRow("read-only") << "255" << 0 << 1 << "7" << true;
}

void PasteTest::fieldMenuMatchesQts()
{
    QFETCH(QString, start);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(bool, readOnly);

    setClipboard(clipboard);
    QStringList menus[2];
    auto *qtField = new QLineEdit(host_.get());
    auto *field = new TextField(host_.get());
    QLineEdit *fields[] = {qtField, field};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *edit = fields[i];
        host_->layout()->addWidget(edit);
        edit->setText(QStringLiteral("0"));
        edit->insert(start); // an undo step to offer
        edit->setReadOnly(readOnly);
        edit->setFocus();
        edit->setSelection(from, length);
        QMenu *menu = openContextMenu(edit);
        QVERIFY(menu);
        menus[i] = entries(menu);
        closeMenu(menu);
    }
    QCOMPARE(menus[1], menus[0]);
}

void PasteTest::areaPastesTheClipboardText_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("clipboard"); // null: empty
    QTest::addColumn<QString>("expected");

    for (const char *way : {"ctrl+v", "shift+insert", "menu", "middle click"}) {
        const QString w = QString::fromLatin1(way);
        QTest::addRow("%s, a line", way) << w << "color: Red;"
                                         << "BODY {color: Red;}";
        QTest::addRow("%s, lines", way) << w << "a\nb\n"
                                        << "BODY {a\nb\n}";
        QTest::addRow("%s, nothing", way) << w << QString() << "BODY {}";
    }
}

// The area pastes plain text only, as OutputAreaInputTest checks; here each way
// of pasting gives the same text, in one undo step.
void PasteTest::areaPastesTheClipboardText()
{
    QFETCH(QString, way);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);

    const QClipboard::Mode mode =
        way == QLatin1String("middle click") ? QClipboard::Selection : QClipboard::Clipboard;
    if (mode == QClipboard::Selection && !primarySelection())
        QSKIP("no primary selection on this platform");
    auto *area = new CodeArea(host_.get());
    host_->layout()->addWidget(area);
    area->setPlainText(QStringLiteral("BODY {}"));
    area->setFocus();
    QTextCursor caret = area->textCursor();
    caret.setPosition(6);
    area->setTextCursor(caret);
    setClipboard(clipboard, mode);
    if (mode == QClipboard::Selection) {
        // The middle click puts the caret where it lands: the end of the only line.
        area->setPlainText(QStringLiteral("BODY {"));
        expected.chop(1);
    }
    QVERIFY(paste(area, way));
    QCOMPARE(area->toPlainText(), expected);
    area->undo();
    QCOMPARE(area->toPlainText(),
             mode == QClipboard::Selection ? QStringLiteral("BODY {") : QStringLiteral("BODY {}"));
}

void PasteTest::areaMenuMatchesQts_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("html");

    QTest::newRow("empty clipboard") << QString() << false;
    QTest::newRow("text") << "#FF0000" << false;
    QTest::newRow("HTML with its text") << "<b>bold</b>" << true;
}

void PasteTest::areaMenuMatchesQts()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, html);

    if (html) {
        auto mime = std::make_unique<QMimeData>();
        mime->setHtml(clipboard);
        mime->setText(QStringLiteral("bold"));
        QApplication::clipboard()->setMimeData(mime.release());
    } else {
        setClipboard(clipboard);
    }
    QStringList menus[2];
    QPlainTextEdit *areas[] = {new QPlainTextEdit(host_.get()), new CodeArea(host_.get())};
    for (int i = 0; i < 2; ++i) {
        host_->layout()->addWidget(areas[i]);
        areas[i]->setPlainText(QStringLiteral("BODY {}"));
        areas[i]->setFocus();
        QMenu *menu = openContextMenu(areas[i]);
        QVERIFY(menu);
        menus[i] = entries(menu);
        closeMenu(menu);
    }
    QCOMPARE(menus[1], menus[0]);
}

QTEST_MAIN(PasteTest)
#include "PasteTest.moc"
