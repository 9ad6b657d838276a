// What reaches the output area from the clipboard or a drop, and what leaves it
// for the clipboard: plain text only. Rich text would make the area's document
// load the images it names, from a device or a FIFO as readily as from a file.

#include "MainWindowFixture.h"
#include "OpenProbe.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/StatusBar.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>

using namespace velumo;

class OutputAreaInputTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void hostileRichTextArrivesAsPlainText_data();
    void hostileRichTextArrivesAsPlainText();
    void insertionPastTheBoundIsRefused_data();
    void insertionPastTheBoundIsRefused();
    void longLineIsOneLine();
    void generatedCodeKeepsItsLinesAfterALongLine();
    void copiedTextIsWhatOtherProgramsRead();

private:
    QPlainTextEdit *outputArea() const { return get<QPlainTextEdit>("outputArea"); }
    // Returns whether the drop was taken.
    static bool drop(QWidget *view, const QMimeData *mime);
    void paste(const QString &text);
    QString copied();
};

void OutputAreaInputTest::initTestCase()
{
    initApplication();
}

void OutputAreaInputTest::init()
{
    QVERIFY(openParts({.generator = true}));
}

void OutputAreaInputTest::cleanup()
{
    closeWindow();
}

bool OutputAreaInputTest::drop(QWidget *view, const QMimeData *mime)
{
    const QPoint at = view->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
    return dropped.isAccepted();
}

void OutputAreaInputTest::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    outputArea()->setFocus();
    QTest::keyClick(outputArea(), Qt::Key_V, Qt::ControlModifier);
}

// What the Copy button puts on the clipboard: the whole area.
QString OutputAreaInputTest::copied()
{
    QApplication::clipboard()->clear();
    QTest::mouseClick(get<QPushButton>("copyButton"), Qt::LeftButton);
    return QApplication::clipboard()->text();
}

void OutputAreaInputTest::hostileRichTextArrivesAsPlainText_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("html"); // %FIFO% and %IMAGE% stand for the test's own files
    QTest::addColumn<QString>("text"); // empty: the clipboard holds no text
    QTest::addColumn<QString>("expected");

    const struct {
        const char *name;
        const char *html;
        const char *text;
        const char *expected;
    } rows[] = {
        {"device image", "<p>x<img src=\"file:///dev/zero\">y</p>", "xy", "xy"},
        {"FIFO image", "<p>x<img src=\"file://%FIFO%\">y</p>", "xy", "xy"},
        {"local image", "<p>see <img src=\"file://%IMAGE%\" width=40> it</p>", "see it", "see it"},
        {"script link, styles, table",
         "<a href=\"javascript:alert(1)\"><b style='color:red'>run</b></a>"
         "<table><tr><td>a</td></tr></table>",
         "run\na", "run\na"},
        {"HTML without text", "<p>x<img src=\"file://%IMAGE%\">y</p>", "", ""},
    };
    for (const char *way : {"paste", "drop"})
        for (const auto &row : rows)
            QTest::addRow("%s, %s", way, row.name)
                << QString::fromLatin1(way) << QString::fromUtf8(row.html)
                << QString::fromUtf8(row.text) << QString::fromUtf8(row.expected);
}

void OutputAreaInputTest::hostileRichTextArrivesAsPlainText()
{
    QFETCH(QString, way);
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("local.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(image));
    OpenWatch imageWatch(image);
    QVERIFY(imageWatch.isValid());
    FifoProbe fifo(dir.filePath(QStringLiteral("pipe.png")));
    QVERIFY(fifo.isValid());
    html.replace(QStringLiteral("%FIFO%"), dir.filePath(QStringLiteral("pipe.png")));
    html.replace(QStringLiteral("%IMAGE%"), image);

    auto mime = std::make_unique<QMimeData>();
    mime->setHtml(html);
    if (!text.isEmpty())
        mime->setText(text);
    QPlainTextEdit *area = outputArea();
    area->setFocus();
    if (way == QLatin1String("drop")) {
        drop(area->viewport(), mime.get());
    } else {
        QApplication::clipboard()->setMimeData(mime.release());
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    }
    // Laid out and painted: where a document would load its images.
    (void)area->grab();
    QCoreApplication::processEvents();

    QVERIFY2(!imageWatch.opened(), "the local image was read");
    QVERIFY2(!fifo.opened(), "the FIFO was opened");
    QCOMPARE(area->toPlainText(), expected);
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            QVERIFY(!format.isImageFormat());
            QVERIFY(!format.isAnchor());
            QVERIFY(!format.hasProperty(QTextFormat::FontWeight));
        }

    // What Copy puts on the clipboard is the code, and nothing beside it.
    QApplication::clipboard()->clear();
    QTest::mouseClick(get<QPushButton>("copyButton"), Qt::LeftButton);
    if (!expected.isEmpty()) {
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(copied->text(), expected);
    }
    QCOMPARE(errors_, QStringList());
}

// Past its bound the area refuses a paste or drop whole and says so; the clipboard and the drag
// source keep their text, and the area takes the next key.
void OutputAreaInputTest::insertionPastTheBoundIsRefused_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("selectHeld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    constexpr qsizetype bound = CodeArea::MaxCharacters;
    const QString filled(bound, QLatin1Char('a'));
    const QString megabytes(10 << 20, QLatin1Char('a'));
    QString megabyteLines = megabytes;
    for (qsizetype i = 63; i < megabyteLines.size(); i += 64)
        megabyteLines[i] = QLatin1Char('\n');
    // CR LF is one break in the area: bound characters once the pairs are counted as one.
    const QString crlf = QStringLiteral("a\r\n").repeated(bound / 2);
    const struct {
        const char *name;
        QString held;
        bool selectHeld;
        QString text;
        bool taken;
    } rows[] = {
        {"just the bound", {}, false, filled, true},
        {"one past the bound", {}, false, filled + u'b', false},
        {"the bound with what the area holds", QStringLiteral("xyz"), false, filled.left(bound - 3),
         true},
        {"one past it with what the area holds", QStringLiteral("xyz"), false,
         filled.left(bound - 2), false},
        {"the bound over a selection", QStringLiteral("xyz"), true, filled, true},
        {"CR LF counted as one break", {}, false, crlf, true},
        {"10 MB in one line", QStringLiteral("xyz"), false, megabytes, false},
        {"10 MB in lines", QStringLiteral("xyz"), false, megabyteLines, false},
    };
    for (const char *way : {"paste", "drop"}) {
        for (const auto &row : rows) {
            // A drop goes where it is dropped; it replaces no selection.
            if (row.selectHeld && QLatin1String(way) == QLatin1String("drop"))
                continue;
            QTest::addRow("%s, %s", way, row.name)
                << QString::fromLatin1(way) << row.held << row.selectHeld << row.text << row.taken;
        }
    }
}

void OutputAreaInputTest::insertionPastTheBoundIsRefused()
{
    QFETCH(QString, way);
    QFETCH(QString, held);
    QFETCH(bool, selectHeld);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QPlainTextEdit *area = outputArea();
    area->setFocus();
    QTest::keyClicks(area, held);
    if (selectHeld)
        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    auto *status = get<StatusBar>("statusBar");
    status->setSimpleText(QStringLiteral("before"));
    const int undoSteps = area->document()->availableUndoSteps();

    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    bool dropAccepted = false;
    if (way == QLatin1String("drop")) {
        dropAccepted = drop(area->viewport(), mime.get());
    } else {
        QApplication::clipboard()->setMimeData(mime.release());
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    }

    QString expected = text;
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (way == QLatin1String("drop")) {
        // Dropped at the middle of an area that shows one short line: after it.
        QCOMPARE(dropAccepted, taken);
        expected = held + expected;
    } else {
        QCOMPARE(QApplication::clipboard()->text(), text);
        if (!selectHeld)
            expected = held + expected;
    }
    if (taken) {
        QCOMPARE(area->toPlainText(), expected);
        QCOMPARE(status->simpleText(), QStringLiteral("before"));
        return;
    }
    QCOMPARE(area->toPlainText(), held);
    const QString verb =
        way == QLatin1String("drop") ? QStringLiteral("dropped") : QStringLiteral("pasted");
    QCOMPARE(status->simpleText(),
             QStringLiteral("Nothing %1: the output area holds at most %2 characters, and with "
                            "this text it would hold %3.")
                 .arg(verb)
                 .arg(CodeArea::MaxCharacters)
                 .arg(expected.size()));
    // The refusal left nothing to undo, and the area takes the next key.
    QCOMPARE(area->document()->availableUndoSteps(), undoSteps);
    QTest::keyClick(area, Qt::Key_B);
    QCOMPARE(copied(), selectHeld ? QStringLiteral("b") : held + u'b');
    QCOMPARE(errors_, QStringList());
}

// A line far longer than code has stays one line: every edit, selection and copy of it is an edit
// of the text, and the text screen readers read is the text.
void OutputAreaInputTest::longLineIsOneLine()
{
    QString digits;
    for (int i = 0; digits.size() < 5000; ++i)
        digits += QString::number(i % 10);
    const QString text = QStringLiteral("first\n") + digits + QStringLiteral("\nlast");
    paste(text);
    QPlainTextEdit *area = outputArea();
    QCOMPARE(area->blockCount(), 3);
    QCOMPARE(area->toPlainText(), text);

    // Rows selected down from the line's start, then typed over: the break before them stays.
    QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Down);
    for (int i = 0; i < 75; ++i)
        QTest::keyClick(area, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(area->textCursor().selectionStart(), 6);
    const int selectionEnd = area->textCursor().selectionEnd();
    QVERIFY(selectionEnd > 6 + 4096);
    QTest::keyClick(area, Qt::Key_Y);
    QString typed = text;
    typed.replace(6, selectionEnd - 6, QStringLiteral("y"));
    QCOMPARE(copied(), typed);

    // A triple click takes the whole line, Ctrl+Shift+Right the whole word.
    area->setPlainText(QStringLiteral("x ") + QString(6000, QLatin1Char('a')) +
                       QStringLiteral(" y"));
    const QPoint firstRow = area->cursorRect(area->textCursor()).center();
    QTest::mouseDClick(area->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
    QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
    QCOMPARE(area->textCursor().selectedText().size(), 6004);
    QTextCursor wordStart = area->textCursor();
    wordStart.setPosition(2);
    area->setTextCursor(wordStart);
    QTest::keyClick(area, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(area->textCursor().selectedText(), QString(6000, QLatin1Char('a')) + u' ');
}

// Emptied from its start, the area's one paragraph is the last one of the long line; the code
// written into it next must still read as lines.
void OutputAreaInputTest::generatedCodeKeepsItsLinesAfterALongLine()
{
    paste(QString(10000, QLatin1Char('a')));
    QTest::mouseClick(get<QPushButton>("clearButton"), Qt::LeftButton);
    QTest::mouseClick(get<QWidget>("cssOption"), Qt::LeftButton);
    QTest::mouseClick(get<QPushButton>("generateButton"), Qt::LeftButton);
    QPlainTextEdit *area = outputArea();
    QCOMPARE(area->blockCount(), 6);
    QCOMPARE(copied(), area->toPlainText());

    QTest::mouseClick(get<QPushButton>("clearButton"), Qt::LeftButton);
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("a"));
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, QStringLiteral("b"));
    QCOMPARE(copied(), QStringLiteral("a\nb"));
}

// A line break typed with Shift+Enter leaves as a new line, a no-break space as a space, and a
// selection as exactly its part of the text.
void OutputAreaInputTest::copiedTextIsWhatOtherProgramsRead()
{
    QPlainTextEdit *area = outputArea();
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("ab"));
    QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
    paste(QStringLiteral("c\u00a0d\ne"));
    QCOMPARE(copied(), QStringLiteral("ab\nc d\ne"));

    QTextCursor part = area->textCursor();
    part.setPosition(1);
    part.setPosition(7, QTextCursor::KeepAnchor);
    area->setTextCursor(part);
    QApplication::clipboard()->clear();
    QTest::keySequence(area, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b\nc d\n"));
}

QTEST_MAIN(OutputAreaInputTest)
#include "OutputAreaInputTest.moc"
