// The picker's arithmetic of device pixels: Qt's logical positions map back
// to the very device pixel they came from at every ratio, up to a monitor's
// last row and column; steps move one device pixel and stay on the pixels
// some monitor shows; the loupe's pixels come from whichever monitor shows
// them, black where none does.

#include "ui/intake/ShownPixels.h"

#include <QTest>

using namespace velumo;

namespace
{

// A color of its own for every device pixel of the desktop.
QRgb colorOf(QPoint pixel)
{
    return qRgb(pixel.x() & 0xFF, pixel.y() & 0xFF, (pixel.x() >> 8) << 4 | (pixel.y() >> 8));
}

QImage stillOf(const QRect &pixels)
{
    QImage still(pixels.size(), QImage::Format_RGB32);
    for (int y = 0; y < still.height(); ++y) {
        for (int x = 0; x < still.width(); ++x)
            still.setPixel(x, y, colorOf(pixels.topLeft() + QPoint(x, y)));
    }
    return still;
}

// Where Qt puts a device pixel in logical coordinates: a screen keeps its
// origin and scales what lies beyond it.
QPointF qtLogical(QPoint pixel, QPoint origin, qreal ratio)
{
    return QPointF(origin) + QPointF(pixel - origin) / ratio;
}

// Two monitors of different sizes side by side: below the right one's 600
// rows no monitor shows anything.
const QRect Left(0, 0, 1024, 768);
const QRect Right(1024, 0, 800, 600);

ShownPixels twoMonitors(qreal ratio)
{
    ShownPixels shown;
    shown.addMonitor(Left.topLeft(), ratio, stillOf(Left));
    shown.addMonitor(Right.topLeft(), ratio, stillOf(Right));
    return shown;
}

} // namespace

class ShownPixelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDevicePixelMapsBack_data();
    void everyDevicePixelMapsBack();
    void stepsStayOnShownPixels_data();
    void stepsStayOnShownPixels();
    void nearestShownPixel_data();
    void nearestShownPixel();
    void loupePixelsComeFromEitherMonitor();
    void nothingShownBeforeTheStill();
};

void ShownPixelsTest::everyDevicePixelMapsBack_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%g", ratio) << ratio;
}

void ShownPixelsTest::everyDevicePixelMapsBack()
{
    QFETCH(qreal, ratio);
    const ShownPixels shown = twoMonitors(ratio);
    // Every column of the top row and the last one, and every row of the
    // first and last columns, on both monitors.
    QList<QPoint> pixels;
    for (const QRect &monitor : {Left, Right}) {
        for (int x = monitor.left(); x <= monitor.right(); ++x)
            pixels << QPoint(x, monitor.top()) << QPoint(x, monitor.bottom());
        for (int y = monitor.top(); y <= monitor.bottom(); ++y)
            pixels << QPoint(monitor.left(), y) << QPoint(monitor.right(), y);
    }
    for (const QPoint pixel : pixels) {
        const QPoint origin = Left.contains(pixel) ? Left.topLeft() : Right.topLeft();
        const QPointF logical = qtLogical(pixel, origin, ratio);
        if (shown.pixelAt(logical) != pixel)
            QFAIL(qPrintable(QStringLiteral("%1,%2 came back as %3,%4")
                                 .arg(pixel.x())
                                 .arg(pixel.y())
                                 .arg(shown.pixelAt(logical).x())
                                 .arg(shown.pixelAt(logical).y())));
        QCOMPARE(shown.logicalOf(pixel), logical);
        QCOMPARE(shown.colorAt(pixel).rgb(), colorOf(pixel));
    }
    // Anywhere within a device pixel is that pixel.
    const QPoint pixel(1207, 5);
    QCOMPARE(shown.pixelAt(qtLogical(pixel, {}, ratio) + QPointF(0.99, 0.99) / ratio), pixel);
}

void ShownPixelsTest::stepsStayOnShownPixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("one right") << QPoint(500, 500) << QPoint(1, 0) << QPoint(501, 500);
    QTest::newRow("ten up") << QPoint(500, 500) << QPoint(0, -10) << QPoint(500, 490);
    QTest::newRow("onto the last column") << QPoint(1822, 10) << QPoint(1, 0) << QPoint(1823, 10);
    QTest::newRow("past the last column") << QPoint(1823, 10) << QPoint(1, 0) << QPoint(1823, 10);
    QTest::newRow("ten past the last row")
        << QPoint(1500, 595) << QPoint(0, 10) << QPoint(1500, 599);
    QTest::newRow("past the desktop's top") << QPoint(5, 3) << QPoint(0, -10) << QPoint(5, 0);
    QTest::newRow("across to the other monitor")
        << QPoint(1023, 300) << QPoint(1, 0) << QPoint(1024, 300);
    QTest::newRow("back across") << QPoint(1024, 599) << QPoint(-10, 0) << QPoint(1014, 599);
    QTest::newRow("beside where no monitor shows")
        << QPoint(1023, 700) << QPoint(1, 0) << QPoint(1023, 700);
    QTest::newRow("ten towards where no monitor shows")
        << QPoint(1020, 700) << QPoint(10, 0) << QPoint(1023, 700);
    QTest::newRow("down from a pixel shown onto one shown")
        << QPoint(1000, 599) << QPoint(0, 1) << QPoint(1000, 600);
}

void ShownPixelsTest::stepsStayOnShownPixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, move);
    QFETCH(QPoint, to);
    const ShownPixels shown = twoMonitors(2);
    QCOMPARE(shown.moved(from, move), to);
    QVERIFY(shown.shows(to));
}

void ShownPixelsTest::nearestShownPixel_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("nearest");
    QTest::newRow("shown") << QPoint(1500, 300) << QPoint(1500, 300);
    QTest::newRow("below the smaller monitor") << QPoint(1500, 700) << QPoint(1500, 599);
    QTest::newRow("nearer the larger one") << QPoint(1030, 760) << QPoint(1023, 760);
    QTest::newRow("past the desktop's corner") << QPoint(1900, 900) << QPoint(1823, 599);
    QTest::newRow("left of the desktop") << QPoint(-40, 100) << QPoint(0, 100);
}

void ShownPixelsTest::nearestShownPixel()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, nearest);
    const ShownPixels shown = twoMonitors(1);
    QCOMPARE(shown.nearestShown(pixel), nearest);
    QCOMPARE(shown.shows(pixel), pixel == nearest);
}

void ShownPixelsTest::loupePixelsComeFromEitherMonitor()
{
    const ShownPixels shown = twoMonitors(2);
    // Around the right monitor's bottom-left corner: the left monitor to its
    // left, nothing below it.
    const QPoint centre(1024, 599);
    const QImage around = shown.around(centre, 7);
    QCOMPARE(around.size(), QSize(15, 15));
    for (int dy = -7; dy <= 7; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            const QPoint pixel = centre + QPoint(dx, dy);
            const QRgb want = shown.shows(pixel) ? colorOf(pixel) : qRgb(0, 0, 0);
            QCOMPARE(around.pixel(7 + dx, 7 + dy), want);
        }
    }
    QVERIFY(!shown.shows(centre + QPoint(0, 1)));
    QVERIFY(shown.shows(centre + QPoint(-1, 1)));
    QCOMPARE(around.pixel(7, 7), colorOf(centre));
}

void ShownPixelsTest::nothingShownBeforeTheStill()
{
    ShownPixels shown;
    QVERIFY(shown.isEmpty());
    shown.addMonitor({}, 2, QImage());
    QVERIFY(shown.isEmpty());
    QVERIFY(!shown.shows({0, 0}));
    QCOMPARE(shown.moved({3, 4}, {1, 0}), QPoint(4, 4));
    QCOMPARE(shown.colorAt({0, 0}), QColor(Qt::black));
}

QTEST_MAIN(ShownPixelsTest)
#include "ShownPixelsTest.moc"
