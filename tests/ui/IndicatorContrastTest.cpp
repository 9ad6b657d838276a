// The indicators of the options stay visible in a dark palette, 3:1 against the window behind
// them, and look as the platform draws them in the light one.

#include "core/Contrast.h"
#include "DarkPalettes.h"
#include "ui/runtime/ProgramStyle.h"
#include "ui/widgets/Option.h"
#include "ui/widgets/QtColor.h"

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>

using namespace velumo;

namespace
{

// The button drawn on a window of its own, as the main window shows it.
QImage drawn(QAbstractButton &button)
{
    QWidget window;
    window.setAutoFillBackground(true);
    // Parenting puts the button at the window's origin, so rectangles in button coordinates also
    // fit the image.
    button.setParent(&window);
    button.resize(button.sizeHint());
    window.resize(button.size());
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The button must leave before the window goes out of scope, or the window would delete a
    // child that the caller holds on its stack.
    button.setParent(nullptr);
    return image;
}

QRect indicatorRect(QAbstractButton &button, QStyle::SubElement element)
{
    // initFrom() copies the button's current size, so the rectangle matches the image only once
    // drawn() has resized the button.
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(element, &option, &button);
}

// The strongest contrast any pixel of the area has against the color behind it.
double strongestContrast(const QImage &image, const QRect &area, const QColor &behind)
{
    // Equal colors have a ratio of 1, the lowest possible, so an empty area or one of plain
    // background yields 1.
    double strongest = 1.0;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(
                strongest, contrastRatio(fromQColor(image.pixelColor(x, y)), fromQColor(behind)));
    }
    return strongest;
}

} // namespace

class IndicatorContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void indicatorsStandOutInDarkPalettes_data();
    void indicatorsStandOutInDarkPalettes();
    void lightPaletteKeepsThePlatformsLook();

private:
    QPalette light_;
    // The platform's style as the program's wraps it.
    std::unique_ptr<QStyle> platform_;
};

void IndicatorContrastTest::initTestCase()
{
    light_ = QApplication::palette();
    // The name has to be read before installProgramStyle() replaces the application's style; this
    // separate instance then serves as the reference for the light palette.
    platform_.reset(QStyleFactory::create(QApplication::style()->name()));
    QVERIFY(platform_);
    installProgramStyle();
}

void IndicatorContrastTest::cleanup()
{
    // Each dark row sets the palette for the whole application, so it is put back before the next
    // test runs.
    QApplication::setPalette(light_);
}

void IndicatorContrastTest::indicatorsStandOutInDarkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("checked");
    // Each palette but the light one gives four rows: radio or box, each unchecked and checked.
    for (const NamedPalette &palette : desktopPalettes(QApplication::palette())) {
        if (palette.name == QLatin1String("light"))
            continue;
        for (const bool radio : {true, false}) {
            for (const bool checked : {false, true})
                QTest::addRow("%s, %s, %s", qPrintable(palette.name), radio ? "option" : "box",
                              checked ? "checked" : "unchecked")
                    << palette.palette << radio << checked;
        }
    }
}

void IndicatorContrastTest::indicatorsStandOutInDarkPalettes()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, radio);
    QFETCH(bool, checked);
    // Set before the widgets are made, so that they and the window in drawn() start out with the
    // dark palette.
    QApplication::setPalette(palette);
    Option option(QStringLiteral("Code for CSS"));
    QCheckBox box(QStringLiteral("Code for CSS"));
    // The cast gives both branches a common base type, so the reference binds to the widget
    // itself.
    QAbstractButton &button = radio ? static_cast<QAbstractButton &>(option) : box;
    button.setChecked(checked);

    const QImage image = drawn(button);
    const QRect indicator = indicatorRect(button, radio ? QStyle::SE_RadioButtonIndicator
                                                        : QStyle::SE_CheckBoxIndicator);
    QVERIFY(!indicator.isEmpty());
    const QColor window = palette.color(QPalette::Window);
    // What lies beside the indicator is the window itself.
    QCOMPARE(image.pixelColor(image.width() - 1, 0), window);
    // One pixel reaching 3:1 is enough: a thin outline or a check mark passes even if the rest of
    // the indicator blends in.
    const double contrast = strongestContrast(image, indicator, window);
    QVERIFY2(contrast >= 3.0,
             qPrintable(QStringLiteral("%1 on %2").arg(contrast).arg(window.name())));
}

void IndicatorContrastTest::lightPaletteKeepsThePlatformsLook()
{
    for (const bool checked : {false, true}) {
        Option ours(QStringLiteral("Code for CSS"));
        Option platforms(QStringLiteral("Code for CSS"));
        // setStyle() takes no ownership; platform_ keeps the style alive beyond both buttons. The
        // other button stays with the application's style.
        platforms.setStyle(platform_.get());
        ours.setChecked(checked);
        platforms.setChecked(checked);
        // The whole images are compared, label included, so a difference in size or in a single
        // pixel fails.
        QCOMPARE(drawn(ours), drawn(platforms));
    }
}

QTEST_MAIN(IndicatorContrastTest)
#include "IndicatorContrastTest.moc"
