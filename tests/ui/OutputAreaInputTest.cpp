// What reaches the output area from the clipboard or a drop, and what leaves it
// for the clipboard: plain text only. Rich text would make the area's document
// load the images it names, from a device or a FIFO as readily as from a file.

#include "MainWindowFixture.h"
#include "OpenProbe.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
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

private:
    QTextEdit *outputArea() const { return get<QTextEdit>("outputArea"); }
    static void drop(QWidget *view, const QMimeData *mime);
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
    QTextEdit *area = outputArea();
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
    QTextEdit *area = outputArea();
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
    QCOMPARE(area->document()->characterCount(), text.size() + 1);
    // Wrapped, not run off to the right: the area has no horizontal scroll bar.
    QVERIFY(area->document()->size().width() <= area->viewport()->width() + 1);
    QTest::keyClick(area, Qt::Key_B);
    QCOMPARE(area->document()->characterCount(), text.size() + 2);

    // Emptied again, the area wraps whole words as before.
    QTest::mouseClick(get<QPushButton>("clearButton"), Qt::LeftButton);
    area->setPlainText(QString(40, QLatin1Char('x')) + QLatin1Char(' ') +
                       QString(40, QLatin1Char('y')));
    QCOMPARE(area->document()->firstBlock().layout()->lineAt(1).textStart(), 41);
}

QTEST_MAIN(OutputAreaInputTest)
#include "OutputAreaInputTest.moc"
