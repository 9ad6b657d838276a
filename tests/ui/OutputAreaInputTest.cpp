// What reaches the output area from the clipboard or a drop, and what leaves it
// for the clipboard: plain text only. Rich text would make the area's document
// load the images it names, from a device or a FIFO as readily as from a file.

#include "MainWindowFixture.h"
#include "OpenProbe.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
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
#include <QTextLayout>
#include <QTimer>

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
    void largePasteLeavesTheAreaAnswering_data();
    void largePasteLeavesTheAreaAnswering();
    void longLineEditsKeepItOneLine_data();
    void longLineEditsKeepItOneLine();
    void longLinePiecesKeepCharactersWhole();
    void longLineShowsNoShortRow_data();
    void longLineShowsNoShortRow();
    void generatedCodeKeepsItsLinesAfterALongLine();
    void copiedTextIsWhatOtherProgramsRead();

private:
    QPlainTextEdit *outputArea() const { return get<QPlainTextEdit>("outputArea"); }
    static void drop(QWidget *view, const QMimeData *mime);
    void paste(const QString &text);
    QString copied();
};

void OutputAreaInputTest::initTestCase()
{
    initApplication();
}

void OutputAreaInputTest::init()
{
    QVERIFY(openWindow());
}

void OutputAreaInputTest::cleanup()
{
    closeWindow();
}

void OutputAreaInputTest::drop(QWidget *view, const QMimeData *mime)
{
    const QPoint at = view->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dropped);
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

void OutputAreaInputTest::largePasteLeavesTheAreaAnswering_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<bool>("inLines");
    for (const char *way : {"paste", "drop"}) {
        for (const int megabytes : {1, 10}) {
            QTest::addRow("%s, %d MB in one line", way, megabytes)
                << QString::fromLatin1(way) << megabytes << false;
            QTest::addRow("%s, %d MB in lines", way, megabytes)
                << QString::fromLatin1(way) << megabytes << true;
        }
    }
}

// The time is the benchmark's (ui_bench BM_PasteLarge); here the window must
// come back to its event loop with the whole text, wrapped to its width, and
// take the next key. One unbroken line laid out at the square of its length
// took minutes.
void OutputAreaInputTest::largePasteLeavesTheAreaAnswering()
{
    QFETCH(QString, way);
    QFETCH(int, megabytes);
    QFETCH(bool, inLines);
    QString text(qsizetype{megabytes} << 20, QLatin1Char('a'));
    if (inLines) {
        for (qsizetype i = 63; i < text.size(); i += 64)
            text[i] = QLatin1Char('\n');
    }
    QPlainTextEdit *area = outputArea();
    area->setFocus();
    auto *mime = new QMimeData;
    mime->setText(text);
    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    } else {
        drop(area->viewport(), mime);
        delete mime;
    }
    bool answered = false;
    QTimer::singleShot(0, this, [&] { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
    // Wrapped, not run off to the right: the area has no horizontal scroll bar.
    QVERIFY(area->document()->size().width() <= area->viewport()->width() + 1);
    QTest::keyClick(area, Qt::Key_B);
    QVERIFY(copied() == text + QLatin1Char('b'));

    // Emptied again, the area wraps whole words as before.
    QTest::mouseClick(get<QPushButton>("clearButton"), Qt::LeftButton);
    area->setPlainText(QString(40, QLatin1Char('x')) + QLatin1Char(' ') +
                       QString(40, QLatin1Char('y')));
    QCOMPARE(area->document()->firstBlock().layout()->lineAt(1).textStart(), 41);
}

// A line too long for one paragraph is held in several; every edit where two meet must still
// read as an edit of one line, and one Ctrl+Z must bring the line back.
void OutputAreaInputTest::longLineEditsKeepItOneLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");    // from the start of the second paragraph
    QTest::addColumn<int>("selected"); // before the caret
    QTest::addColumn<int>("editAt");   // in the line, from where its first paragraph ends
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addRow("Backspace where a paragraph starts")
        << int(Qt::Key_Backspace) << 0 << 0 << -1 << 1 << QString();
    QTest::addRow("Delete where a paragraph ends")
        << int(Qt::Key_Delete) << -1 << 0 << 0 << 1 << QString();
    QTest::addRow("Return where a paragraph starts")
        << int(Qt::Key_Return) << 0 << 0 << 0 << 0 << QStringLiteral("\n");
    QTest::addRow("Return inside a continuing paragraph")
        << int(Qt::Key_Return) << 10 << 0 << 10 << 0 << QStringLiteral("\n");
    QTest::addRow("typing over a selection across paragraphs")
        << int(Qt::Key_X) << 5 << 11 << -5 << 10 << QStringLiteral("x");
}

void OutputAreaInputTest::longLineEditsKeepItOneLine()
{
    QFETCH(int, key);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(int, editAt);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QString line;
    for (int i = 0; line.size() < 10000; ++i)
        line += QString::number(i % 10);
    const QString text = QStringLiteral("first\n") + line + QStringLiteral("\nlast");
    paste(text);
    QPlainTextEdit *area = outputArea();
    QVERIFY(area->blockCount() > 3);
    QCOMPARE(copied(), text);

    const QTextBlock second = area->document()->findBlockByNumber(2);
    const int lineBreak = second.position() - 1 - area->document()->findBlockByNumber(1).position();
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(second.position() + caret - selected);
    cursor.setPosition(second.position() + caret, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    QTest::keyClick(area, Qt::Key(key));
    QString edited = line;
    edited.replace(lineBreak + editAt, removed, inserted);
    QCOMPARE(copied(), QStringLiteral("first\n") + edited + QStringLiteral("\nlast"));

    area->setFocus();
    QTest::keySequence(area, QKeySequence::Undo);
    QCOMPARE(copied(), text);
    QTest::keySequence(area, QKeySequence::Redo);
    QCOMPARE(copied(), QStringLiteral("first\n") + edited + QStringLiteral("\nlast"));
}

void OutputAreaInputTest::longLinePiecesKeepCharactersWhole()
{
    // Two units each, after one: a piece of even length would end inside a character.
    QString text = QStringLiteral("x");
    for (int i = 0; i < 5000; ++i)
        text += i % 3 ? QStringLiteral("\U0001F600") : QStringLiteral("e\u0301");
    paste(text);
    QPlainTextEdit *area = outputArea();
    QVERIFY(area->blockCount() > 1);
    for (QTextBlock block = area->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString piece = block.text();
        QVERIFY(!piece.isEmpty());
        QVERIFY2(!piece.front().isLowSurrogate() && !piece.front().isMark(),
                 qPrintable(QStringLiteral("paragraph %1").arg(block.blockNumber())));
    }
    QCOMPARE(copied(), text);
}

// Where a long line goes on in its next paragraph, the rows run on as wrapping alone would show
// them: a run without spaces fills the paragraph's last row, and words break after a space.
void OutputAreaInputTest::longLineShowsNoShortRow_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addRow("digits") << QStringLiteral("0123456789");
    QTest::addRow("words") << QStringLiteral("word ");
}

void OutputAreaInputTest::longLineShowsNoShortRow()
{
    QFETCH(QString, unit);
    QPlainTextEdit *area = outputArea();
    // The area's own rows happen to divide the paragraph's length; these do not.
    QFont font = area->font();
    font.setPixelSize(17);
    area->setFont(font);
    paste(unit.repeated(2000));
    QVERIFY(area->blockCount() > 1);
    const QTextBlock first = area->document()->firstBlock();
    area->document()->documentLayout()->blockBoundingRect(first);
    const QTextLayout *rows = first.layout();
    QVERIFY(rows->lineCount() > 1);
    if (unit.contains(QLatin1Char(' ')))
        QVERIFY(first.text().endsWith(QLatin1Char(' ')));
    else
        QCOMPARE(rows->lineAt(rows->lineCount() - 1).textLength(), rows->lineAt(0).textLength());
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
