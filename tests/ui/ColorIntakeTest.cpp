// Colors typed in the Enter Color dialog, dragged out of the swatch and onto
// the sample page, and offered again as recent colors: each goes through the
// mixer as Paste Color does, and Esc or a refusal changes nothing.

#include "MainWindowFixture.h"
#include "ui/intake/ColorDragSource.h"
#include "ui/intake/ColorEntryDialog.h"
#include "ui/intake/RecentColors.h"
#include "ui/intake/TakenColor.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

using namespace velumo;

namespace
{
// Red sits in the lowest byte, green in the next and blue in the third, so tomato packs to
// 0x004763FF. Expected values written with shifts or as packed hex below follow the same order.
constexpr Color Tomato = 255 | 99 << 8 | 71 << 16;
} // namespace

// Drives a real main window with keys, mouse and drag events, then reads the results back from its
// fields, swatch, sample elements, status bar and recent colors menu. Qt Test runs init() and
// cleanup() around each test function and again around each data row, so no color or status
// carries over from one row to the next. The checks for "No colors yet" depend on that. Tests
// usually call mix() first, so there is a known color to compare with, then bring a color in by
// one way and compare both what should have changed and what should not.
class ColorIntakeTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initApplication(); }
    // When this check fails, Qt Test skips the test function, so no test body runs without its
    // window.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void dialogOpensWithTheMixedColorSelected();
    void dialogReadsTheLineAsItIsTyped_data();
    void dialogReadsTheLineAsItIsTyped();
    void readingSaysHowTheColorWasBroughtIn_data();
    void readingSaysHowTheColorWasBroughtIn();
    void enterTakesTheColorThroughTheMixer();
    void readingAndStatusNameTheChangesInOneOrder();
    void enterOnANonColorKeepsTheDialogOpen();
    void escTakesNothing();
    void dragFromTheSwatchCarriesHexAndColor();
    void dropOnASampleElementGivesItTheColor_data();
    void dropOnASampleElementGivesItTheColor();
    void dropRefusedOrNamingNoColorChangesNothing();
    void recentColorsFollowPasteDialogPickAndSamplePage();
    void everyColorGivenToThePageIsRemembered_data();
    void everyColorGivenToThePageIsRemembered();
    void recentColorsKeepTenDistinctNewestFirst();
    void choosingARecentColorTakesIt();

private:
    QString status() const { return get<StatusBar>("statusBar")->simpleText(); }
    // Red, green, blue, as the text shown. Comparing the three in one list catches a channel that
    // landed in the wrong field.
    QStringList fields() const
    {
        return {get<QLineEdit>("redField")->text(), get<QLineEdit>("greenField")->text(),
                get<QLineEdit>("blueField")->text()};
    }
    // Opens the dialog with its key, as a user would.
    ColorEntryDialog *openDialog()
    {
        // The window has the keyboard again once a dialog before has closed.
        if (!QTest::qWaitForWindowActive(window_.get()))
            return nullptr;
        // The key goes to the window, so the shortcut itself is under test as well. The lookup by
        // name straight after relies on the dialog being created while the key is handled. Null
        // comes back if the window never became active, no dialog was found or it was not exposed,
        // which is why callers check the result before they type.
        QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        auto *dialog = window_->findChild<ColorEntryDialog *>(QStringLiteral("colorEntryDialog"));
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return dialog;
    }
    QLineEdit *line() const { return get<QLineEdit>("colorEntryLine"); }
    QStringList recentTexts() const
    {
        // An empty history is not an empty list here: the menu then holds the one entry "No colors
        // yet".
        QStringList texts;
        for (const QAction *action : get<QMenu>("recentColorsMenu")->actions())
            texts << action->text();
        return texts;
    }
    void paste(const QString &text)
    {
        // The text goes through the system clipboard, which this replaces, and then through the
        // same action a user triggers. Results can be compared right after the call, without
        // waiting.
        QApplication::clipboard()->setText(text);
        get<QAction>("pasteColorAction")->trigger();
    }
    // A drag entering the widget and dropped on its middle; whether it was taken.
    static bool dropOn(QWidget *widget, const QMimeData &data, Qt::DropActions offered)
    {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        // The events are sent by hand, so no native drag with its own event loop is needed. Both
        // point at the caller's data, which has to stay alive until this function returns. A drop
        // follows only an accepted enter, as in a real drag, so a widget that refuses the enter is
        // never sent the drop.
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        if (!enter.isAccepted())
            return false;
        // Copy from the first event on, so the source never deletes what it gave.
        if (enter.dropAction() != Qt::CopyAction)
            return false;
        QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        // Accepting is not enough, the action must be a copy as well. With copy and move both on
        // offer, a widget that settled on the move would count as a failure here.
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
};

void ColorIntakeTest::dialogOpensWithTheMixedColorSelected()
{
    mix(64, 177, 183);
    ColorEntryDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // 64, 177 and 183 are 40, B1 and B7 in hex. The whole text is selected, so the first key typed
    // replaces it; the other dialog tests type without clearing the line and rely on this.
    QCOMPARE(line()->text(), QStringLiteral("#40B1B7"));
    QCOMPARE(line()->selectedText(), QStringLiteral("#40B1B7"));
    // Focus arrives with the activation of the dialog's window, which the window system may report
    // late, so this check is retried.
    QTRY_COMPARE(QApplication::focusWidget(), line());
    QCOMPARE(get<QLabel>("colorEntryReading")->text(), QStringLiteral("rgb(64 177 183)"));
    QCOMPARE(get<Label>("colorEntrySwatch")->color(),
             std::optional<Color>(64 | 177 << 8 | 183 << 16));
}

void ColorIntakeTest::dialogReadsTheLineAsItIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reading");
    // A signed int, so that -1 stays apart from black, which packs to 0.
    QTest::addColumn<int>("swatch"); // -1: the swatch shows no color
    QTest::newRow("name") << "tomato"
                          << "rgb(255 99 71)" << Tomato;
    // Each short digit is doubled: #abc is #aabbcc, or 170, 187, 204.
    QTest::newRow("short hex") << "#abc"
                               << "rgb(170 187 204)" << (170 | 187 << 8 | 204 << 16);
    QTest::newRow("transparent") << "rgb(0 0 255 / 50%)"
                                 << "rgb(0 0 255) without its transparency" << (255 << 16);
    QTest::newRow("no color") << "tomatoes"
                              << "\"tomatoes\" is not a CSS color" << -1;
    QTest::newRow("no fixed color")
        << "currentcolor"
        << "\"currentcolor\" needs currentcolor: the color of the text around it" << -1;
    QTest::newRow("a custom property")
        << "rgb(var(--r) 0 0)"
        << "\"rgb(var(--r) 0 0)\" needs var(): a page's custom property" << -1;
    // The reading in this row is the one expected after the test has typed a third channel. Its -1
    // is not compared, since the branch for this row returns before the general checks.
    QTest::newRow("half typed") << "rgb(1 2"
                                << "rgb(1 2 0)" << -1;
}

void ColorIntakeTest::dialogReadsTheLineAsItIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    QFETCH(int, swatch);
    mix(10, 20, 30);
    QVERIFY(openDialog());
    // The selection goes with the first key.
    QTest::keyClicks(line(), typed);
    QCOMPARE(line()->text(), typed);
    // The branch is chosen by the row's name, so renaming the row in the data function would send
    // it through the general checks with the wrong expectation.
    if (QTest::currentDataTag() == QByteArray("half typed")) {
        // Two channels are no color yet: the reading says so, and follows the third.
        QCOMPARE(get<QLabel>("colorEntryReading")->text(),
                 QStringLiteral("\"rgb(1 2\" is not a CSS color"));
        QVERIFY(get<Label>("colorEntrySwatch")->isTransparent());
        // The line now holds "rgb(1 2 0" with no closing parenthesis. CSS closes an open function
        // at the end of the input, so this is already a full color.
        QTest::keyClicks(line(), " 0");
        QCOMPARE(get<QLabel>("colorEntryReading")->text(), reading);
        QVERIFY(!get<Label>("colorEntrySwatch")->isTransparent());
        // Red 1 and green 2 shifted by 8 make 513; blue is 0 and adds nothing.
        QCOMPARE(get<Label>("colorEntrySwatch")->color(), std::optional<Color>(1 | 2 << 8));
        return;
    }
    QCOMPARE(get<QLabel>("colorEntryReading")->text(), reading);
    auto *entrySwatch = get<Label>("colorEntrySwatch");
    // A negative expectation stands for a transparent swatch. Its color is compared only when
    // there is one to show.
    QCOMPARE(entrySwatch->isTransparent(), swatch < 0);
    if (swatch >= 0)
        QCOMPARE(entrySwatch->color(), std::optional<Color>(swatch));
    // Typing changes nothing in the window.
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
}

void ColorIntakeTest::readingSaysHowTheColorWasBroughtIn_data()
{
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<bool>("alphaDropped");
    QTest::addColumn<QString>("reading");
    QTest::newRow("as written") << false << false << "rgb(255 11 12)";
    QTest::newRow("mapped") << true << false << "rgb(255 11 12), mapped into sRGB";
    QTest::newRow("transparent") << false << true << "rgb(255 11 12) without its transparency";
    QTest::newRow("both") << true << true
                          << "rgb(255 11 12) without its transparency, mapped into sRGB";
}

void ColorIntakeTest::readingSaysHowTheColorWasBroughtIn()
{
    // Colors outside sRGB come from forms this build may not read yet, so
    // the reading is checked on the parsed color itself.
    QFETCH(bool, mapped);
    QFETCH(bool, alphaDropped);
    QFETCH(QString, reading);
    // Only the two flags differ between rows and the channels stay the same, so a difference in
    // the text can come from the flags alone. With both set, the transparency is named before the
    // mapping.
    ParsedCssColor parsed{{255, 11, 12}};
    parsed.gamutMapped = mapped;
    parsed.alphaDropped = alphaDropped;
    QCOMPARE(colorReading(parsed), reading);
}

void ColorIntakeTest::enterTakesTheColorThroughTheMixer()
{
    mix(10, 20, 30);
    ColorEntryDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Replaces the selected "#0A141E", the hex form of 10, 20, 30.
    QTest::keyClicks(line(), "tomato");
    QTest::keyClick(line(), Qt::Key_Return);
    // The dialog is read after it has closed, here and at the second opening below, so the object
    // must outlive its closing rather than be deleted with it.
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(fields(), (QStringList{"255", "99", "71"}));
    QCOMPARE(swatch(), Tomato);
    QCOMPARE(status(), QStringLiteral("Entered tomato: rgb(255 99 71)"));

    // Again, with the new color offered and Enter on the keypad.
    QVERIFY(openDialog());
    // The line is filled anew at each opening: it offers FF, 63, 47 for the 255, 99, 71 just
    // taken, not the word typed before.
    QCOMPARE(line()->text(), QStringLiteral("#FF6347"));
    QTest::keyClicks(line(), "#336699");
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so a handler for
    // one alone would miss the other.
    QTest::keyClick(line(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(fields(), (QStringList{"51", "102", "153"}));
    QVERIFY(errors_.isEmpty());
}

void ColorIntakeTest::readingAndStatusNameTheChangesInOneOrder()
{
    mix(10, 20, 30);
    ColorEntryDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Full display-p3 red lies outside sRGB and the alpha is below 1, so one input sets off both
    // changes. The dialog's reading and the status bar's message are then compared in full, which
    // shows if their wording or order drifts apart.
    QTest::keyClicks(line(), "color(display-p3 1 0 0 / 0.5)");
    QCOMPARE(get<QLabel>("colorEntryReading")->text(),
             QStringLiteral("rgb(255 11 12) without its transparency, mapped into sRGB"));
    QTest::keyClick(line(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(status(), QStringLiteral("Entered color(display-p3 1 0 0 / 0.5) without its "
                                      "transparency, mapped into sRGB: rgb(255 11 12)"));
}

void ColorIntakeTest::enterOnANonColorKeepsTheDialogOpen()
{
    mix(10, 20, 30);
    ColorEntryDialog *dialog = openDialog();
    QVERIFY(dialog);
    // A color is in there, but the text as a whole is a list of declarations and not one color, so
    // it has to be refused.
    QTest::keyClicks(line(), "color: red; background: blue");
    QTest::keyClick(line(), Qt::Key_Return);
    // Checked at once and not retried: the key has been handled by the time keyClick returns, and
    // the dialog must not have closed.
    QVERIFY(dialog->isVisible());
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
    // Mended in place, it is taken.
    line()->selectAll();
    QTest::keyClicks(line(), "red");
    QTest::keyClick(line(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(fields(), (QStringList{"255", "0", "0"}));
}

void ColorIntakeTest::escTakesNothing()
{
    mix(10, 20, 30);
    // Taken after mix() and before the dialog opens, so the comparison at the end covers the
    // opening, the typing and the Esc together.
    const QString before = status();
    const auto samples = sampleColors();
    ColorEntryDialog *dialog = openDialog();
    QVERIFY(dialog);
    QTest::keyClicks(line(), "tomato");
    QTest::keyClick(line(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
    QCOMPARE(swatch(), 10 | 20 << 8 | 30 << 16);
    QCOMPARE(sampleColors(), samples);
    QCOMPARE(status(), before);
    QCOMPARE(recentTexts(), QStringList{"No colors yet"});
}

void ColorIntakeTest::dragFromTheSwatchCarriesHexAndColor()
{
    // The caller owns the returned data. In a real drag QDrag would take it over; none is started
    // here, so the unique_ptr deletes it.
    const std::unique_ptr<QMimeData> data(colorMimeData({64, 177, 183}));
    QCOMPARE(data->text(), QStringLiteral("#40B1B7"));
    QVERIFY(data->hasColor());
    QCOMPARE(data->colorData().value<QColor>(), QColor(64, 177, 183));
    QVERIFY(data->formats().contains(QStringLiteral("application/x-color")));

    // What the swatch gives dropped on a sample element, as a drag from the
    // swatch to it would.
    mix(255, 99, 71);
    // Only the presence of the drag source on the swatch is checked. The data is then built from
    // the swatch's color in the test, without starting a drag from it.
    auto *source = get<Label>("swatch")->findChild<ColorDragSource *>();
    QVERIFY(source);
    const std::unique_ptr<QMimeData> fromSwatch(colorMimeData(rgbOf(swatch())));
    QVERIFY(dropOn(get<Label>("normalLinkSample"), *fromSwatch, Qt::CopyAction));
    // Index 2 is the normal link in the order of SampleElements.
    QCOMPARE(sampleColor(2), Tomato);
    QCOMPARE(status(), QStringLiteral("Dropped #FF6347: rgb(255 99 71)"));
}

void ColorIntakeTest::dropOnASampleElementGivesItTheColor_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<bool>("asText");
    // Two rows for each of the six elements, twelve in all: one drop carries a color value, the
    // other plain text.
    for (int element = 0; element < 6; ++element) {
        QTest::addRow("%s color", SampleElements[element]) << element << false;
        QTest::addRow("%s text", SampleElements[element]) << element << true;
    }
}

void ColorIntakeTest::dropOnASampleElementGivesItTheColor()
{
    QFETCH(int, element);
    QFETCH(bool, asText);
    mix(10, 20, 30);
    // One entry of this copy is changed below and the whole is compared, so a drop that also
    // altered a neighbouring element would fail.
    auto expected = sampleColors();
    QMimeData data;
    if (asText)
        data.setText(QStringLiteral("tomato")); // from an editor
    else
        data.setColorData(QColor(255, 99, 71)); // from another color tool
    auto *widget = window_->findChild<QWidget *>(QLatin1String(SampleElements[element]));
    // Another program may offer a move; it gets a copy.
    QVERIFY(dropOn(widget, data, Qt::CopyAction | Qt::MoveAction));
    expected[element] = Tomato;
    QCOMPARE(sampleColors(), expected);
    // As a double-click with that color in the swatch would, the mixer untouched.
    QCOMPARE(fields(), (QStringList{"10", "20", "30"}));
    QCOMPARE(swatch(), 10 | 20 << 8 | 30 << 16);
    QVERIFY(errors_.isEmpty());
}

void ColorIntakeTest::dropRefusedOrNamingNoColorChangesNothing()
{
    const auto before = sampleColors();
    auto *link = get<Label>("visitedLinkSample");
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    // Landed, so the status bar can say why nothing changed.
    QVERIFY(dropOn(link, text, Qt::CopyAction));
    // dropOn() returning true means that the drop was accepted, not that a color was taken. The
    // message and the unchanged samples tell the two apart.
    QCOMPARE(status(), QStringLiteral("Nothing dropped: \"hello\" is not a CSS color"));
    QCOMPARE(sampleColors(), before);
    // Only a move on offer: refused at once.
    QMimeData color;
    color.setColorData(QColor(Qt::red));
    QVERIFY(!dropOn(link, color, Qt::MoveAction));
    QMimeData html;
    // Only HTML is set, with neither plain text nor a color, so the word "red" inside the markup
    // must not count.
    html.setHtml(QStringLiteral("<b>red</b>"));
    QVERIFY(!dropOn(link, html, Qt::CopyAction));
    QCOMPARE(sampleColors(), before);
    QCOMPARE(recentTexts(), QStringList{"No colors yet"});
}

void ColorIntakeTest::recentColorsFollowPasteDialogPickAndSamplePage()
{
    paste(QStringLiteral("tomato"));
    // Looked up as a plain QObject and its signal emitted by name, so the test needs no picker
    // type and no real pick on the screen. invokeMethod returns false if no such signal with a
    // QColor exists.
    auto *picker = window_->findChild<QObject *>(QStringLiteral("screenColorPicker"));
    QVERIFY(picker);
    // What the picker reports on a platform that picks.
    QVERIFY(QMetaObject::invokeMethod(picker, "picked", Q_ARG(QColor, QColor(0x33, 0x66, 0x99))));
    QCOMPARE(fields(), (QStringList{"51", "102", "153"}));
    QVERIFY(openDialog());
    QTest::keyClicks(line(), "#102030");
    QTest::keyClick(line(), Qt::Key_Return);
    // Newest first: the dialog's color, then the picked one, then the pasted tomato, each as hex
    // whatever form it came in.
    QCOMPARE(recentTexts(), (QStringList{"#102030", "#336699", "#FF6347"}));

    // Given to the sample page, by double-click and by drop.
    mix(1, 2, 3);
    QTest::mouseDClick(get<Label>("activeLinkSample"), Qt::LeftButton);
    QMimeData data;
    data.setText(QStringLiteral("aqua"));
    QVERIFY(dropOn(get<Label>("hoverLinkSample"), data, Qt::CopyAction));
    // Typing in the fields is not taking a color in.
    QCOMPARE(recentTexts(), (QStringList{"#00FFFF", "#010203", "#102030", "#336699", "#FF6347"}));

    // Each with a swatch of its color.
    const QAction *newest = get<QMenu>("recentColorsMenu")->actions().constFirst();
    // The middle pixel is read, well away from any border the icon may have.
    const QImage icon = newest->icon().pixmap(16, 16).toImage();
    QCOMPARE(icon.pixelColor(8, 8), QColor(0, 255, 255));
    // A color taken again moves to the front instead of standing twice.
    paste(QStringLiteral("#336699"));
    // #336699 stood fourth. It moves to the front, the others keep their order and the count stays
    // at five.
    QCOMPARE(recentTexts(), (QStringList{"#336699", "#00FFFF", "#010203", "#102030", "#FF6347"}));
    // A refusal adds nothing.
    paste(QStringLiteral("nonsense"));
    QCOMPARE(recentTexts().size(), 5);
}

void ColorIntakeTest::everyColorGivenToThePageIsRemembered_data()
{
    QTest::addColumn<QString>("way");
    // Packed with red lowest: 0x00030201 is 1, 2, 3, 0x00FFFF00 is aqua and 0x000701A3 is 163, 1,
    // 7. On silver that last one has a contrast of about 4.5 to 1, where pure red has about 2.2.
    QTest::addColumn<Color>("given");
    QTest::addColumn<int>("element"); // in the order of SampleElements; -1: the swatch

    // The mix first is typed, which is not giving a color.
    QTest::newRow("double-click") << "double-click" << Color(0x00030201) << 4;
    QTest::newRow("drop") << "drop" << Color(0x00FFFF00) << 5;
    QTest::newRow("Give Swatch Color To") << "giveBackgroundAction" << Color(0x00030201) << 0;
    // Red on silver: the nearest color that passes AA.
    QTest::newRow("Make Readable") << "readableActiveLinkAction" << Color(0x000701A3) << 4;
    QTest::newRow("Make All Readable") << "readableAllTextsAction" << Color(0x000701A3) << 5;
    QTest::newRow("Make Swatch Readable") << "makeSwatchReadableAction" << Color(0x000701A3) << -1;
}

void ColorIntakeTest::everyColorGivenToThePageIsRemembered()
{
    QFETCH(QString, way);
    QFETCH(Color, given);
    QFETCH(int, element);

    // This way changes the swatch's own color, so the swatch must start as a red that is hard to
    // read on silver. The other ways start from 1, 2, 3, which the double-click and the background
    // action hand on as it is.
    if (way == QLatin1String("makeSwatchReadableAction"))
        mix(255, 0, 0);
    else
        mix(1, 2, 3);
    // Shows that mix() leaves no entry, so the single entry expected at the end can only come from
    // the way under test.
    QCOMPARE(recentTexts(), QStringList{"No colors yet"});

    if (way == QLatin1String("double-click")) {
        QTest::mouseDClick(get<Label>("activeLinkSample"), Qt::LeftButton);
    } else if (way == QLatin1String("drop")) {
        QMimeData data;
        data.setText(QStringLiteral("aqua"));
        QVERIFY(dropOn(get<Label>("hoverLinkSample"), data, Qt::CopyAction));
    } else {
        // For the remaining rows the way is itself the object name of the action to trigger.
        get<QAction>(way.toLatin1().constData())->trigger();
    }

    if (element >= 0)
        QCOMPARE(sampleColor(static_cast<std::size_t>(element)), given);
    else
        QCOMPARE(swatch(), given);
    // Once, though Make All Readable gives it to both reds.
    QCOMPARE(recentTexts(), QStringList{hexText(rgbOf(given))});
    QVERIFY(errors_.isEmpty());
}

void ColorIntakeTest::recentColorsKeepTenDistinctNewestFirst()
{
    RecentColors recent;
    // Twelve reds from 0 to 11 go into ten places. The two oldest, 0 and 1, fall out, which leaves
    // 11 in front and 2 at the back.
    for (std::uint8_t i = 0; i < 12; ++i)
        recent.add({i, 0, 0});
    QCOMPARE(recent.colors().size(), RecentColors::Capacity);
    QCOMPARE(recent.colors().front(), (Rgb{11, 0, 0}));
    QCOMPARE(recent.colors().back(), (Rgb{2, 0, 0}));
    // 5 is still in the list, so adding it again only moves it. Nothing is pushed out and 2 stays
    // last; had it been inserted as new, 2 would have gone.
    recent.add({5, 0, 0});
    QCOMPARE(recent.colors().size(), RecentColors::Capacity);
    QCOMPARE(recent.colors().front(), (Rgb{5, 0, 0}));
    QCOMPARE(std::count(recent.colors().begin(), recent.colors().end(), Rgb{5, 0, 0}), 1);
    QCOMPARE(recent.colors().back(), (Rgb{2, 0, 0}));

    // In the window too.
    for (int i = 0; i < 12; ++i)
        paste(QStringLiteral("rgb(%1 0 0)").arg(i));
    const QStringList texts = recentTexts();
    // Also shows that a full menu holds colors and no further entries, as recentTexts() counts
    // every action in it.
    QCOMPARE(texts.size(), 10);
    QCOMPARE(texts.constFirst(), QStringLiteral("#0B0000"));
    QCOMPARE(texts.constLast(), QStringLiteral("#020000"));
}

void ColorIntakeTest::choosingARecentColorTakesIt()
{
    paste(QStringLiteral("tomato"));
    // Moves the mixer away from tomato, so that the fields and the swatch have to change when the
    // entry is chosen. It adds no entry, so tomato stays the first.
    mix(10, 20, 30);
    get<QAction>("recentColor1Action")->trigger();
    QCOMPARE(fields(), (QStringList{"255", "99", "71"}));
    QCOMPARE(swatch(), Tomato);
    // The message names the color by its hex form and not as "tomato", the text that was pasted.
    QCOMPARE(status(), QStringLiteral("Took #FF6347 again: rgb(255 99 71)"));
    QVERIFY(errors_.isEmpty());
}

QTEST_MAIN(ColorIntakeTest)
#include "ColorIntakeTest.moc"
