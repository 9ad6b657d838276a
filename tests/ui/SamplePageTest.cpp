// The sample page: clicks and double-clicks at real places on the window,
// delivered through the window system path, so Qt's own hit testing decides
// which control gets them. The mixer gives the swatch color, the generator
// writes the code the page's colors make.

#include "MainWindowFixture.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/StatusBar.h"

#include <array>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace velumo;

namespace
{

// The six colors as the generated code writes them, in element order.
using Names = std::array<QString, 6>;
// The fifth and sixth names are both Red, so a test that changes one of the two can tell them
// apart only because it replaces a single entry.
const Names StartNames{"Silver", "Black", "Blue", "Purple", "Red", "Red"};

// Uses the first five names only. The whole string is compared, so the order of the attributes and
// the quotes around each value matter.
QString body(const Names &n, const char *quote = "\"")
{
    const QString q = QLatin1String(quote);
    return QStringLiteral("<BODY BGCOLOR=%1 TEXT=%2 LINK=%3 VLINK=%4 ALINK=%5>")
        .arg(q + n[0] + q, q + n[1] + q, q + n[2] + q, q + n[3] + q, q + n[4] + q);
}

// Uses all six names. Tabs, the space after HOVER and the final line break are part of the
// comparison.
QString css(const Names &n)
{
    return QStringLiteral("BODY\t\t{background-color: %1; color: %2;}\n"
                          "A:LINK\t\t{color: %3;}\n"
                          "A:VISITED\t{color: %4;}\n"
                          "A:ACTIVE\t{color: %5;}\n"
                          "A:HOVER \t{color: %6;}\n")
        .arg(n[0], n[1], n[2], n[3], n[4], n[5]);
}

// Logs the clicks and double-clicks that a sample element reports, and its
// paints.
class ElementLog : public QObject
{
public:
    // The element is the parent, so the log is deleted with it and nobody else has to free it. The
    // string list is borrowed and must outlive the log.
    ElementLog(QWidget *element, ClickEvents *clicks, QStringList *log)
        : QObject(element), name_(element->objectName()), log_(log)
    {
        // With this as the context object, the connection ends when the log is deleted, so the
        // lambda cannot run on a dead log.
        connect(clicks, &ClickEvents::clicked, this, [this] { *log_ << name_ + ":click"; });
        connect(clicks, &ClickEvents::doubleClicked, this,
                [this] { *log_ << name_ + ":dblclick"; });
        element->installEventFilter(this);
    }
    // Only grows, so a test has to remember the count and compare against it later.
    int paints = 0;
    // The raw events in order of arrival, kept apart from the reported clicks so that the two can
    // be checked against each other.
    QList<QEvent::Type> mouse;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            ++paints;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            mouse << event->type();
            break;
        default:
            break;
        }
        // False lets the event go on to the element; true would swallow it, and no click or paint
        // would happen.
        return false;
    }

private:
    QString name_;
    QStringList *log_;
};

} // namespace

class SamplePageTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pageStartsWithItsColors();
    void clickShowsTheElementsText_data();
    void clickShowsTheElementsText();
    void doubleClickIsAClickThenADoubleClick();
    void doubleClickGivesTheSwatchColor_data();
    void doubleClickGivesTheSwatchColor();
    void untouchedMixerMakesEveryElementBlack();
    void silverMixedOnTheBackgroundIsWrittenSilver();
    void darkBackgroundShowsBehindEveryLabel();

private:
    // A point inside a label's box where no glyph is drawn: in the gap between
    // its two words, checked against a picture of the page.
    QPoint gap(const char *label) const;
    // Turns the place names of the data rows into a point in the element's own coordinates, which
    // clickAt() and doubleClickAt() expect.
    QPoint placeFor(const QString &place, const char *element) const;
    void clickAt(const char *element, QPoint local);
    void doubleClickAt(const char *element, QPoint local);
    QString generate(const char *option);

    // One list for all six elements, so a click that lands on the wrong element shows up too, and
    // in the right order.
    QStringList log_;
    // In the order of SampleElements. The pointers do not own; init() sets them anew for each test
    // and each data row.
    std::array<ElementLog *, 6> logs_{};
};

void SamplePageTest::initTestCase()
{
    initApplication();
}

void SamplePageTest::init()
{
    // QtTest runs all tests and data rows on one object, so entries of the previous one would
    // still be here.
    log_.clear();
    QVERIFY(openParts({.samplePage = true, .generator = true}));
    for (std::size_t i = 0; i < SampleElements.size(); ++i) {
        auto *element = get<QWidget>(SampleElements[i]);
        // Element 0 is the panel and the rest are labels. The cast is not checked at run time, so
        // SampleElements must keep that order.
        ClickEvents *clicks =
            i == 0 ? get<Panel>("samplePage")->clicks() : static_cast<Label *>(element)->clicks();
        logs_[i] = new ElementLog(element, clicks, &log_);
    }
}

void SamplePageTest::cleanup()
{
    closeWindow();
}

// Measures the first word and the space after it, then looks in a fresh picture of the panel for a
// pixel of the background color. With a first word 40 wide and a space 4 wide, from is 40 and to
// is 44, so x = 42 and then 43 are tried. The caption must contain a space and be drawn from the
// label's left edge.
QPoint SamplePageTest::gap(const char *name) const
{
    auto *label = get<Label>(name);
    const QString caption = label->text();
    const QString first = caption.left(caption.indexOf(QLatin1Char(' ')));
    const QFontMetrics metrics(label->font());
    const int from = metrics.horizontalAdvance(first);
    const int to = from + metrics.horizontalAdvance(QLatin1Char(' '));
    const int y = label->height() / 2;
    // What is drawn there: the panel's color, not the caption's.
    auto *panel = get<Panel>("samplePage");
    // The pixels below are looked up with widget coordinates, which fits as long as the picture
    // has one pixel for each unit of them.
    const QImage page = panel->grab().toImage();
    // The reference point lies near the right edge at half height, so no label may reach that far.
    const QRgb background = page.pixel(panel->width() - 5, panel->height() / 2);
    // Starts in the middle of the space, the place least likely to be touched by the letters on
    // either side.
    for (int x = (from + to) / 2; x < to; ++x) {
        const QPoint onPage = label->mapTo(panel, QPoint(x, y));
        if (page.pixel(onPage) == background)
            return {x, y};
    }
    qFatal("no blank point between the words of %s", name);
}

QPoint SamplePageTest::placeFor(const QString &place, const char *element) const
{
    auto *widget = get<QWidget>(element);
    if (place == QLatin1String("gap"))
        return gap(element);
    // Has to stay clear of the labels, or one of them would get the click meant for the panel.
    if (place == QLatin1String("free"))
        return {widget->width() - 40, widget->height() / 2};
    if (place == QLatin1String("bevel"))
        return {0, 0};
    // Coordinates start at 0, so the last pixel still inside is at width - 1 and height - 1.
    if (place == QLatin1String("far corner"))
        return {widget->width() - 1, widget->height() - 1};
    if (place == QLatin1String("first letter"))
        return {1, 1};
    qFatal("unknown place");
}

void SamplePageTest::clickAt(const char *element, QPoint local)
{
    // The event goes to the window, not to the element, so the point must be in window
    // coordinates.
    const QPoint at = get<QWidget>(element)->mapTo(shownWindow(), local);
    QTest::mouseClick(shownWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void SamplePageTest::doubleClickAt(const char *element, QPoint local)
{
    const QPoint at = get<QWidget>(element)->mapTo(shownWindow(), local);
    QTest::mouseDClick(shownWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Chooses the option, presses the button and returns everything in the output area. Callers
// compare the whole text, so a second call passes only if the earlier code has been replaced.
QString SamplePageTest::generate(const char *option)
{
    auto *radio = get<QRadioButton>(option);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, optionClickPoint(radio));
    QTest::mouseClick(get<QPushButton>("generateButton"), Qt::LeftButton);
    return get<QPlainTextEdit>("outputArea")->toPlainText();
}

void SamplePageTest::pageStartsWithItsColors()
{
    // Red is in the low byte: 0xFF0000 is Blue and 0x0000FF is Red, matching StartNames.
    QCOMPARE(sampleColors(),
             (std::array<Color, 6>{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF}));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), QString());
    QCOMPARE(generate("bodyOption"), body(StartNames));
    QCOMPARE(generate("cssOption"), css(StartNames));
}

void SamplePageTest::clickShowsTheElementsText_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("place");

    QTest::newRow("panel, free area") << 0 << "free";
    QTest::newRow("panel, bevel") << 0 << "bevel";
    QTest::newRow("panel, far corner of the bevel") << 0 << "far corner";
    for (int i = 1; i < 6; ++i) {
        QTest::addRow("%s, between the words", SampleElements[i]) << i << "gap";
        QTest::addRow("%s, top-left corner", SampleElements[i]) << i << "first letter";
    }
}

void SamplePageTest::clickShowsTheElementsText()
{
    QFETCH(int, element);
    QFETCH(QString, place);
    const char *name = SampleElements[element];

    // A text from another element first, so the new one is seen replacing it.
    clickAt(element == 2 ? "visitedLinkSample" : "normalLinkSample", QPoint(2, 2));
    // Drops the entry of the preparing click, so that exactly one is expected below.
    log_.clear();

    clickAt(name, placeFor(place, name));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[element]);
    // Only the element itself saw the click, once, and nothing else changed.
    QCOMPARE(log_, QStringList{QLatin1String(name) + ":click"});
    // A single click may only show the text; coloring is left to the double-click.
    QCOMPARE(sampleColors(),
             (std::array<Color, 6>{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF}));
    QCOMPARE(errors_, QStringList());
}

void SamplePageTest::doubleClickIsAClickThenADoubleClick()
{
    ElementLog *label = logs_[2];
    doubleClickAt("normalLinkSample", gap("normalLinkSample"));
    // What Qt delivers to a widget for a double-click: the second press comes
    // as the double-click event only.
    QCOMPARE(label->mouse,
             (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
    // The first press and release make the click; the second pair adds only the double-click, not
    // another click.
    QCOMPARE(log_, (QStringList{"normalLinkSample:click", "normalLinkSample:dblclick"}));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[2]);

    // Two separate clicks are two clicks, not a double-click.
    log_.clear();
    // Both clicks hit the same point with the same button, so only the time between them keeps
    // them from being a double-click.
    clickAt("samplePage", placeFor("free", "samplePage"));
    clickAt("samplePage", placeFor("free", "samplePage"));
    QCOMPARE(log_, (QStringList{"samplePage:click", "samplePage:click"}));
}

void SamplePageTest::doubleClickGivesTheSwatchColor_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("place");
    QTest::newRow("samplePage") << 0 << "free";
    for (int i = 1; i < 6; ++i)
        QTest::newRow(SampleElements[i]) << i << "gap";
}

void SamplePageTest::doubleClickGivesTheSwatchColor()
{
    QFETCH(int, element);
    QFETCH(QString, place);
    const char *name = SampleElements[element];

    mix(255, 128, 64);
    log_.clear();
    const int paintsBefore = logs_[element]->paints;
    doubleClickAt(name, placeFor(place, name));

    QCOMPARE(log_,
             (QStringList{QLatin1String(name) + ":click", QLatin1String(name) + ":dblclick"}));
    QCOMPARE(get<StatusBar>("statusBar")->simpleText(), SampleStatusTexts[element]);
    std::array<Color, 6> expected{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF};
    // The mixed 255, 128, 64 with red lowest: 0xFF, then 0x80, then 0x40 gives 0x004080FF. The
    // generated code writes the same color red first, as #FF8040.
    expected[element] = 0x004080FF;
    QCOMPARE(sampleColors(), expected);
    QTRY_VERIFY(logs_[element]->paints > paintsBefore);

    Names names = StartNames;
    names[element] = QStringLiteral("#FF8040");
    // The hover color has no BODY attribute.
    QCOMPARE(generate("bodyOption"), body(names));
    QCOMPARE(generate("cssOption"), css(names));
    QCOMPARE(errors_, QStringList());
}

void SamplePageTest::untouchedMixerMakesEveryElementBlack()
{
    for (std::size_t i = 0; i < SampleElements.size(); ++i)
        doubleClickAt(SampleElements[i], placeFor(i == 0 ? "free" : "gap", SampleElements[i]));
    // A value-initialized array holds six zeros, which is black six times.
    QCOMPARE(sampleColors(), (std::array<Color, 6>{}));
    Names black;
    black.fill(QStringLiteral("Black"));
    QCOMPARE(generate("bodyOption"), body(black));
    QCOMPARE(generate("cssOption"), css(black));
}

void SamplePageTest::silverMixedOnTheBackgroundIsWrittenSilver()
{
    // Moves the page away from silver first; otherwise the checks after the second double-click
    // would pass even if it did nothing.
    mix(0, 0, 128);
    doubleClickAt("samplePage", placeFor("free", "samplePage"));
    Names names = StartNames;
    names[0] = QStringLiteral("Navy");
    QCOMPARE(generate("bodyOption"), body(names));

    mix(192, 192, 192);
    doubleClickAt("samplePage", placeFor("free", "samplePage"));
    QCOMPARE(sampleColor(0), 0x00C0C0C0);
    // StartNames has the word Silver, so writing #C0C0C0 for the same color would fail here.
    QCOMPARE(generate("bodyOption"), body(StartNames));
    QCOMPARE(generate("cssOption"), css(StartNames));
}

void SamplePageTest::darkBackgroundShowsBehindEveryLabel()
{
    mix(0, 64, 64);
    doubleClickAt("samplePage", placeFor("free", "samplePage"));
    // Light captions, so each stays readable on the dark page.
    mix(255, 255, 255);
    // gap() takes its picture before the double-click, so it searches with the caption still in
    // its old color on the dark page.
    doubleClickAt("plainTextSample", gap("plainTextSample"));
    mix(128, 255, 255);
    doubleClickAt("normalLinkSample", gap("normalLinkSample"));
    mix(255, 192, 255);
    doubleClickAt("visitedLinkSample", gap("visitedLinkSample"));
    mix(255, 255, 0);
    doubleClickAt("activeLinkSample", gap("activeLinkSample"));
    mix(128, 255, 128);
    doubleClickAt("hoverLinkSample", gap("hoverLinkSample"));

    auto *panel = get<Panel>("samplePage");
    // In this format each pixel reads back with full alpha, as qRgb() builds it, so the two can be
    // compared directly.
    const QImage page = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString shot = QDir::temp().filePath(QStringLiteral("velumo-dark-page.png"));
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    QVERIFY(page.save(shot));
    qInfo("page picture: %s", qPrintable(shot));

    const QRgb dark = qRgb(0, 64, 64);
    // Inside the bevel nothing of the old silver is left, around the opaque
    // plain-text label included.
    for (int y = 2; y < page.height() - 2; ++y)
        for (int x = 2; x < page.width() - 2; ++x)
            QVERIFY2(page.pixel(x, y) != qRgb(192, 192, 192),
                     qPrintable(QStringLiteral("silver at %1,%2").arg(x).arg(y)));
    // In element order without the panel, hence captions[i - 1] for element i.
    const QRgb captions[] = {qRgb(255, 255, 255), qRgb(128, 255, 255), qRgb(255, 192, 255),
                             qRgb(255, 255, 0), qRgb(128, 255, 128)};
    for (int i = 1; i < 6; ++i) {
        auto *label = get<Label>(SampleElements[i]);
        // The label's box in panel coordinates. QRect's bottom() and right() are the last row and
        // column inside, so the loops below include them: top 10 and height 16 give bottom 25.
        const QRect box(label->mapTo(panel, QPoint(0, 0)), label->size());
        // gap() only finds a pixel equal to the panel's current color; this ties that color to the
        // one mixed.
        QCOMPARE(page.pixel(label->mapTo(panel, gap(SampleElements[i]))), dark);
        // Each caption is drawn, in its own color.
        int inCaption = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inCaption += page.pixel(x, y) == captions[i - 1];
        // Only pixels of the exact caption color count, not blended edges, and a few stray ones
        // are not enough.
        QVERIFY2(inCaption > 20, SampleElements[i]);
    }
}

// Supplies main(). The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(SamplePageTest)
#include "SamplePageTest.moc"
