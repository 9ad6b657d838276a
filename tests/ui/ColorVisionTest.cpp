// The View menu's simulation of color vision: what the sample page and the
// swatch draw, read back from their pixels, against what they hold and what
// the generated code writes, which must not change.

#include "core/Contrast.h"
#include "core/VisionSimulation.h"
#include "MainWindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/QtColor.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/SampleToolTips.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace velumo;

// Turns the color vision simulations on through their menu entries and checks that drawing alone
// changes: pixels and palettes are compared with the simulated color computed here, while stored
// colors and generated code must stay as they were. Most tests color the page first, take a
// baseline, trigger an entry and compare. One shared table of simulations feeds the data-driven
// tests, and small helpers do the clicking, menu choosing and pixel reading on the fixture's
// window. The order matters in these tests, since a baseline taken after the choice would already
// show the simulation's effect.
Q_DECLARE_METATYPE(velumo::VisionSimulation)

namespace
{

// Counts the paint events a widget receives.
class PaintCount : public QObject
{
public:
    // The widget is also the parent, so the counter is deleted with it and tests can create one
    // with a bare new. Counting starts here, and earlier paints are not included.
    explicit PaintCount(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget; true would swallow the paint and the widget
        // would never draw.
        return false;
    }
};

// The expected value for the drawing checks: the packed color is split into channels and run
// through the core simulation, so widgets are measured against that function and not against fixed
// numbers.
Rgb seenRgb(Color color, VisionSimulation simulation)
{
    return simulate(rgbOf(color), simulation);
}

QString seenText(Color color, VisionSimulation simulation)
{
    const Rgb seen = seenRgb(color, simulation);
    return QStringLiteral("rgb(%1 %2 %3)").arg(seen.red).arg(seen.green).arg(seen.blue);
}

} // namespace

// The fixture is a private base that supplies the window, the element lookup and the mixing.
// QObject has to stay the first base, as moc requires.
class ColorVisionTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QTest calls this before each test function and again before each data row, with cleanup()
    // after it, so a simulation chosen in one row is not meant to reach the next.
    void init();
    void cleanup();

    void normalVisionIsCheckedAtStartUp();
    void everyEntryHasItsOwnMnemonic();
    void keysChooseASeverity();

    void simulationDrawsTheSimulatedColors_data();
    void simulationDrawsTheSimulatedColors();
    void generatedCodeIsTheSameWithASimulation_data();
    void generatedCodeIsTheSameWithASimulation();
    void cornerAndDescriptionNameTheSimulation_data();
    void cornerAndDescriptionNameTheSimulation();
    void normalVisionRestoresEveryPixel_data();
    void normalVisionRestoresEveryPixel();

    void clickOnTheCornerNameIsAClickOnThePage();
    void tooltipsTellTheColorsAndContrastAsSeen();
    void linkSeenInThePlainTextColorSaysSo();
    void helpExampleIsWhatTheTooltipTells();

private:
    // Fills the table of whichever _data slot calls it. It stands outside the slots section, so
    // QTest does not run it as a test of its own.
    static void simulations();
    // A page with a colored background and a different mixed color, so a
    // simulation changes both; the texts keep their start colors.
    void colorThePage();
    void choose(const QString &action);
    QString generate(const char *option);
    void doubleClickAt(const char *element, QPoint local);
    void clickAt(const char *element, QPoint local);
    // The lower right quarter of the page, inside its bevels, where no text stands.
    QRect corner() const;
    // Whether every pixel of the corner shows the page's drawn color.
    bool cornerIsBlank() const;
    QList<QAction *> checkedEntries() const;
};

void ColorVisionTest::initTestCase()
{
    initApplication();
}

void ColorVisionTest::init()
{
    QVERIFY(openWindow());
}

void ColorVisionTest::cleanup()
{
    closeWindow();
}

void ColorVisionTest::simulations()
{
    QTest::addColumn<QString>("action");
    // A column of this type, and QFETCH on it, work only because the type is declared to the
    // meta-object system above.
    QTest::addColumn<VisionSimulation>("simulation");
    using D = VisionDeficiency;
    QTest::newRow("normal vision") << "normalVisionAction" << VisionSimulation{D::None};
    // The second number is the severity in tenths: 10 is the full deficiency, and the 3 further
    // down belongs to the 30 % entry. The three dichromacies are thus the anomalies at 10, while
    // normal vision and achromatopsia are given no severity.
    QTest::newRow("protanopia") << "protanopiaAction" << VisionSimulation{D::Protanomaly, 10};
    QTest::newRow("deuteranopia") << "deuteranopiaAction" << VisionSimulation{D::Deuteranomaly, 10};
    QTest::newRow("tritanopia") << "tritanopiaAction" << VisionSimulation{D::Tritanomaly, 10};
    QTest::newRow("achromatopsia") << "achromatopsiaAction" << VisionSimulation{D::Achromatopsia};
    QTest::newRow("protanomaly 30 %")
        << "protanomaly30Action" << VisionSimulation{D::Protanomaly, 3};
    QTest::newRow("protanomaly 70 %")
        << "protanomaly70Action" << VisionSimulation{D::Protanomaly, 7};
    QTest::newRow("deuteranomaly 20 %")
        << "deuteranomaly20Action" << VisionSimulation{D::Deuteranomaly, 2};
    QTest::newRow("deuteranomaly 90 %")
        << "deuteranomaly90Action" << VisionSimulation{D::Deuteranomaly, 9};
    QTest::newRow("tritanomaly 10 %")
        << "tritanomaly10Action" << VisionSimulation{D::Tritanomaly, 1};
    QTest::newRow("tritanomaly 60 %")
        << "tritanomaly60Action" << VisionSimulation{D::Tritanomaly, 6};
}

void ColorVisionTest::colorThePage()
{
    mix(255, 128, 64);
    auto *page = get<Panel>("samplePage");
    // A double-click gives the element under it the mixed color. The point lies 40 pixels in from
    // the right edge at half height, where the page itself has to be hit and not one of its
    // labels; the drawing test later reads the background at the same point.
    doubleClickAt("samplePage", {page->width() - 40, page->height() / 2});
    // Red is in the lowest byte: 255 is 0xFF, 128 is 0x80 shifted by 8 and 64 is 0x40 shifted by
    // 16, which gives 0x004080FF.
    QCOMPARE(page->color(), std::optional<Color>(0x004080FF));
    mix(40, 160, 90);
    // Off the fields, whose blinking cursor would change the window's picture.
    get<QRadioButton>("simpleOption")->setFocus();
}

void ColorVisionTest::choose(const QString &action)
{
    auto *entry = window_->findChild<QAction *>(action);
    QVERIFY2(entry, qPrintable(action));
    // Triggering the entry that is already checked leaves it checked, because an exclusive group
    // does not let its current action be switched off. The check below therefore holds for normal
    // vision at start-up too.
    entry->trigger();
    QVERIFY(entry->isChecked());
}

QString ColorVisionTest::generate(const char *option)
{
    auto *radio = get<QRadioButton>(option);
    // The option has to be selected before the button is pressed, since the text returned is
    // whatever the output area holds after that press.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, optionClickPoint(radio));
    QTest::mouseClick(get<QPushButton>("generateButton"), Qt::LeftButton);
    return get<QPlainTextEdit>("outputArea")->toPlainText();
}

void ColorVisionTest::doubleClickAt(const char *element, QPoint local)
{
    // The event goes to the native window in window coordinates, so Qt finds the receiving widget
    // itself, as with a real mouse. Sent straight to the element, it would arrive even if another
    // widget covered that point.
    const QPoint at = get<QWidget>(element)->mapTo(window_.get(), local);
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void ColorVisionTest::clickAt(const char *element, QPoint local)
{
    const QPoint at = get<QWidget>(element)->mapTo(window_.get(), local);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

QRect ColorVisionTest::corner() const
{
    auto *page = get<Panel>("samplePage");
    const QRect inside = page->rect().adjusted(2, 2, -2, -2);
    // Both corners belong to the rectangle, hence the <= in the loops over it. For a page of 200
    // by 100 the inside runs from 2 to 197 and from 2 to 97, its center is (99, 49), and the
    // result spans 99 to 197 across and 49 to 97 down.
    return {inside.center(), inside.bottomRight()};
}

bool ColorVisionTest::cornerIsBlank() const
{
    auto *page = get<Panel>("samplePage");
    const QImage picture = page->grab().toImage();
    // The palette holds the color as drawn, so the comparison also works under a simulation, where
    // the page's stored color would not match the pixels.
    const QRgb fill = page->palette().color(QPalette::Window).rgb();
    const QRect area = corner();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != fill)
                return false;
    return true;
}

QList<QAction *> ColorVisionTest::checkedEntries() const
{
    QList<QAction *> checked;
    // The search goes down into the submenus, so a severity left checked beside another entry
    // shows up as a second element in the list.
    for (QAction *action : get<QMenu>("viewMenu")->findChildren<QAction *>()) {
        if (action->isChecked())
            checked << action;
    }
    return checked;
}

void ColorVisionTest::normalVisionIsCheckedAtStartUp()
{
    QCOMPARE(checkedEntries(), QList<QAction *>{get<QAction>("normalVisionAction")});
    QVERIFY(cornerIsBlank());
    QCOMPARE(window_->accessibleDescription(), QString());
    // Every entry belongs to one exclusive group, with the normal one.
    const QActionGroup *group = get<QAction>("normalVisionAction")->actionGroup();
    QVERIFY(group && group->isExclusive());
    int entries = 0;
    for (QAction *action : get<QMenu>("viewMenu")->findChildren<QAction *>()) {
        // Leaves out separators and the actions that stand for submenus, which are found as well
        // but choose nothing.
        if (action->isCheckable()) {
            QCOMPARE(action->actionGroup(), group);
            ++entries;
        }
    }
    // Normal vision, three dichromacies, achromatopsia, three anomalies at nine severities.
    QCOMPARE(entries, 1 + 3 + 1 + 3 * 9);
}

void ColorVisionTest::everyEntryHasItsOwnMnemonic()
{
    QList<QMenu *> menus{get<QMenu>("viewMenu")};
    menus += get<QMenu>("viewMenu")->findChildren<QMenu *>();
    for (const QMenu *menu : menus) {
        // Starts empty for each menu: two menus may share a letter, since a key is matched within
        // the open menu alone.
        QString keys;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            // Lower case, because mnemonics ignore case: "&S" and "&s" in one menu would clash.
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + ": " + text));
            keys += key;
        }
    }
    // The digit is the mnemonic, which is what lets a severity be chosen by its first figure; the
    // keyboard test relies on the same scheme when it presses 6 for 60 %.
    QCOMPARE(get<QAction>("deuteranomaly60Action")->text(), QStringLiteral("&60 %"));
    QCOMPARE(get<QMenu>("deuteranomalyMenu")->title(), QStringLiteral("D&euteranomaly"));
}

void ColorVisionTest::keysChooseASeverity()
{
    // F10 opens File, Left wraps round to Help and once more reaches View,
    // the menu before it; then each mnemonic opens or chooses within the open
    // menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(get<QMenu>("fileMenu")->isVisible());
    // Each key is sent to the menu that is open at that moment, so each step waits until the next
    // menu is visible before going on.
    QTest::keyClick(get<QMenu>("fileMenu"), Qt::Key_Left);
    QTRY_VERIFY(get<QMenu>("helpMenu")->isVisible());
    QTest::keyClick(get<QMenu>("helpMenu"), Qt::Key_Left);
    QTRY_VERIFY(get<QMenu>("viewMenu")->isVisible());
    QTest::keyClick(get<QMenu>("viewMenu"), Qt::Key_S);
    QTRY_VERIFY(get<QMenu>("colorVisionMenu")->isVisible());
    QTest::keyClick(get<QMenu>("colorVisionMenu"), Qt::Key_R);
    QTRY_VERIFY(get<QMenu>("protanomalyMenu")->isVisible());
    QTest::keyClick(get<QMenu>("protanomalyMenu"), Qt::Key_6);
    // Choosing an entry closes the chain of menus back to the menu bar, so View has to be gone as
    // well as the submenu.
    QTRY_VERIFY(!get<QMenu>("viewMenu")->isVisible());
    QCOMPARE(checkedEntries(), QList<QAction *>{get<QAction>("protanomaly60Action")});
    QCOMPARE(get<Panel>("samplePage")->cornerText(), QStringLiteral("Protanomaly 60 %"));
}

void ColorVisionTest::simulationDrawsTheSimulatedColors_data()
{
    simulations();
}

void ColorVisionTest::simulationDrawsTheSimulatedColors()
{
    QFETCH(QString, action);
    QFETCH(VisionSimulation, simulation);
    colorThePage();
    const std::array<Color, 6> stored = sampleColors();
    const Color swatchColor = swatch();
    auto *page = get<Panel>("samplePage");
    // Created after the page is colored and before the choice, to count what the choice causes.
    auto *pagePaints = new PaintCount(page);
    auto *swatchPaints = new PaintCount(get<Label>("swatch"));

    choose(action);
    QCOMPARE(checkedEntries(), QList<QAction *>{get<QAction>(qPrintable(action))});
    // The normal vision row triggers the entry already in force, which need not repaint anything.
    // The counts are read before the grabs below, because grab() sends paint events of its own and
    // would make them pass without a repaint.
    if (simulation.deficiency != VisionDeficiency::None) {
        // Repainted by the next frame, with nothing else to ask for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QVERIFY(pagePaints->paints > 0);
        QVERIFY(swatchPaints->paints > 0);
    }

    // What the controls hold is what they held.
    QCOMPARE(sampleColors(), stored);
    QCOMPARE(swatch(), swatchColor);

    const QImage picture = page->grab().toImage();
    const QColor background = toQColor(seenRgb(stored[0], simulation));
    QCOMPARE(picture.pixelColor(page->width() - 40, page->height() / 2), background);
    // Starts at 1, as element 0 is the page, whose color was just checked as the background.
    for (std::size_t i = 1; i < SampleElements.size(); ++i) {
        auto *text = get<Label>(SampleElements[i]);
        const QColor seen = toQColor(seenRgb(stored[i], simulation));
        QCOMPARE(text->palette().color(QPalette::WindowText), seen);
        // Some pixel inside a stroke of the caption has the text color itself;
        // the rest is the background or a blend of the two at the edges.
        const QRect box = text->geometry();
        // A label's geometry is in its parent's coordinates and is used directly on the page's
        // picture, so the labels have to be direct children of the page. The search ends at the
        // first matching pixel.
        bool found = false;
        for (int y = box.top(); y <= box.bottom() && !found; ++y)
            for (int x = box.left(); x <= box.right() && !found; ++x)
                found = picture.pixelColor(x, y) == seen;
        QVERIFY2(found, SampleElements[i]);
    }
    auto *swatchLabel = get<Label>("swatch");
    QCOMPARE(swatchLabel->grab().toImage().pixelColor(swatchLabel->width() / 2,
                                                      swatchLabel->height() / 2),
             toQColor(seenRgb(swatchColor, simulation)));
}

void ColorVisionTest::generatedCodeIsTheSameWithASimulation_data()
{
    simulations();
}

void ColorVisionTest::generatedCodeIsTheSameWithASimulation()
{
    QFETCH(QString, action);
    colorThePage();
    // The three texts are taken with normal vision, before the choice, and serve as the reference
    // for the same three afterwards.
    const QString simple = generate("simpleOption");
    const QString body = generate("bodyOption");
    const QString css = generate("cssOption");
    // Shows that the colored page really reaches the output: 0x004080FF is written as #FF8040, red
    // first. Without it, three texts that ignored the page's color would also compare equal.
    QVERIFY(body.startsWith(QStringLiteral("<BODY BGCOLOR=\"#FF8040\" TEXT=\"Black\"")));

    choose(action);
    QCOMPARE(generate("simpleOption"), simple);
    QCOMPARE(generate("bodyOption"), body);
    QCOMPARE(generate("cssOption"), css);
}

void ColorVisionTest::cornerAndDescriptionNameTheSimulation_data()
{
    simulations();
}

void ColorVisionTest::cornerAndDescriptionNameTheSimulation()
{
    QFETCH(QString, action);
    QFETCH(VisionSimulation, simulation);
    colorThePage();
    // Another simulation first, so the name is seen replacing its own.
    choose(QStringLiteral("tritanomaly50Action"));
    choose(action);

    auto *page = get<Panel>("samplePage");
    const QString description = window_->accessibleDescription();
    // Normal vision follows the 50 % tritanomaly chosen above, so this branch checks that a name
    // and description already shown are cleared again.
    if (simulation.deficiency == VisionDeficiency::None) {
        QCOMPARE(page->cornerText(), QString());
        QVERIFY(cornerIsBlank());
        QCOMPARE(description, QString());
        return;
    }
    QCOMPARE(page->cornerText(), QString::fromUtf8(simulationName(simulation)));
    QVERIFY(!cornerIsBlank());
    // The sentence uses the name's form for running text, the corner the form for standing alone.
    // The semicolon marks where the name has to end.
    QVERIFY2(description.contains(QStringLiteral("as seen with ") +
                                  QString::fromUtf8(simulationNameInText(simulation)) +
                                  QLatin1Char(';')),
             qPrintable(description));
    // The name is drawn in the corner, not in a control of its own.
    QCOMPARE(page->childAt(corner().center()), nullptr);
    // The status bar keeps what the last click told.
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[0]);
}

void ColorVisionTest::normalVisionRestoresEveryPixel_data()
{
    simulations();
}

void ColorVisionTest::normalVisionRestoresEveryPixel()
{
    QFETCH(QString, action);
    colorThePage();
    // Taken after the page is colored and the focus moved, so the simulation is the one thing that
    // changes between the two pictures.
    const QImage before = window_->grab().toImage();
    choose(action);
    choose(QStringLiteral("normalVisionAction"));
    QCOMPARE(checkedEntries(), QList<QAction *>{get<QAction>("normalVisionAction")});
    // The whole window is compared, which catches a simulated color left anywhere. Exact equality
    // needs the drawn colors to be computed again from the stored ones, since a simulated color
    // cannot in general be turned back.
    QCOMPARE(window_->grab().toImage(), before);
}

void ColorVisionTest::clickOnTheCornerNameIsAClickOnThePage()
{
    choose(QStringLiteral("deuteranopiaAction"));
    auto *page = get<Panel>("samplePage");
    const QImage picture = page->grab().toImage();
    const QRgb fill = page->palette().color(QPalette::Window).rgb();
    // A pixel of a letter of the name.
    QPoint letter;
    const QRect area = corner();
    for (int y = area.top(); y <= area.bottom() && letter.isNull(); ++y)
        for (int x = area.left(); x <= area.right() && letter.isNull(); ++x)
            if (picture.pixel(x, y) != fill)
                letter = {x, y};
    // isNull() means the point (0, 0), which cannot be a hit: the corner starts inside the bevels,
    // at 2 or beyond. A null point here means no letter was drawn.
    QVERIFY(!letter.isNull());

    // Puts another element's text in the status bar first, so the page's text after the second
    // click can only come from that click.
    clickAt("plainTextSample", {1, 1});
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[1]);
    clickAt("samplePage", letter);
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[0]);
    QCOMPARE(errors_, QStringList());
}

void ColorVisionTest::tooltipsTellTheColorsAndContrastAsSeen()
{
    colorThePage();
    const auto *tips = window_->findChild<SampleToolTips *>();
    QVERIFY(tips);
    auto *link = get<Label>("normalLinkSample");
    const QString normalTip = tips->toolTipText(link);
    QVERIFY(!normalTip.contains(QStringLiteral("As seen")));

    const VisionSimulation deuteranopia{VisionDeficiency::Deuteranomaly, 10};
    choose(QStringLiteral("deuteranopiaAction"));
    // Both are the stored colors. The simulation is applied to each before the contrast is
    // computed, as the ratio has to be that of the two colors as seen.
    const Color background = sampleColor(0);
    const Color blue = link->fontColor();
    const QString contrast = QString::fromStdString(contrastRatioText(
        contrastRatio(seenRgb(blue, deuteranopia), seenRgb(background, deuteranopia))));
    const QString seen = QStringLiteral("As seen with deuteranopia: ") +
                         seenText(blue, deuteranopia) + QStringLiteral(", contrast ") + contrast;
    // The normal facts stay first, as they were.
    QCOMPARE(tips->toolTipText(link),
             normalTip + QLatin1Char('\n') + seen +
                 QStringLiteral("\nDiffers from the plain text by color and underline"));
    // The description carries the same facts as the tooltip, but joined as sentences with full
    // stops where the tooltip breaks the line.
    QVERIFY2(link->accessibleDescription().endsWith(
                 seen + QStringLiteral(". Differs from the plain text by color and underline.")),
             qPrintable(link->accessibleDescription()));
    // Black stays black, so the plain text's contrast changes with the page alone.
    const double plainContrast = contrastRatio(Rgb{0, 0, 0}, seenRgb(background, deuteranopia));
    // This tip ends with the contrast: the plain text is what the links are compared with, so it
    // has no line about differing from itself. The page and the swatch below end with the color as
    // seen, without a contrast.
    QVERIFY(tips->toolTipText(get<Label>("plainTextSample"))
                .endsWith(QStringLiteral(", contrast ") +
                          QString::fromStdString(contrastRatioText(plainContrast))));
    QVERIFY(tips->toolTipText(get<Panel>("samplePage"))
                .endsWith(QStringLiteral("\nAs seen with deuteranopia: ") +
                          seenText(background, deuteranopia)));
    QVERIFY(tips->toolTipText(get<Label>("swatch"))
                .endsWith(QStringLiteral("\nAs seen with deuteranopia: ") +
                          seenText(swatch(), deuteranopia)));

    choose(QStringLiteral("normalVisionAction"));
    QCOMPARE(tips->toolTipText(link), normalTip);
    QVERIFY(!link->accessibleDescription().contains(QStringLiteral("As seen")));
}

void ColorVisionTest::linkSeenInThePlainTextColorSaysSo()
{
    // Achromatopsia sees orange as a grey of its luminance, and that grey as
    // itself: two colors that differ for normal vision and look alike here.
    const VisionSimulation achromatopsia{VisionDeficiency::Achromatopsia};
    const Color grey = colorOf(seenRgb(0x004080FF, achromatopsia));
    QVERIFY(grey != 0x004080FF);
    // Needed for the comparison further down: the link and the plain text look alike only if the
    // grey is seen as exactly itself, not a step lighter or darker.
    QCOMPARE(colorOf(seenRgb(grey, achromatopsia)), grey);
    choose(QStringLiteral("achromatopsiaAction"));

    auto *link = get<Label>("normalLinkSample");
    mix(255, 128, 64);
    // The link turns orange while the plain text still has its start color, so the description
    // first says that they differ.
    doubleClickAt("normalLinkSample", {1, 1});
    const QString differs = QStringLiteral("Differs from the plain text by color and underline");
    QVERIFY(link->accessibleDescription().endsWith(differs + QLatin1Char('.')));
    // The plain text changes last: the link's description must follow it.
    mix(grey & 0xFF, (grey >> 8) & 0xFF, (grey >> 16) & 0xFF);
    // Only the plain text is touched here. A description refreshed just for the element that was
    // clicked would still claim that the link differs.
    doubleClickAt("plainTextSample", {1, 1});
    QCOMPARE(get<Label>("plainTextSample")->fontColor(), grey);

    const QString alike = QStringLiteral("Looks like the plain text but for its underline");
    const auto *tips = window_->findChild<SampleToolTips *>();
    QVERIFY(tips->toolTipText(link).endsWith(QLatin1Char('\n') + alike));
    QVERIFY2(link->accessibleDescription().endsWith(alike + QLatin1Char('.')),
             qPrintable(link->accessibleDescription()));
    // A purple link still stands apart from the grey.
    QVERIFY(tips->toolTipText(get<Label>("visitedLinkSample")).endsWith(differs));
}

void ColorVisionTest::helpExampleIsWhatTheTooltipTells()
{
    // The directory comes from the build as a string literal and is joined to the file name at
    // compile time, so the page is read from the sources.
    QFile file(QStringLiteral(VELUMO_HELP_SOURCE_DIR "/color-vision.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    choose(QStringLiteral("deuteranopiaAction"));
    const auto *tips = window_->findChild<SampleToolTips *>();
    // The page is not colored first, so the help example has to match the start colors. A change
    // to those colors, to the simulation's results or to the tooltip's wording needs the same
    // change in the help page.
    const QString tip = tips->toolTipText(get<Label>("normalLinkSample"));
    // The page's preformatted block keeps its lines.
    QVERIFY2(page.toPlainText().contains(tip), qPrintable(tip));
}

QTEST_MAIN(ColorVisionTest)
#include "ColorVisionTest.moc"
