// The main window's layout and its color mixer, driven through real input.

#include "ui/MainWindow.h"

#include "MainWindowFixture.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/CharacterLimit.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

using namespace velumo;

// Runs the main window as a user would, with keys, mouse and clipboard, and compares what the
// controls then show with literal values and tables. Each test starts from a window freshly opened
// at 120 dpi by the fixture, whose error reporter collects messages in errors_ instead of opening
// boxes. Input goes to a field or a slider, and the mixer carries it to its partner and to the
// swatch, so tests read all three. Setup steps often raise errors of their own, so tests clear
// errors_ just before the input they are about. The error box tests take the recorder away again
// and answer the real box from a timer.
class MainWindowTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls these three by their names: the first once, the other two around every test and
    // every row of a table.
    void initTestCase();
    void init();
    void cleanup();

    void windowIsFixedAndTitled();
    void keyRowsAtTheirDesignedPlaces();
    // QTest pairs a table with its test by the _data suffix, so renaming one without the other
    // leaves the test without its rows.
    void panelsHaveALoweredOuterAndARaisedInnerBevel_data();
    void panelsHaveALoweredOuterAndARaisedInnerBevel();
    void layoutScalesOnceAtOtherResolutions();
    void captionsKeepTheirDesignedBoxes_data();
    void captionsKeepTheirDesignedBoxes();
    void startsWithFocusOnTheFirstOption();
    void tabVisitsTheControlsInOrder();
    void menuHasItsItemsAndShortcuts();
    void deferredStyleIconsStillDraw();
    void altXEndsTheProgram();

    void draggingASliderUpdatesFieldAndSwatch();
    void sliderKeysAreClassic();
    void typingInAFieldMovesTheSlider_data();
    void typingInAFieldMovesTheSlider();
    void emojiPastedIntoAFieldStaysWhole();
    void failingFieldKeepsTheSwatch();
    void errorsNameBlueBeforeGreenBeforeRed();
    void nestedRunReportsTheSameErrorTwice();
    void unmovedSliderReportsTheErrorOnce();
    void errorDuringADragBreaksItOff();
    void errorBoxShowsTitleIconAndPeriod();
    void errorBoxQuotesTheTextExactly_data();
    void errorBoxQuotesTheTextExactly();
    void errorTextEndsInAPeriodAfterHighCharacters_data();
    void errorTextEndsInAPeriodAfterHighCharacters();
};

// Has to come before the first window, because palette, locale and icon are set for the whole
// application.
void MainWindowTest::initTestCase()
{
    initApplication();
}

// A new window for each test brings the sliders back to 0, clears errors_ and puts the recorder in
// place, so no test depends on the order they run in.
void MainWindowTest::init()
{
    QVERIFY(openWindow());
}

// Also removes the error reporter, which captures this fixture, and with it any reporter a test
// has changed.
void MainWindowTest::cleanup()
{
    closeWindow();
}

void MainWindowTest::windowIsFixedAndTitled()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Velumo 1.0"));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what makes the window fixed for the user.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // 120 dpi is the design resolution, so the designed numbers appear here unscaled.
    QCOMPARE(window_->centralWidget()->size(), QSize(511, 395));
    // The program icon, from the application: 32 x 32, as the resource holds it.
    const QImage icon = window_->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // Both images are brought to one pixel format first, so that the comparison is about the
    // pixels and not about how each was stored.
    QCOMPARE(
        icon.convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/velumo/velumo-32.png")).convertToFormat(QImage::Format_ARGB32));
}

void MainWindowTest::keyRowsAtTheirDesignedPlaces()
{
    // Spot checks against the design, independent of the table's own data.
    QCOMPARE(get<QLineEdit>("redField")->geometry(), QRect(198, 6, 45, 26));
    // The cast gives null if the field has another kind of validator, or none, hence the check
    // before limit() is read.
    const auto *limit =
        qobject_cast<const CharacterLimit *>(get<QLineEdit>("redField")->validator());
    QVERIFY(limit);
    QCOMPARE(limit->limit(), 3);
    QCOMPARE(get<QLineEdit>("blueField")->parentWidget()->objectName(),
             QStringLiteral("mixerPanel"));
    QCOMPARE(get<QPlainTextEdit>("outputArea")->geometry(), QRect(0, 222, 509, 151));
    QCOMPARE(get<QPlainTextEdit>("outputArea")->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(get<StatusBar>("statusBar")->geometry(), QRect(0, 373, 511, 22));
    QVERIFY(!get<StatusBar>("statusBar")->isSizeGripEnabled());
    QCOMPARE(get<QPushButton>("generateButton")->text(), QStringLiteral("&Generate Code"));
    QCOMPARE(get<QRadioButton>("bodyOption")->text(), QStringLiteral("Code for <&BODY> tag"));
    QVERIFY(get<QRadioButton>("simpleOption")->isChecked());
    // The list starts disabled, which is also why Tab passes it by in tabVisitsTheControlsInOrder
    // until it is enabled there.
    QVERIFY(!get<QComboBox>("cssPropertyList")->isEnabled());
    QCOMPARE(get<QComboBox>("cssPropertyList")->currentIndex(), 0);
    QCOMPARE(get<QComboBox>("cssPropertyList")->count(), 5);
    QCOMPARE(get<QComboBox>("cssPropertyList")->itemText(4), QStringLiteral("color: "));
    QCOMPARE(swatch(), 0);
    QCOMPARE(get<Panel>("samplePage")->color(), std::optional<Color>(0x00C0C0C0));
    // Colors hold red in the lowest byte and blue in the third: 0xFF0000 is the blue of a normal
    // link, 0x0000FF the red of an active one.
    const struct {
        const char *name;
        Color color;
        bool underline;
    } labels[] = {{"plainTextSample", 0x000000, false},
                  {"normalLinkSample", 0xFF0000, true},
                  {"visitedLinkSample", 0x800080, true},
                  {"activeLinkSample", 0x0000FF, true},
                  {"hoverLinkSample", 0x0000FF, true}};
    for (const auto &l : labels) {
        QCOMPARE(get<Label>(l.name)->fontColor(), l.color);
        QCOMPARE(get<Label>(l.name)->font().underline(), l.underline);
        // The underline column serves twice: the four links are underlined and transparent, the
        // plain text is neither.
        QCOMPARE(get<Label>(l.name)->isTransparent(), l.underline);
    }
    auto *bar = get<QScrollBar>("greenSlider");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 255);
    QCOMPARE(bar->singleStep(), 1);
    // A page of 5 and a step of 1 are what the key tests below count with, such as 25 pages and 3
    // steps to reach 128.
    QCOMPARE(bar->pageStep(), 5);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
}

void MainWindowTest::panelsHaveALoweredOuterAndARaisedInnerBevel_data()
{
    QTest::addColumn<QString>("panel");
    for (const char *name : {"samplePage", "optionsPanel", "mixerPanel"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowTest::panelsHaveALoweredOuterAndARaisedInnerBevel()
{
    QFETCH(QString, panel);
    // Any Panel will do, since the test finds it by the row's name and only recolors and grabs it.
    auto *control = get<Panel>(qPrintable(panel));
    // The bevels keep the system's 3-D colors whatever color the panel is given.
    control->setColor(0x4763FF);
    const QImage drawn = control->grab().toImage();
    // Read from the application's palette rather than written as numbers, so the test holds under
    // the dark palette too.
    const QRgb dark = QApplication::palette().color(QPalette::Dark).rgb();
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    const int w = drawn.width();
    const int h = drawn.height();
    // Midway along each edge, where no child stands: outside, then inside.
    const struct {
        QPoint outer, inner;
        QRgb outerColor, innerColor;
    } edges[] = {{{w / 2, 0}, {w / 2, 1}, dark, light},
                 {{0, h / 2}, {1, h / 2}, dark, light},
                 {{w / 2, h - 1}, {w / 2, h - 2}, light, dark},
                 {{w - 1, h / 2}, {w - 2, h / 2}, light, dark}};
    for (const auto &edge : edges) {
        QCOMPARE(drawn.pixel(edge.outer), edge.outerColor);
        QCOMPARE(drawn.pixel(edge.inner), edge.innerColor);
    }
    // One pixel each: within them, the panel's own color.
    QCOMPARE(drawn.pixel(2, 2), qRgb(0xFF, 0x63, 0x47));
    // The last pixel is at w - 1, so w - 3 is the first one inside both bevel lines at the right.
    // The color set as 0x4763FF reads here as red 0xFF, green 0x63, blue 0x47, because Color keeps
    // red lowest.
    QCOMPARE(drawn.pixel(w - 3, h - 3), qRgb(0xFF, 0x63, 0x47));
}

// Guards against scaling twice: a control scaled again would be off by the square of the factor.
void MainWindowTest::layoutScalesOnceAtOtherResolutions()
{
    for (const double dpi : {96.0, 144.0, 192.0}) {
        // The factor by its definition: the window font's height at dpi over
        // its height at 120 dpi.
        const QFont design = makeFont("MS Sans Serif", 13);
        // The font's pixel size is rounded before it is measured: 13 * 96 / 120 = 10.4 gives 10,
        // 144 dpi gives 15.6 and so 16, 192 dpi gives 20.8 and so 21.
        const QFont scaled =
            makeFont("MS Sans Serif", static_cast<int>(std::lround(13 * dpi / 120)));
        // The factor is a ratio of measured font heights, so it need not equal dpi / 120. The
        // conversion to double comes before the division, which would otherwise drop the fraction.
        const double factor = double(QFontMetrics(scaled).height()) / QFontMetrics(design).height();
        auto px = [factor](int v) {
            return static_cast<int>(std::lround(v * factor));
        };

        MainWindow form(dpi);
        QCOMPARE(form.centralWidget()->size(), QSize(px(511), px(395)));
        auto *red = form.findChild<QLineEdit *>(QStringLiteral("redField"));
        // Position and size are each rounded on their own, not taken from rounded corners, which
        // could differ by a pixel.
        QCOMPARE(red->geometry(), QRect(px(198), px(6), px(45), px(26)));
        QCOMPARE(red->font().pixelSize(), px(13));
        auto *panel = form.findChild<QWidget *>(QStringLiteral("optionsPanel"));
        QCOMPARE(panel->geometry(), QRect(px(258), px(4), px(251), px(109)));
        // The window's own font follows dpi / 120 directly, while the field's font above follows
        // the factor, so the two sizes can differ.
        QCOMPARE(form.font().pixelSize(), static_cast<int>(std::lround(13 * dpi / 120)));
    }
}

// Includes 120 dpi, where boxes are unscaled, beside the three resolutions of the scaling test.
void MainWindowTest::captionsKeepTheirDesignedBoxes_data()
{
    QTest::addColumn<double>("dpi");
    for (const double dpi : {96.0, 120.0, 144.0, 192.0})
        QTest::addRow("%g dpi", dpi) << dpi;
}

// The stand-in font is wider than the design's in places ("Green:" at 96 dpi
// reached the slider beside it): each caption stays in its designed box, at
// its place, its text whole and narrowed no more than it must be.
void MainWindowTest::captionsKeepTheirDesignedBoxes()
{
    QFETCH(double, dpi);
    // The captions' designed boxes, at 120 dpi.
    const struct {
        const char *name;
        QRect box;
    } captions[] = {{"normalLinkSample", {9, 25, 74, 16}}, {"visitedLinkSample", {9, 44, 74, 16}},
                    {"activeLinkSample", {9, 64, 72, 16}}, {"hoverLinkSample", {9, 84, 68, 16}},
                    {"plainTextSample", {9, 4, 65, 16}},   {"redCaption", {4, 14, 30, 16}},
                    {"greenCaption", {4, 44, 44, 16}},     {"blueCaption", {4, 74, 33, 16}}};
    // The same layout scale the test asks for its boxes, so the expected sizes round the way the
    // layout does.
    const LayoutScale scale = windowLayout(dpi);
    MainWindow form(dpi);
    for (const auto &entry : captions) {
        auto *caption = form.findChild<Label *>(QLatin1String(entry.name));
        QVERIFY(caption);
        const QRect designed = scale.scaled(entry.box);
        QCOMPARE(caption->pos(), designed.topLeft());
        // A caption may be narrower than its box but not wider; with its corner fixed above, it
        // then cannot reach past the designed right edge.
        QVERIFY2(caption->width() <= designed.width(), qPrintable(QStringLiteral("%1: %2 > %3")
                                                                      .arg(caption->text())
                                                                      .arg(caption->width())
                                                                      .arg(designed.width())));
        const QFontMetrics metrics(caption->font());
        // Guards against meeting the width limit by clipping: the text in its final font has to
        // fit the label.
        QVERIFY(metrics.horizontalAdvance(caption->text()) <= caption->width());
        // Narrowed, if at all, no further than a condensed face, and only
        // where the font at its full width would not fit.
        const int stretch = caption->font().stretch();
        // Both values mean that the font was not narrowed, so there is nothing to justify.
        if (stretch != QFont::AnyStretch && stretch != QFont::Unstretched) {
            QVERIFY(stretch >= QFont::Condensed);
            QFont full = caption->font();
            full.setStretch(QFont::Unstretched);
            // Measures the same font at full width. If that had fitted the box, the narrowing was
            // needless and the test fails.
            QVERIFY(QFontMetrics(full).size(0, caption->text()).width() > designed.width());
        }
    }
    // The mixer's captions keep at least the designed gap to their sliders,
    // which stand at 54 (Green: ends at 48, Red: and Blue: before).
    for (const char *component : {"red", "green", "blue"}) {
        const QString name = QLatin1String(component);
        const QWidget *caption = form.findChild<QWidget *>(name + QStringLiteral("Caption"));
        const QWidget *slider = form.findChild<QWidget *>(name + QStringLiteral("Slider"));
        QVERIFY(caption && slider);
        // QRect::right() is the last column inside, hence the + 1: a box at 4 of width 44 has
        // right() 47 and ends at 48, leaving 54 - 48 = 6 pixels.
        const int gap = slider->x() - (caption->geometry().right() + 1);
        QVERIFY2(gap >= scale.scaled(6),
                 qPrintable(QStringLiteral("%1: %2 pixels").arg(name).arg(gap)));
    }
}

void MainWindowTest::startsWithFocusOnTheFirstOption()
{
    QCOMPARE(QApplication::focusWidget(), get<QWidget>("simpleOption"));
}

void MainWindowTest::tabVisitsTheControlsInOrder()
{
    auto focusName = [] {
        // Without a focused widget the name is empty, so a lost focus shows up in the comparison
        // instead of crashing.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // The starting control is listed too, so 7 presses give 8 names. Each press goes to whatever
    // holds the focus by then, not to the starting control.
    auto tabFrom = [&](const char *start, int count) {
        get<QWidget>(start)->setFocus(Qt::TabFocusReason);
        QStringList visited{focusName()};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        return visited.join(QLatin1Char(' '));
    };
    QCOMPARE(tabFrom("simpleOption", 7),
             QStringLiteral(
                 "simpleOption redField greenField blueField redSlider greenSlider blueSlider "
                 "outputArea"));
    // Tab types a tab in the output area, so its neighbours are reached from the buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("outputArea"));
    // Shows that the key was typed and not merely ignored, which an unchanged focus alone would
    // not tell.
    QCOMPARE(get<QPlainTextEdit>("outputArea")->toPlainText(), QStringLiteral("\t"));
    QCOMPARE(tabFrom("generateButton", 3),
             QStringLiteral("generateButton copyButton clearButton simpleOption"));
    // Once enabled, the list takes its place between the first option and the red field.
    get<QComboBox>("cssPropertyList")->setEnabled(true);
    QCOMPARE(tabFrom("simpleOption", 2), QStringLiteral("simpleOption cssPropertyList redField"));
    // Entering a field with Tab selects its text, so typing replaces it.
    QVERIFY(get<QLineEdit>("redField")->hasSelectedText());
}

void MainWindowTest::menuHasItsItemsAndShortcuts()
{
    // Menus are checked by position, so adding or moving one means changing the indexes below.
    const QList<QAction *> menus = window_->menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus[0]->text(), QStringLiteral("File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Edit"));
    QCOMPARE(menus[2]->text(), QStringLiteral("View"));
    QCOMPARE(menus[2]->menu(), get<QMenu>("viewMenu"));
    QCOMPARE(menus[3]->text(), QStringLiteral("Help"));
    QCOMPARE(get<QAction>("exitAction")->text(), QStringLiteral("Exit"));
    QCOMPARE(get<QAction>("exitAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QCOMPARE(get<QAction>("contentsAction")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(get<QAction>("aboutAction")->text(), QStringLiteral("About..."));
    QVERIFY(get<QAction>("aboutAction")->shortcut().isEmpty());
    // The simulation entries are reached through the menu alone.
    for (const QAction *action : get<QMenu>("viewMenu")->findChildren<QAction *>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
}

void MainWindowTest::deferredStyleIconsStillDraw()
{
    // A message box's icons are the same icon every time, so their scaled
    // pixmaps are found in Qt's pixmap cache instead of filling it box by box.
    QStyle *style = window_->style();
    for (const auto pixmap : {QStyle::SP_MessageBoxCritical, QStyle::SP_DialogOkButton}) {
        const QIcon first = style->standardIcon(pixmap);
        QVERIFY(!first.isNull());
        // Equal cache keys mean that the second request returned the same icon, not an equal copy
        // drawn anew.
        QCOMPARE(style->standardIcon(pixmap).cacheKey(), first.cacheKey());
    }
    // The menu bar's overflow arrow is read only when drawn, and then it is the style's own.
    for (const auto pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = window_->menuBar()->style()->standardIcon(pixmap);
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());
        QVERIFY(icon.actualSize(QSize(16, 16)).isValid());
    }
}

void MainWindowTest::altXEndsTheProgram()
{
    // Text in the output area must not hold up the exit with a question, so there is some before
    // the key is pressed.
    get<QPlainTextEdit>("outputArea")->setPlainText(QStringLiteral("unsaved code"));
    QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
    // window_ is still read after closing, so closing may only hide the window; the fixture owns
    // it and deletes it in closeWindow().
    QVERIFY(!window_->isVisible());
    QVERIFY(errors_.isEmpty());
}

void MainWindowTest::draggingASliderUpdatesFieldAndSwatch()
{
    auto *bar = get<QScrollBar>("greenSlider");
    // The thumb is found through the style, since its place and size depend on the style and on
    // the bar's range.
    const QPoint start = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    int lastValue = 0;
    for (int dx = 4; dx <= 120; dx += 4) {
        QTest::mouseMove(bar, start + QPoint(dx, 0));
        // While the thumb moves the field and the swatch follow it step by step.
        QCOMPARE(get<QLineEdit>("greenField")->text(), QString::number(bar->value()));
        // Green is the second byte, hence the shift by 8; red and blue are still 0.
        QCOMPARE(swatch(), bar->value() << 8);
        QVERIFY(bar->value() >= lastValue);
        lastValue = bar->value();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(120, 0));
    // Needed because a slider that never moved would pass every check in the loop, with 0 equal to
    // 0 each time.
    QVERIFY(lastValue > 0);

    // To exactly 128 with the keyboard: the swatch is pure green 128.
    bar->setFocus();
    // Home gives a known start after the drag, whose end value depends on the style: 25 pages of 5
    // make 125, and 3 single steps make 128, which is 0x80 in the green byte.
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(bar, Qt::Key_PageDown);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(get<QLineEdit>("greenField")->text(), QStringLiteral("128"));
    QCOMPARE(swatch(), 0x00008000);
    QVERIFY(errors_.isEmpty());
}

void MainWindowTest::sliderKeysAreClassic()
{
    auto *bar = get<QScrollBar>("redSlider");
    bar->setFocus();
    // The steps build on each other, so their order matters: 255, 254, 253, 254, then a page back
    // to 249, and from 0 up to 1, 6 and back to 5. Up lowers the value and Down raises it, like
    // Left and Right.
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_End, 255},   {Qt::Key_Left, 254},   {Qt::Key_Up, 253},
                 {Qt::Key_Right, 254}, {Qt::Key_PageUp, 249}, {Qt::Key_Home, 0},
                 {Qt::Key_Down, 1},    {Qt::Key_PageDown, 6}, {Qt::Key_Left, 5}};
    for (const auto &step : steps) {
        QTest::keyClick(bar, step.key);
        QCOMPARE(bar->value(), step.expected);
        QCOMPARE(get<QLineEdit>("redField")->text(), QString::number(step.expected));
    }
    // Red is the lowest byte of the color, so the swatch equals the slider's last value.
    QCOMPARE(swatch(), 5);
}

// The main rule behind the rows: when the text moves the slider, the slider's value is written
// back into the field; when the slider already stands there, the text stays as typed, unless the
// number is out of range.
void MainWindowTest::typingInAFieldMovesTheSlider_data()
{
    QTest::addColumn<int>("sliderBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("swatchRed");

    QTest::newRow("decimal") << 0 << "30" << 30 << "30" << 30;
    QTest::newRow("hex prefix $ rewritten as decimal") << 10 << "$FF" << 255 << "255" << 255;
    QTest::newRow("0x form") << 0 << "0xA" << 10 << "10" << 10;
    // Same text as the row for $FF above, but the slider does not move from 255, so the field
    // keeps $FF instead of turning into 255.
    QTest::newRow("$FF with the slider already at 255 stays")
        << 255 << "$FF" << 255 << "$FF" << 255;
    // Text without a number counts as 0. Moving from 40 to 0 rewrites the field as 0, so no error
    // is left to report; failingFieldKeepsTheSwatch covers the same kind of text with the slider
    // at 0.
    QTest::newRow("lone $ with the slider not at 0") << 40 << "$" << 0 << "0" << 0;
    QTest::newRow("letter with the slider not at 0") << 40 << "q" << 0 << "0" << 0;
    QTest::newRow("deleted with the slider not at 0") << 40 << "" << 0 << "0" << 0;
    QTest::newRow("leading space, slider moves: rewritten") << 0 << " 7" << 7 << "7" << 7;
    QTest::newRow("leading space, slider stays: kept") << 7 << " 7" << 7 << " 7" << 7;
    QTest::newRow("above 255 clamps") << 0 << "300" << 255 << "255" << 255;
    // The exception to the rule: 955 clamps to 255, where the slider already is, and the field is
    // rewritten all the same. The next row shows it at the lower end.
    QTest::newRow("above 255 at the limit is rewritten") << 255 << "955" << 255 << "255" << 255;
    QTest::newRow("negative at 0 is rewritten") << 0 << "-5" << 0 << "0" << 0;
    QTest::newRow("negative moves to 0") << 9 << "-5" << 0 << "0" << 0;
    // Three characters are the field's limit, so 123 is what the slider gets, not 1234 clamped to
    // 255.
    QTest::newRow("fourth character is cut off") << 0 << "1234" << 123 << "123" << 123;
    QTest::newRow("digits before a letter") << 0 << "12a" << 12 << "12" << 12;
}

void MainWindowTest::typingInAFieldMovesTheSlider()
{
    QFETCH(int, sliderBefore);
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, field);
    QFETCH(int, swatchRed);

    get<QScrollBar>("redSlider")->setValue(sliderBefore);
    // Confirms the starting state: moving the slider has already filled the field.
    QCOMPARE(get<QLineEdit>("redField")->text(), QString::number(sliderBefore));
    errors_.clear();
    // Pasted, since the text must arrive as one change. Typed over 10, the $ of $FF would at once
    // move the slider to 0 and turn the field into 0 before the first F came.
    pasteOver("redField", typed);
    QCOMPARE(get<QScrollBar>("redSlider")->value(), slider);
    QCOMPARE(get<QLineEdit>("redField")->text(), field);
    QCOMPARE(swatch(), swatchRed);
    QCOMPARE(errors_, QStringList());
}

void MainWindowTest::emojiPastedIntoAFieldStaysWhole()
{
    // With the slider already where the digits put it, the mixer keeps the field's text.
    get<QScrollBar>("redSlider")->setValue(12);
    auto *field = get<QLineEdit>("redField");
    field->setFocus();
    // Moves the cursor to the end without selecting, so that the paste adds to 12 instead of
    // replacing it.
    field->end(false);
    QApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The emoji takes two UTF-16 units, so the field holds four units but three characters. A
    // limit counted in units would keep only half of the pair.
    QCOMPARE(field->text(), QStringLiteral("12\U0001F600"));
    // The slider takes the leading 12, but the color needs the whole text to be a number, so the
    // mixer still reports it.
    QCOMPARE(errors_, QStringList{QStringLiteral("'12\U0001F600' is not a valid integer value.")});
}

void MainWindowTest::failingFieldKeepsTheSwatch()
{
    get<QScrollBar>("blueSlider")->setValue(200);
    QCOMPARE(swatch(), 200 << 16);
    get<QScrollBar>("blueSlider")->setValue(0);
    QCOMPARE(swatch(), 0);
    // Gives the swatch a color other than 0 (7 << 8), so that keeping it can be told apart from
    // resetting it to black.
    get<QScrollBar>("greenSlider")->setValue(7);
    const Color before = swatch();

    // Deleting the text of a field whose slider is at 0: the field stays empty.
    typeOver("blueField", QString());
    QCOMPARE(get<QLineEdit>("blueField")->text(), QString());
    QCOMPARE(errors_, QStringList{QStringLiteral("'' is not a valid integer value.")});
    QCOMPARE(swatch(), before);

    // A lone letter with the slider at 0 is named in the error.
    errors_.clear();
    // The letter counts as 0, where the slider already is, so the field is not rewritten and the
    // letter remains to be quoted.
    typeOver("blueField", QStringLiteral("k"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'k' is not a valid integer value.")});
    QCOMPARE(get<QScrollBar>("blueSlider")->value(), 0);
    QCOMPARE(swatch(), before);

    // A non-ASCII text is quoted intact.
    errors_.clear();
    // Not ASCII, so typeOver sends it as a key event with text instead of through QTest::keyClick.
    typeOver("blueField", QStringLiteral("é"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'é' is not a valid integer value.")});

    // A pasted NUL character stays in the field, and shows as its picture.
    errors_.clear();
    // The length is passed because a QString built from the pointer alone would end at the NUL.
    const QString withNul(QStringLiteral("a\0b").data(), 3);
    // Pasted in one change: typed character by character, the text would raise an error after each
    // one, and the list below expects one.
    pasteOver("blueField", withNul);
    QCOMPARE(get<QLineEdit>("blueField")->text(), withNul);
    QCOMPARE(errors_, QStringList{QStringLiteral("'a\u2400b' is not a valid integer value.")});
}

void MainWindowTest::errorsNameBlueBeforeGreenBeforeRed()
{
    typeOver("greenField", QStringLiteral("g"));
    typeOver("blueField", QStringLiteral("b"));
    // Typing the two letters has raised errors already; only those of the next input count.
    errors_.clear();
    typeOver("redField", QStringLiteral("5"));
    // Two fields are invalid, yet one message comes: the run stops at the first one it meets, and
    // blue is read before green.
    QCOMPARE(errors_, QStringList{QStringLiteral("'b' is not a valid integer value.")});
    errors_.clear();
    typeOver("blueField", QStringLiteral("0"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'g' is not a valid integer value.")});
    errors_.clear();
    typeOver("greenField", QStringLiteral("0"));
    QCOMPARE(errors_, QStringList());
    // The 5 typed while the other fields were invalid reaches the swatch only now that all three
    // can be read.
    QCOMPARE(swatch(), 5);
}

void MainWindowTest::nestedRunReportsTheSameErrorTwice()
{
    typeOver("redField", QStringLiteral("30"));
    // Green's slider is at 0, so the field stays empty, and every mix from here on fails on it.
    typeOver("greenField", QString());
    errors_.clear();
    const Color before = swatch();

    auto *red = get<QLineEdit>("redField");
    red->setFocus();
    red->end(false);
    // Makes 300 out of 30. That clamps to 255, the slider moves, and the field is rewritten as
    // 255, which is a second change of text inside the handling of the first.
    QTest::keyClick(red, Qt::Key_0);
    QCOMPARE(get<QScrollBar>("redSlider")->value(), 255);
    QCOMPARE(red->text(), QStringLiteral("255"));
    const QString empty = QStringLiteral("'' is not a valid integer value.");
    // One message from the inner run for 255 and one from the outer run for 300, both about the
    // empty green field.
    QCOMPARE(errors_, (QStringList{empty, empty}));
    QCOMPARE(swatch(), before);
}

void MainWindowTest::unmovedSliderReportsTheErrorOnce()
{
    typeOver("greenField", QString());
    errors_.clear();
    // The slider does move here, from 0 to 5, but its value reads just as the field does, so the
    // text changes once and there is one run. Compare the 300 in the test before.
    typeOver("redField", QStringLiteral("5"));
    QCOMPARE(get<QScrollBar>("redSlider")->value(), 5);
    QCOMPARE(get<QLineEdit>("redField")->text(), QStringLiteral("5"));
    QCOMPARE(errors_.size(), 1);
}

void MainWindowTest::errorDuringADragBreaksItOff()
{
    typeOver("greenField", QString());
    errors_.clear();
    auto *bar = get<QScrollBar>("redSlider");
    const QPoint start = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(30, 0));
    QVERIFY(bar->value() > 0);
    QVERIFY(!errors_.isEmpty());
    // The recorder takes the message here and no box opens, so the drag has to be ended by the
    // program itself and not by a dialog taking the mouse.
    QVERIFY(!bar->isSliderDown());
    // The error box ended the drag: moving on no longer moves the slider.
    const int broken = bar->value();
    QTest::mouseMove(bar, start + QPoint(80, 0));
    QCOMPARE(bar->value(), broken);
    // Pairs with the press above, so that no button stays down for later mouse input.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(80, 0));
}

void MainWindowTest::errorBoxShowsTitleIconAndPeriod()
{
    // Takes the fixture's recorder away, so that the error opens the real box.
    setErrorReporter({});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Must be set before the input: the box blocks inside typeOver, and the timer fires in the
    // box's own event loop. The values are copied out first, and the click then closes the box and
    // lets typeOver return.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    // Deleting the text is a single key press, so there is one error and one box, which the single
    // timer can answer.
    typeOver("blueField", QString());
    QCOMPARE(title, QStringLiteral("Velumo 1.0"));
    QCOMPARE(text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

// Each text has to leave blue's slider at 0. A text that moved it would be rewritten as a number,
// and there would be no error to quote.
void MainWindowTest::errorBoxQuotesTheTextExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Starts with the closing quote, so each row adds only the opening one and the text between.
    const QString rest = QStringLiteral("' is not a valid integer value.");
    // Three characters each, so that the field's limit does not cut the markup.
    for (const char *markup : {"<b>", "<i>", "<p>", "&lt"})
        QTest::newRow(markup) << QString::fromLatin1(markup)
                              << u'\'' + QLatin1String(markup) + rest;
    // A direction control, applied, would turn the text or the rest of the sentence round.
    QTest::newRow("override") << QStringLiteral("\u202E12")
                              << u'\'' + QStringLiteral("<U+202E>12") + rest;
    QTest::newRow("override before letters")
        << QStringLiteral("\u202Eab") << u'\'' + QStringLiteral("<U+202E>ab") + rest;
    QTest::newRow("isolate and mark")
        << QStringLiteral("\u2067\u200F1") << u'\'' + QStringLiteral("<U+2067><U+200F>1") + rest;
    QTest::newRow("Arabic letter mark")
        << QStringLiteral("\u061C1") << u'\'' + QStringLiteral("<U+061C>1") + rest;
    // A right-to-left letter is kept but wrapped in a first strong isolate and its closing sign,
    // so it cannot reorder the sentence around it.
    QTest::newRow("Arabic letter")
        << QStringLiteral("\u0628") << u'\'' + QStringLiteral("\u2068\u0628\u2069") + rest;
    // A control character shows as one sign that cannot run into what follows.
    QTest::newRow("NUL") << QString(QChar(0)) << u'\'' + QStringLiteral("\u2400") + rest;
    // The picture of a control character is 0x2400 plus its code: 0x1B becomes U+241B, and in the
    // rows below a tab becomes U+2409 and 0x1F becomes U+241F.
    QTest::newRow("escape") << QStringLiteral("\x1B[m")
                            << u'\'' + QStringLiteral("\u241B[m") + rest;
    QTest::newRow("tab before a digit")
        << QStringLiteral("\t5") << u'\'' + QStringLiteral("\u24095") + rest;
    QTest::newRow("unit separator")
        << QStringLiteral("\x1F") << u'\'' + QStringLiteral("\u241F") + rest;
    // One character to the eye, so the field takes its start, and the box quotes a part of that.
    const QString umlaut = QStringLiteral("\u0308");
    // The quote keeps 40 characters, the 0 and 39 marks, and an ellipsis before the closing quote
    // stands for the rest.
    QTest::newRow("letter under thousands of marks")
        << "0" + umlaut.repeated(32766)
        << QStringLiteral("'0") + umlaut.repeated(39) + u'\u2026' + rest;
}

// Through the real box: what was typed is quoted exactly, never read as markup.
void MainWindowTest::errorBoxQuotesTheTextExactly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    setErrorReporter({});
    QString text;
    // Starts as a value other than the expected one, so the check at the end fails if the timer
    // never got to read a box.
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // One paste makes one error. Typing would open a box for each character, and the single timer
    // closes only the first.
    pasteOver("blueField", typed);
    QCOMPARE(text, shown);
    // With automatic detection, Qt could take text such as <b> for rich text and hide the tag.
    QCOMPARE(format, Qt::PlainText);
}

// A period is added when the last character's code is above that of the period, 0x2E: the slash
// (0x2F) and letters get one, while the exclamation mark (0x21), the hyphen (0x2D) and the period
// itself do not. An empty message stays empty.
void MainWindowTest::errorTextEndsInAPeriodAfterHighCharacters_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "bad value"
                            << "bad value.";
    QTest::newRow("period") << "done."
                            << "done.";
    QTest::newRow("below period") << "wait!"
                                  << "wait!";
    QTest::newRow("hyphen is below") << "a-"
                                     << "a-";
    QTest::newRow("slash is above") << "a/"
                                    << "a/.";
    QTest::newRow("non-ASCII") << "grün"
                               << "grün.";
    QTest::newRow("empty") << ""
                           << "";
}

void MainWindowTest::errorTextEndsInAPeriodAfterHighCharacters()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Calls the text function directly, without opening a box, so messages the mixer never
    // produces can be checked too.
    QCOMPARE(errorBoxText(message), shown);
}

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
