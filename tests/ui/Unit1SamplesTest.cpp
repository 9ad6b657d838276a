// The sample page: clicks and double-clicks at real places on the window,
// delivered through the window system path, so Qt's own hit testing decides
// which control gets them.

#include "MainWindowFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Application.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/Unit1.h"

#include <array>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

using namespace velumo;

namespace
{

// The six colours as the generated code writes them, in element order.
using TNames = std::array<QString, 6>;
// The index is the element number used by all the tests here: 0 is the panel, 1 to 5 are the
// labels. Red stands twice because elements 4 and 5 start with the same colour, so only their
// position tells them apart.
const TNames StartNames{"Silver", "Black", "Blue", "Purple", "Red", "Red"};

// Uses the first five names only. The multi-argument arg() fills the markers in one pass, so a
// name is never searched for markers itself. StartNames gives BGCOLOR="Silver" TEXT="Black" and so
// on.
QString Body(const TNames &n, const char *quote = "\"")
{
    const QString q = QLatin1String(quote);
    return QStringLiteral("<BODY BGCOLOR=%1 TEXT=%2 LINK=%3 VLINK=%4 ALINK=%5>")
        .arg(q + n[0] + q, q + n[1] + q, q + n[2] + q, q + n[3] + q, q + n[4] + q);
}

// The tests compare this text exactly, so the tabs, the space after A:HOVER and the last newline
// all count.
QString Css(const TNames &n)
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
class TElementLog : public QObject
{
public:
    // The log object is a child of the element and is deleted with it, so nobody else may delete
    // it. The string list is only borrowed and must outlive the element.
    TElementLog(QWidget *element, ClickEvents *clicks, QStringList *log)
        : QObject(element), name_(element->objectName()), log_(log)
    {
        connect(clicks, &ClickEvents::clicked, this, [this] { *log_ << name_ + ":click"; });
        connect(clicks, &ClickEvents::doubleClicked, this,
                [this] { *log_ << name_ + ":dblclick"; });
        // An event filter sees an event before the element does, so presses and paints are counted
        // whatever the element then does with them.
        element->installEventFilter(this);
    }
    // Grows over the element's whole life, so a test has to compare it with an earlier reading.
    int paints = 0;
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
        // False passes the event on. True would swallow the press, and the element would never
        // report a click.
        return false;
    }

private:
    QString name_;
    // One list shared by all six logs, which keeps the order of events across elements and shows a
    // click that reached two of them.
    QStringList *log_;
};

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so no test sees colours
// left by another. QObject has to stay the first base class for moc.
class Unit1SamplesTest : public QObject, private TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pageStartsWithItsColours();
    void clickShowsTheElementsText_data();
    void clickShowsTheElementsText();
    void doubleClickIsAClickThenADoubleClick();
    void doubleClickGivesTheSwatchColour_data();
    void doubleClickGivesTheSwatchColour();
    void untouchedMixerMakesEveryElementBlack();
    void silverMixedOnTheBackgroundIsWrittenSilver();
    void darkBackgroundShowsBehindEveryLabel();

private:
    TColor ColorOf(int element) const;
    std::array<TColor, 6> Colors() const;
    // A point inside a label's box where no glyph is drawn: in the gap between
    // its two words, checked against a picture of the page.
    QPoint Gap(const char *label) const;
    QPoint PlaceFor(const QString &place, const char *element) const;
    void ClickAt(const char *element, QPoint local);
    void DoubleClickAt(const char *element, QPoint local);
    QString Generate(const char *option);

    QStringList log_;
    // Same index as SampleElements. The pointers are not owned and hold only while the current
    // form's elements live; init() replaces them.
    std::array<TElementLog *, 6> logs_{};
};

void Unit1SamplesTest::initTestCase()
{
    InitApplication();
}

void Unit1SamplesTest::init()
{
    log_.clear();
    // A failed QVERIFY returns from init() at once, so the elements are looked up only on a form
    // that opened.
    QVERIFY(OpenForm());
    for (std::size_t i = 0; i < SampleElements.size(); ++i) {
        auto *element = Get<QWidget>(SampleElements[i]);
        // Element 0 is the panel and the others are labels. The static_cast is unchecked and
        // depends on that order in SampleElements.
        ClickEvents *clicks =
            i == 0 ? Get<Panel>("Panel1")->Clicks() : static_cast<Label *>(element)->Clicks();
        logs_[i] = new TElementLog(element, clicks, &log_);
    }
}

void Unit1SamplesTest::cleanup()
{
    CloseForm();
}

// A panel without a colour of its own gives -1, which matches none of the expected colours, so the
// comparison fails.
TColor Unit1SamplesTest::ColorOf(int element) const
{
    if (element == 0)
        return Get<Panel>("Panel1")->Color().value_or(-1);
    return Get<Label>(SampleElements[element])->FontColor();
}

// Taking all six together lets one comparison show both the colour that changed and the five that
// did not.
std::array<TColor, 6> Unit1SamplesTest::Colors() const
{
    std::array<TColor, 6> colors{};
    for (int i = 0; i < 6; ++i)
        colors[i] = ColorOf(i);
    return colors;
}

// Font metrics give the place of the space, and a picture of the panel confirms it. With a first
// word 40 wide and a space of 4, the search tries x = 42 and then 43. The caption must contain a
// space and start at the label's left edge. Widget points are used as image pixels, which needs a
// device pixel ratio of 1.
QPoint Unit1SamplesTest::Gap(const char *name) const
{
    auto *label = Get<Label>(name);
    const QString caption = label->text();
    const QString first = caption.left(caption.indexOf(QLatin1Char(' ')));
    const QFontMetrics metrics(label->font());
    const int from = metrics.horizontalAdvance(first);
    const int to = from + metrics.horizontalAdvance(QLatin1Char(' '));
    const int y = label->height() / 2;
    // What is drawn there: the panel's colour, not the caption's.
    auto *panel = Get<Panel>("Panel1");
    const QImage page = panel->grab().toImage();
    // The reference pixel is read from the same picture near the right edge, so the method still
    // works after a test has recoloured the panel.
    const QRgb background = page.pixel(panel->width() - 5, panel->height() / 2);
    for (int x = (from + to) / 2; x < to; ++x) {
        const QPoint onPage = label->mapTo(panel, QPoint(x, y));
        if (page.pixel(onPage) == background)
            return {x, y};
    }
    // Ends the whole test program, as a made-up point could click a glyph and test something else.
    // It does not return, so no value is needed after it.
    qFatal("no blank point between the words of %s", name);
}

// Turns a place name from the data rows into a point in the element's own coordinates, as
// ClickAt() and DoubleClickAt() expect.
QPoint Unit1SamplesTest::PlaceFor(const QString &place, const char *element) const
{
    auto *widget = Get<QWidget>(element);
    if (place == QLatin1String("gap"))
        return Gap(element);
    if (place == QLatin1String("free"))
        return {widget->width() - 40, widget->height() / 2};
    if (place == QLatin1String("bevel"))
        return {0, 0};
    // The last pixel inside the widget; width() and height() themselves would already lie outside
    // it.
    if (place == QLatin1String("far corner"))
        return {widget->width() - 1, widget->height() - 1};
    if (place == QLatin1String("first letter"))
        return {1, 1};
    qFatal("unknown place");
}

// The event goes to the window, not to the widget. Sent to the widget directly, it would arrive
// even if another control covered that point. The form needs its native window by now, or
// windowHandle() is null.
void Unit1SamplesTest::ClickAt(const char *element, QPoint local)
{
    const QPoint at = Get<QWidget>(element)->mapTo(form_.get(), local);
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void Unit1SamplesTest::DoubleClickAt(const char *element, QPoint local)
{
    const QPoint at = Get<QWidget>(element)->mapTo(form_.get(), local);
    QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Picks an option, presses the button and reads the output area, so the code is made the way a
// user makes it. The option stays chosen afterwards.
QString Unit1SamplesTest::Generate(const char *option)
{
    auto *radio = Get<QRadioButton>(option);
    QStyleOptionButton style;
    style.initFrom(radio);
    // A radio button reacts only on its indicator and caption, not on its full box. The click area
    // depends on the caption's width, and initFrom() does not copy the text.
    style.text = radio->text();
    QTest::mouseClick(
        radio, Qt::LeftButton, Qt::NoModifier,
        radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, radio).center());
    QTest::mouseClick(Get<QPushButton>("btnGenerate"), Qt::LeftButton);
    return Get<QTextEdit>("ResText")->toPlainText();
}

void Unit1SamplesTest::pageStartsWithItsColours()
{
    // TColor keeps red in the lowest byte: 0xFF0000 is blue and 0x0000FF is red. The generated
    // names below confirm that order.
    QCOMPARE(Colors(),
             (std::array<TColor, 6>{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF}));
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(), QString());
    QCOMPARE(Generate("optBodyGen"), Body(StartNames));
    QCOMPARE(Generate("optCSSGen"), Css(StartNames));
}

void Unit1SamplesTest::clickShowsTheElementsText_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("place");

    QTest::newRow("panel, free area") << 0 << "free";
    QTest::newRow("panel, bevel") << 0 << "bevel";
    QTest::newRow("panel, far corner of the bevel") << 0 << "far corner";
    // Each label is tried on a blank spot and near its corner, because the whole box has to react
    // and not just the drawn letters.
    for (int i = 1; i < 6; ++i) {
        QTest::addRow("%s, between the words", SampleElements[i]) << i << "gap";
        QTest::addRow("%s, top-left corner", SampleElements[i]) << i << "first letter";
    }
}

void Unit1SamplesTest::clickShowsTheElementsText()
{
    QFETCH(int, element);
    QFETCH(QString, place);
    const char *name = SampleElements[element];

    // A text from another element first, so the new one is seen replacing it.
    ClickAt(element == 2 ? "Label3" : "Label2", QPoint(2, 2));
    // Drops the entry of the preparing click, so the log below holds only the click under test.
    log_.clear();

    ClickAt(name, PlaceFor(place, name));
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(), SampleStatusTexts[element]);
    // Only the element itself saw the click, once, and nothing else changed.
    QCOMPARE(log_, QStringList{QLatin1String(name) + ":click"});
    QCOMPARE(Colors(),
             (std::array<TColor, 6>{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF}));
    QCOMPARE(errors_, QStringList());
}

void Unit1SamplesTest::doubleClickIsAClickThenADoubleClick()
{
    // Index 2 is Label2, the element double-clicked next.
    TElementLog *label = logs_[2];
    DoubleClickAt("Label2", Gap("Label2"));
    // What Qt delivers to a widget for a double-click: the second press comes
    // as the double-click event only.
    QCOMPARE(label->mouse,
             (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
    QCOMPARE(log_, (QStringList{"Label2:click", "Label2:dblclick"}));
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(), SampleStatusTexts[2]);

    // Two separate clicks are two clicks, not a double-click.
    log_.clear();
    // Both clicks hit the same point with no wait in between, so merging them would show up here
    // as a dblclick entry.
    ClickAt("Panel1", PlaceFor("free", "Panel1"));
    ClickAt("Panel1", PlaceFor("free", "Panel1"));
    QCOMPARE(log_, (QStringList{"Panel1:click", "Panel1:click"}));
}

void Unit1SamplesTest::doubleClickGivesTheSwatchColour_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("place");
    QTest::newRow("Panel1") << 0 << "free";
    for (int i = 1; i < 6; ++i)
        QTest::newRow(SampleElements[i]) << i << "gap";
}

void Unit1SamplesTest::doubleClickGivesTheSwatchColour()
{
    QFETCH(int, element);
    QFETCH(QString, place);
    const char *name = SampleElements[element];

    Mix(255, 128, 64);
    log_.clear();
    // Read after mixing and just before the double-click, so that earlier paints cannot satisfy
    // the check below.
    const int paintsBefore = logs_[element]->paints;
    DoubleClickAt(name, PlaceFor(place, name));

    QCOMPARE(log_,
             (QStringList{QLatin1String(name) + ":click", QLatin1String(name) + ":dblclick"}));
    QCOMPARE(Get<StatusBar>("StatusBar1")->SimpleText(), SampleStatusTexts[element]);
    std::array<TColor, 6> expected{0xC0C0C0, 0x000000, 0xFF0000, 0x800080, 0x0000FF, 0x0000FF};
    // The mix 255, 128, 64 is FF, 80, 40 in hex. With red in the lowest byte this becomes
    // 0x004080FF, while the generated code writes red first: #FF8040.
    expected[element] = 0x004080FF;
    QCOMPARE(Colors(), expected);
    // A repaint may come later through the event loop, so this waits and retries instead of
    // checking once.
    QTRY_VERIFY(logs_[element]->paints > paintsBefore);

    TNames names = StartNames;
    names[element] = QStringLiteral("#FF8040");
    // The hover colour has no BODY attribute.
    QCOMPARE(Generate("optBodyGen"), Body(names));
    // For element 5 only this comparison can see the new colour, as its BODY line is the same as
    // at the start.
    QCOMPARE(Generate("optCSSGen"), Css(names));
    QCOMPARE(errors_, QStringList());
}

void Unit1SamplesTest::untouchedMixerMakesEveryElementBlack()
{
    // The panel turns black first. Gap() reads the background anew on each call, so it follows
    // that change.
    for (std::size_t i = 0; i < SampleElements.size(); ++i)
        DoubleClickAt(SampleElements[i], PlaceFor(i == 0 ? "free" : "gap", SampleElements[i]));
    QCOMPARE(Colors(), (std::array<TColor, 6>{}));
    TNames black;
    black.fill(QStringLiteral("Black"));
    QCOMPARE(Generate("optBodyGen"), Body(black));
    QCOMPARE(Generate("optCSSGen"), Css(black));
}

void Unit1SamplesTest::silverMixedOnTheBackgroundIsWrittenSilver()
{
    // Leaves silver first. The page starts silver, so without this step the check below would pass
    // even if the second double-click did nothing.
    Mix(0, 0, 128);
    DoubleClickAt("Panel1", PlaceFor("free", "Panel1"));
    TNames names = StartNames;
    names[0] = QStringLiteral("Navy");
    QCOMPARE(Generate("optBodyGen"), Body(names));

    Mix(192, 192, 192);
    DoubleClickAt("Panel1", PlaceFor("free", "Panel1"));
    // 192 is 0xC0 in each channel, which has to come out as the name Silver again and not as a hex
    // number.
    QCOMPARE(ColorOf(0), 0x00C0C0C0);
    QCOMPARE(Generate("optBodyGen"), Body(StartNames));
    QCOMPARE(Generate("optCSSGen"), Css(StartNames));
}

void Unit1SamplesTest::darkBackgroundShowsBehindEveryLabel()
{
    // The panel is darkened before the labels are coloured, so Gap() looks for its blank points on
    // the dark page.
    Mix(0, 64, 64);
    DoubleClickAt("Panel1", PlaceFor("free", "Panel1"));
    // Light captions, so each stays readable on the dark page.
    Mix(255, 255, 255);
    DoubleClickAt("Label1", Gap("Label1"));
    Mix(128, 255, 255);
    DoubleClickAt("Label2", Gap("Label2"));
    Mix(255, 192, 255);
    DoubleClickAt("Label3", Gap("Label3"));
    Mix(255, 255, 0);
    DoubleClickAt("Label4", Gap("Label4"));
    Mix(128, 255, 128);
    DoubleClickAt("Label5", Gap("Label5"));

    auto *panel = Get<Panel>("Panel1");
    // In this format pixel() returns fully opaque values, which can be compared directly with
    // qRgb().
    const QImage page = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Saved before the pixel checks, so the picture is there to look at when one of them fails. A
    // later run overwrites it.
    const QString shot = QDir::temp().filePath(QStringLiteral("velumo-dark-page.png"));
    QVERIFY(page.save(shot));
    qInfo("page picture: %s", qPrintable(shot));

    const QRgb dark = qRgb(0, 64, 64);
    // Inside the bevel nothing of the old silver is left, around the opaque
    // plain-text label included.
    for (int y = 2; y < page.height() - 2; ++y)
        for (int x = 2; x < page.width() - 2; ++x)
            QVERIFY2(page.pixel(x, y) != qRgb(192, 192, 192),
                     qPrintable(QStringLiteral("silver at %1,%2").arg(x).arg(y)));
    // In label order, so element i has captions[i - 1], and the same numbers as the mixes above.
    const QRgb captions[] = {qRgb(255, 255, 255), qRgb(128, 255, 255), qRgb(255, 192, 255),
                             qRgb(255, 255, 0), qRgb(128, 255, 128)};
    for (int i = 1; i < 6; ++i) {
        auto *label = Get<Label>(SampleElements[i]);
        const QRect box(label->mapTo(panel, QPoint(0, 0)), label->size());
        QCOMPARE(page.pixel(label->mapTo(panel, Gap(SampleElements[i]))), dark);
        // Each caption is drawn, in its own colour.
        int inCaption = 0;
        // QRect's bottom() and right() are the last row and column inside the box, hence the <= in
        // both loops.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inCaption += page.pixel(x, y) == captions[i - 1];
        // Only exact matches are counted. Smoothed glyph edges blend with the background and drop
        // out, so the check asks for a modest number of pixels.
        QVERIFY2(inCaption > 20, SampleElements[i]);
    }
}

QTEST_MAIN(Unit1SamplesTest)
#include "Unit1SamplesTest.moc"
