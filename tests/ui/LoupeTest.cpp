// The X11 picker aimed with its loupe, on a real X server (Xvfb) over a window
// that paints every pixel of the screen a color of its own: the loupe shows
// the pixels around the pointer, the swatch previews the one under it, the
// arrow keys move the pointer exactly one pixel (Shift: ten), Enter or Space
// takes the pixel under the pointer and never the loupe's, and Esc or a right
// click leaves everything as it was.

#include "ui/intake/Loupe.h"

#include "MainWindowFixture.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace velumo;

namespace
{

// Every pixel of a 1024 by 768 screen a color no other pixel has.
QColor patternAt(QPoint at)
{
    return QColor(at.x() & 0xFF, at.y() & 0xFF, (at.x() >> 8) * 60 + (at.y() >> 8) * 15);
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        image_ = QImage(screen.size(), QImage::Format_RGB32);
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = 0; x < image_.width(); ++x)
                image_.setPixelColor(x, y, patternAt({x, y}));
        }
        setGeometry(screen);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

Color colorOfPattern(QPoint at)
{
    const QColor c = patternAt(at);
    return c.red() | c.green() << 8 | c.blue() << 16;
}

} // namespace

class LoupeTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void loupeShowsThePixelsAroundThePointer();
    void arrowKeysMoveThePointerOnePixel_data();
    void arrowKeysMoveThePointerOnePixel();
    void keyTakesThePixelUnderThePointerNeverTheLoupe_data();
    void keyTakesThePixelUnderThePointerNeverTheLoupe();
    void loupeStaysOnTheScreenAtItsEdge();
    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();

private:
    Loupe *loupe() const { return get<Loupe>("loupe"); }
    QWidget *helper() const { return get<QWidget>("pickHelper"); }
    QStringList fields() const
    {
        return {get<QLineEdit>("redField")->text(), get<QLineEdit>("greenField")->text(),
                get<QLineEdit>("blueField")->text()};
    }
    // Starts a pick with the pointer at the point; returns whether the loupe came.
    [[nodiscard]] bool startPickAt(QPoint at)
    {
        QCursor::setPos(at);
        get<QAction>("pickColorAction")->trigger();
        return QTest::qWaitFor([this] { return loupe()->isVisible(); });
    }
    // Whether the loupe shows the pattern around the point.
    [[nodiscard]] bool loupeShowsPatternAround(QPoint at) const
    {
        const QImage &pixels = loupe()->pixels();
        for (int dy = -Loupe::Radius; dy <= Loupe::Radius; ++dy) {
            for (int dx = -Loupe::Radius; dx <= Loupe::Radius; ++dx) {
                const QColor shown = pixels.pixelColor(Loupe::Radius + dx, Loupe::Radius + dy);
                if (shown != patternAt(at + QPoint(dx, dy))) {
                    qWarning("at %d,%d (%+d,%+d): %s, not %s", at.x(), at.y(), dx, dy,
                             qPrintable(shown.name()),
                             qPrintable(patternAt(at + QPoint(dx, dy)).name()));
                    return false;
                }
            }
        }
        return true;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(helper(), static_cast<Qt::Key>(key), modifiers);
    }

    std::unique_ptr<PatternWindow> pattern_;
};

void LoupeTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    initApplication();
    pattern_ = std::make_unique<PatternWindow>();
    pattern_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pattern_.get()));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
}

void LoupeTest::init()
{
    QVERIFY(openWindow());
    mix(10, 20, 30);
    // The points below lie right of the window or under it.
    QVERIFY(window_->frameGeometry().right() < 750 && window_->frameGeometry().bottom() < 640);
}

void LoupeTest::cleanup()
{
    closeWindow();
}

void LoupeTest::loupeShowsThePixelsAroundThePointer()
{
    const QPoint at(800, 600);
    QVERIFY(startPickAt(at));
    QVERIFY(loupeShowsPatternAround(at));
    QCOMPARE(loupe()->centreColor(), patternAt(at));
    // The swatch previews it; the fields wait.
    QCOMPARE(swatch(), colorOfPattern(at));
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
    // Beside the pointer, not under it.
    QVERIFY(!loupe()->geometry().contains(at));

    // The real pointer moved: the loupe follows.
    const QPoint next(900, 300);
    QCursor::setPos(next);
    QTRY_COMPARE(loupe()->centreColor(), patternAt(next));
    QVERIFY(loupeShowsPatternAround(next));
    QCOMPARE(swatch(), colorOfPattern(next));
    press(Qt::Key_Escape);
}

void LoupeTest::arrowKeysMoveThePointerOnePixel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("move");
    QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(1, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 1);
    QTest::newRow("shift right") << int(Qt::Key_Right) << true << QPoint(10, 0);
    QTest::newRow("shift up") << int(Qt::Key_Up) << true << QPoint(0, -10);
}

void LoupeTest::arrowKeysMoveThePointerOnePixel()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, move);
    const QPoint at(780, 400);
    QVERIFY(startPickAt(at));
    press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QCursor::pos(), at + move);
    QVERIFY(loupeShowsPatternAround(at + move));
    QCOMPARE(swatch(), colorOfPattern(at + move));
    // Twice is twice as far.
    press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QCursor::pos(), at + 2 * move);
    QTRY_VERIFY(loupeShowsPatternAround(at + 2 * move));
    press(Qt::Key_Escape);
}

void LoupeTest::keyTakesThePixelUnderThePointerNeverTheLoupe_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void LoupeTest::keyTakesThePixelUnderThePointerNeverTheLoupe()
{
    QFETCH(int, key);
    QVERIFY(startPickAt({760, 300}));
    // The pointer onto where the loupe stands now.
    const QPoint onLoupe = loupe()->geometry().center();
    QCursor::setPos(onLoupe);
    QTRY_COMPARE(loupe()->centreColor(), patternAt(onLoupe));
    press(Qt::Key_Right);
    const QPoint at = onLoupe + QPoint(1, 0);
    press(key);
    QTRY_VERIFY(!loupe()->isVisible());
    const QColor taken = patternAt(at);
    QCOMPARE(fields(), (QStringList{QString::number(taken.red()), QString::number(taken.green()),
                                    QString::number(taken.blue())}));
    QCOMPARE(swatch(), colorOfPattern(at));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(),
             QStringLiteral("Picked ") + taken.name().toUpper());
    QVERIFY(errors_.isEmpty());
}

void LoupeTest::loupeStaysOnTheScreenAtItsEdge()
{
    const QPoint corner(1020, 765);
    QVERIFY(startPickAt(corner));
    const QRect screen(0, 0, 1024, 768);
    QVERIFY(screen.contains(loupe()->geometry()));
    QVERIFY(!loupe()->geometry().contains(corner));
    // Past the screen's edge it shows black.
    QCOMPARE(loupe()->pixels().pixelColor(Loupe::Side - 1, Loupe::Side - 1), QColor(Qt::black));
    QCOMPARE(loupe()->centreColor(), patternAt(corner));
    press(Qt::Key_Escape);
}

void LoupeTest::cancelLeavesEverythingAsItWas_data()
{
    QTest::addColumn<bool>("rightClick");
    QTest::newRow("Esc") << false;
    QTest::newRow("right click") << true;
}

void LoupeTest::cancelLeavesEverythingAsItWas()
{
    QFETCH(bool, rightClick);
    const auto samples = sampleColors();
    QVERIFY(startPickAt({500, 650}));
    press(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(swatch(), colorOfPattern({500, 660}));
    if (rightClick)
        QTest::mouseClick(helper(), Qt::RightButton);
    else
        press(Qt::Key_Escape);
    QTRY_VERIFY(!loupe()->isVisible());
    QCOMPARE(swatch(), 10 | 20 << 8 | 30 << 16);
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
    QCOMPARE(sampleColors(), samples);
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(),
             QStringLiteral("Nothing picked: cancelled"));
    QVERIFY(QWidget::mouseGrabber() == nullptr);
}

QTEST_MAIN(LoupeTest)
#include "LoupeTest.moc"
