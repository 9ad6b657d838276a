// What a user meets in the first minutes: Enter on buttons, a press broken off
// by an error box, the keyboard into the menus, the slider's focus, the status
// bar's font, the box and windows on the screen, and the CSS columns.

#include "MainWindowFixture.h"
#include "ui/AboutBox.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/StatusBar.h"

#include <cmath>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

using namespace velumo;

class KeysAndPlacementTest : public QObject, public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldDoesNothing();
    void heldPressIsBrokenOffByAnErrorBox_data();
    void heldPressIsBrokenOffByAnErrorBox();
    void f10OpensTheFirstMenu();
    void altAloneMovesToTheMenuBarAndKeysReachAbout();
    void menuBarWithTheKeyboardHighlightsItsActiveTitle();
    void keysTheHelpNamesReachViewAndTheSamplePage();
    void focusedSliderShowsItsFocus();
    void statusBarKeepsTheDesktopFont();
    void statusTextShowsWhole_data();
    void statusTextShowsWhole();
    void windowKeepsTheSizeItIsShownAt_data();
    void windowKeepsTheSizeItIsShownAt();
    void errorBoxStandsOverTheWindowAndGivesTheKeyboardBack();
    void placementKeepsTheFrameOnScreen_data();
    void placementKeepsTheFrameOnScreen();
    void windowsStayOnASmallScreen_data();
    void windowsStayOnASmallScreen();
    void windowsLargerThanTheScreenShowTheirTopLeft_data();
    void windowsLargerThanTheScreenShowTheirTopLeft();
    void cssRulesLineUpTheirBraces_data();
    void cssRulesLineUpTheirBraces();

private:
    // Looked up on each call rather than stored, because init() opens a window for every data row
    // and a kept pointer would outlive its window.
    QPlainTextEdit *outputArea() const { return get<QPlainTextEdit>("outputArea"); }
    QRect aboutBoxFrame(MainWindow &window);

    // The desktop's status-bar font, before the program set anything up.
    QFont desktopStatusFont_;
};

void KeysAndPlacementTest::initTestCase()
{
    // Must come before initApplication(): statusBarKeepsTheDesktopFont() needs the value from
    // before any program setup, and afterwards the two could no longer be told apart.
    desktopStatusFont_ = QApplication::font("QStatusBar");
    initApplication();
}

void KeysAndPlacementTest::init()
{
    // A failure here makes Qt Test skip the test body for that row, so the tests can use window_
    // without checking it.
    QVERIFY(openWindow());
}

void KeysAndPlacementTest::cleanup()
{
    closeWindow();
}

// Two keys times three buttons give six rows. A row states both the output area and the clipboard
// afterwards, so a button that also touched the other one would fail.
void KeysAndPlacementTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("area");      // the output area afterwards
    QTest::addColumn<QString>("clipboard"); // afterwards
    // The key is stored as int because QFETCH needs the exact type of the column; the test casts
    // it back to Qt::Key.
    for (const auto &[name, key] : {std::pair{"Return", int(Qt::Key_Return)},
                                    std::pair{"keypad Enter", int(Qt::Key_Enter)}}) {
        QTest::addRow("Generate Code, %s", name) << "generateButton" << key << "#000000"
                                                 << "before";
        QTest::addRow("Copy to clipboard, %s", name) << "copyButton" << key << "typed"
                                                     << "typed";
        QTest::addRow("Clear, %s", name) << "clearButton" << key << ""
                                         << "before";
    }
}

void KeysAndPlacementTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, area);
    QFETCH(QString, clipboard);
    // Both places start with known text that differs from the expected result of the button under
    // test. Copy, for example, must turn "before" into "typed", so a key that does nothing cannot
    // pass.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    outputArea()->setPlainText(QStringLiteral("typed"));
    auto *target = get<QPushButton>(button.toLatin1().constData());
    target->setFocus(Qt::TabFocusReason);
    // A real keypad Enter arrives with the keypad modifier set, so the simulated one carries it
    // too.
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(outputArea()->toPlainText(), area);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    // The key must press the button without any error being recorded on the way.
    QVERIFY(errors_.isEmpty());
}

void KeysAndPlacementTest::enterInAFieldDoesNothing()
{
    outputArea()->setPlainText(QStringLiteral("typed"));
    auto *field = get<QLineEdit>("redField");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("typed"));
    // Enter must not move the focus on either, so the user can go on typing in the same field.
    QCOMPARE(QApplication::focusWidget(), field);
}

// The two push buttons would show a stray click in the output area or the clipboard; the option
// would show it in which radio button is checked.
void KeysAndPlacementTest::heldPressIsBrokenOffByAnErrorBox_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Clear") << "clearButton";
    QTest::newRow("Copy to clipboard") << "copyButton";
    QTest::newRow("BODY option") << "bodyOption";
}

// The mouse is held down on a control when Alt+G shows an error box: the box
// breaks the press off, so the control runs nothing, even when the button
// comes up over it later, and is drawn up again.
void KeysAndPlacementTest::heldPressIsBrokenOffByAnErrorBox()
{
    QFETCH(QString, control);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // An empty green field is what makes Alt+G fail later. Emptying it may already record an
    // error, so the list is cleared next and the count of 1 below belongs to Alt+G alone.
    typeOver("greenField", QString());
    errors_.clear();
    outputArea()->setPlainText(QStringLiteral("hand-typed"));
    auto *button = get<QAbstractButton>(control.toLatin1().constData());
    auto *option = qobject_cast<QRadioButton *>(button);
    // A radio button reacts only inside its style's click rectangle, which the centre of a wide
    // widget can miss, so options get their own point. For the push buttons the cast gives null
    // and the centre serves.
    const QPoint at = option ? optionClickPoint(option) : button->rect().center();

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
    // Proves that the press landed. Without it, a missed click would let all the later "nothing
    // happened" checks pass for no reason.
    QVERIFY(button->isDown());
    QTest::keyClick(window_.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(errors_.size(), 1);
    QVERIFY(!button->isDown());
    // The release comes at the same point as the press, over the control: a button still held down
    // would take this as a completed click and run its action.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(outputArea()->toPlainText(), QStringLiteral("hand-typed"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    // These two matter for the BODY row, where a completed click would have moved the check mark
    // from simpleOption to bodyOption.
    QVERIFY(get<QRadioButton>("simpleOption")->isChecked());
    QVERIFY(!get<QRadioButton>("bodyOption")->isChecked());
    QVERIFY(!button->isDown());
}

void KeysAndPlacementTest::f10OpensTheFirstMenu()
{
    QMenuBar *bar = window_->menuBar();
    // The key goes to whatever widget has the focus, as it would from a real keyboard, not
    // straight to the menu bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    auto *fileMenu = window_->findChild<QMenu *>(QStringLiteral("fileMenu"));
    QTRY_VERIFY(fileMenu->isVisible());
    // Closes the popup again, so that it does not stay open while cleanup() closes the window.
    QTest::keyClick(fileMenu, Qt::Key_Escape);
    QTRY_VERIFY(!fileMenu->isVisible());
}

void KeysAndPlacementTest::altAloneMovesToTheMenuBarAndKeysReachAbout()
{
    QMenuBar *bar = window_->menuBar();
    QWidget *focus = QApplication::focusWidget();
    // The press carries the Alt modifier and the release does not, as on a real keyboard. No other
    // key comes between them, which is what makes this Alt alone and not a shortcut.
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    // The menu bar holds the keyboard, its first menu highlighted and shut.
    QCOMPARE(bar->activeAction(), bar->actions().constFirst());
    auto *helpMenu = window_->findChild<QMenu *>(QStringLiteral("helpMenu"));
    QVERIFY(!helpMenu->isVisible());

    // The path by index is 0, then Right to 1, Left back to 0, and Left once more, which wraps
    // round to the last title.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), bar->actions().at(1));
    // Round from the first menu to the last, Help.
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), helpMenu->menuAction());
    QTest::keyClick(bar, Qt::Key_Down);
    QTRY_VERIFY(helpMenu->isVisible());
    bool aboutShown = false;
    // Queued before Return is sent, because opening the About box holds that key click until the
    // box closes. The timer first gets its turn in the box's own event loop, where it notes the
    // box and rejects it so the test can go on.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        aboutShown = box != nullptr;
        if (box)
            box->reject();
    });
    // Opening the menu with Down has already highlighted its first entry, so one more Down is
    // enough to reach About.
    QCOMPARE(helpMenu->activeAction(), get<QAction>("contentsAction"));
    QTest::keyClick(helpMenu, Qt::Key_Down);
    QCOMPARE(helpMenu->activeAction(), get<QAction>("aboutAction"));
    QTest::keyClick(helpMenu, Qt::Key_Return);
    QTRY_VERIFY(aboutShown);
}

void KeysAndPlacementTest::menuBarWithTheKeyboardHighlightsItsActiveTitle()
{
    QMenuBar *bar = window_->menuBar();
    const QList<QAction *> titles = bar->actions();
    // Cuts one title out of a picture of the whole bar. actionGeometry() counts in logical pixels
    // and the image in device pixels, hence the scaling: at a ratio of 2, a title at (10, 0) sized
    // 40 x 20 is cut from (20, 0) at 80 x 40.
    const auto title = [bar](const QImage &image, QAction *action) {
        const QRect r = bar->actionGeometry(action);
        return image.copy(
            QRect(r.topLeft() * image.devicePixelRatio(), r.size() * image.devicePixelRatio()));
    };
    // The reference for all later comparisons, so it has to be taken while the bar does not have
    // the keyboard.
    const QImage before = bar->grab().toImage();

    QWidget *focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), titles.at(0));
    const QImage afterAlt = bar->grab().toImage();
    QVERIFY(title(afterAlt, titles.at(0)) != title(before, titles.at(0)));
    // The neighbouring title must look untouched, which shows that the highlight covers one title
    // and not the whole bar.
    QCOMPARE(title(afterAlt, titles.at(1)), title(before, titles.at(1)));

    // The highlight follows the arrow keys.
    QTest::keyClick(bar, Qt::Key_Right);
    const QImage afterRight = bar->grab().toImage();
    QCOMPARE(title(afterRight, titles.at(0)), title(before, titles.at(0)));
    QVERIFY(title(afterRight, titles.at(1)) != title(before, titles.at(1)));

    // Esc gives the keyboard back, and the bar is drawn as before.
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!bar->hasFocus());
    // Compares with the widget remembered before Alt, so the focus has to return to the very same
    // place and not just leave the bar.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(bar->grab().toImage(), before);

    // Only the keyboard highlights: the mouse passing over a title does not.
    const QPoint over = bar->actionGeometry(titles.at(1)).center();
    // Sent straight to the bar, so the test does not depend on where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    // Shows that the hover did arrive: the title is active, yet the picture below stays the same.
    // Being active is therefore not enough for the highlight; the bar must also have the keyboard.
    QCOMPARE(bar->activeAction(), titles.at(1));
    QCOMPARE(bar->grab().toImage(), before);
}

// The key sequences the keyboard page and the README give.
void KeysAndPlacementTest::keysTheHelpNamesReachViewAndTheSamplePage()
{
    const auto menu = [this](const char *name) {
        return get<QMenu>(name);
    };
    // F10, Right, Right opens View; S, D chooses Simulate Color Vision, Deuteranopia.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // The next key is sent to the menu that has just opened, so each step waits until that menu is
    // visible.
    QTRY_VERIFY(menu("fileMenu")->isVisible());
    QTest::keyClick(menu("fileMenu"), Qt::Key_Right);
    QTRY_VERIFY(menu("editMenu")->isVisible());
    QTest::keyClick(menu("editMenu"), Qt::Key_Right);
    QTRY_VERIFY(menu("viewMenu")->isVisible());
    QTest::keyClick(menu("viewMenu"), Qt::Key_S);
    QTRY_VERIFY(menu("colorVisionMenu")->isVisible());
    QTest::keyClick(menu("colorVisionMenu"), Qt::Key_D);
    QTRY_VERIFY(!menu("viewMenu")->isVisible());
    QVERIFY(get<QAction>("deuteranopiaAction")->isChecked());

    // F10, Right to Edit, Down five times to Give Swatch Color To, Right to
    // open it, Enter on its first part: the background takes the swatch color.
    typeOver("redField", QStringLiteral("200"));
    QCOMPARE(swatch(), 200);
    // Makes sure the background does not hold 200 beforehand, so the 200 at the end can only come
    // from the menu command.
    QVERIFY(sampleColor(0) != 200);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(menu("fileMenu")->isVisible());
    QTest::keyClick(menu("fileMenu"), Qt::Key_Right);
    QTRY_VERIFY(menu("editMenu")->isVisible());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(menu("editMenu"), Qt::Key_Down);
    QTest::keyClick(menu("editMenu"), Qt::Key_Right);
    QTRY_VERIFY(menu("giveColorMenu")->isVisible());
    QTest::keyClick(menu("giveColorMenu"), Qt::Key_Return);
    QTRY_VERIFY(!menu("editMenu")->isVisible());
    QCOMPARE(sampleColor(0), 200);
}

void KeysAndPlacementTest::focusedSliderShowsItsFocus()
{
    auto *slider = get<ScrollBar>("greenSlider");
    // Puts the focus on another widget first, so that the first picture surely shows the slider
    // without it.
    get<QLineEdit>("redField")->setFocus(Qt::TabFocusReason);
    const QImage unfocused = slider->grab().toImage();
    slider->setFocus(Qt::TabFocusReason);
    QVERIFY(slider->hasFocus());
    const QImage focused = slider->grab().toImage();
    QVERIFY(focused != unfocused);
    // The frame lies inside the thumb; the rest of the bar looks as before.
    const QRect thumb = scrollBarPart(slider, QStyle::SC_ScrollBarSlider);
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!thumb.contains(x, y))
                QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));
        }
    }
}

void KeysAndPlacementTest::statusBarKeepsTheDesktopFont()
{
    auto *status = get<StatusBar>("statusBar");
    QCOMPARE(status->font(), desktopStatusFont_);
    QVERIFY2(desktopStatusFont_ != window_->font(), "the desktop font is the window font here");
    QVERIFY(status->font() != window_->font());

    // The desktop's setting changes while the program runs, to a font taller
    // than the bar: the bar and the client area grow down to hold its line.
    const QFont changed(QStringLiteral("Liberation Serif"), 15);
    QApplication::setFont(changed, "QStatusBar");
    QCOMPARE(status->font().family(), changed.family());
    QCOMPARE(status->font().pointSize(), 15);
    const auto *text = status->findChild<QLabel *>(QStringLiteral("statusText"));
    QVERIFY(text->contentsRect().height() >= QFontMetrics(status->font()).height());
    QCOMPARE(status->y(), 373);
    QCOMPARE(status->geometry().bottom(), window_->centralWidget()->height() - 1);
    QApplication::setFont(desktopStatusFont_, "QStatusBar");
    QCOMPARE(status->font(), desktopStatusFont_);
    // And back to the size it was laid out with.
    QCOMPARE(status->geometry(), QRect(0, 373, 511, 22));
    QCOMPARE(window_->centralWidget()->size(), QSize(511, 395));
}

void KeysAndPlacementTest::statusTextShowsWhole_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("points");
    // Qt's own default size of the desktop font, KDE's and GNOME's.
    for (const double dpi : {96.0, 120.0, 144.0, 192.0}) {
        for (const int points : {9, 10, 11})
            QTest::addRow("%g dpi, %d pt", dpi, points) << dpi << points;
    }
}

// Descenders and all: the text's line fits inside the bar, whatever the
// desktop's font, and nothing above the bar moves for it or is covered.
void KeysAndPlacementTest::statusTextShowsWhole()
{
    QFETCH(double, dpi);
    QFETCH(int, points);
    // The desktop's font as a screen of that resolution draws it.
    QFont desktop = desktopStatusFont_;
    desktop.setPixelSize(static_cast<int>(std::lround(points * dpi / 72)));
    QApplication::setFont(desktop, "QStatusBar");
    const auto restore =
        qScopeGuard([this] { QApplication::setFont(desktopStatusFont_, "QStatusBar"); });
    MainWindow window(dpi);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = window.findChild<StatusBar *>(QStringLiteral("statusBar"));
    QTRY_COMPARE(bar->font().pixelSize(), desktop.pixelSize());
    bar->setSimpleText(SampleStatusTexts[2]);
    auto *text = bar->findChild<QLabel *>(QStringLiteral("statusText"));
    QVERIFY(text);
    const QFontMetrics metrics(text->font());
    QWidget *client = window.centralWidget();
    // What the window shows of the line: a scaled bar may reach a pixel past the client area.
    const QRect line =
        text->contentsRect().translated(text->mapTo(client, QPoint())).intersected(client->rect());
    QVERIFY2(line.height() >= metrics.height(),
             qPrintable(QStringLiteral("%1 < %2").arg(line.height()).arg(metrics.height())));
    QVERIFY(bar->rect().contains(text->geometry()));
    QVERIFY(metrics.horizontalAdvance(text->text()) <= line.width());

    const LayoutScale scale = windowLayout(dpi);
    QCOMPARE(bar->y(), scale.scaled(373));
    QVERIFY(bar->geometry().bottom() >= client->height() - 1);
    auto *output = window.findChild<QPlainTextEdit *>(QStringLiteral("outputArea"));
    QCOMPARE(output->geometry(), scale.scaled(QRect(0, 222, 509, 151)));
    QVERIFY(!bar->geometry().intersects(output->geometry()));
    QTRY_VERIFY(window.rect().contains(client->geometry()));
}

void KeysAndPlacementTest::windowKeepsTheSizeItIsShownAt_data()
{
    QTest::addColumn<int>("madeAtDpi");
    QTest::addColumn<int>("points");
    // The platform may make the desktop's fonts before it knows the screen:
    // a font made for a finer one, and a taller font made for a coarser one.
    QTest::newRow("made at 192 dpi") << 192 << 9;
    QTest::newRow("made at 72 dpi") << 72 << 14;
}

// The bar takes the desktop's font once the window is up; the window has the
// height for its line from the start, and does not jump under the user's eyes.
void KeysAndPlacementTest::windowKeepsTheSizeItIsShownAt()
{
    QFETCH(int, madeAtDpi);
    QFETCH(int, points);
    QImage screen(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(madeAtDpi / 0.0254));
    screen.setDotsPerMeterX(dotsPerMeter);
    screen.setDotsPerMeterY(dotsPerMeter);
    QFont desktop = desktopStatusFont_;
    desktop.setPointSize(points);
    QApplication::setFont(QFont(desktop, &screen), "QStatusBar");
    const auto restore =
        qScopeGuard([this] { QApplication::setFont(desktopStatusFont_, "QStatusBar"); });
    MainWindow window(120.0);
    window.show();
    // The client area: the window follows it at its next layout.
    QWidget *client = window.centralWidget();
    const QSize shown = client->size();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *bar = window.findChild<StatusBar *>(QStringLiteral("statusBar"));
    QTRY_COMPARE(bar->font().pointSize(), points);
    QCOMPARE(client->size(), shown);
    const auto *text = bar->findChild<QLabel *>(QStringLiteral("statusText"));
    QVERIFY(text->contentsRect().height() >= QFontMetrics(text->font()).height());
}

// Without a window manager to activate windows, nothing is active when the
// field fails; the box still belongs to the main window, and closing it gives
// the main window the keyboard.
void KeysAndPlacementTest::errorBoxStandsOverTheWindowAndGivesTheKeyboardBack()
{
    // With an empty reporter the failing field has to bring up a real QMessageBox, which the timer
    // below looks for.
    setErrorReporter({});
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
    QWidget *owner = nullptr;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Inside the lambda a failed QVERIFY leaves only the lambda. It still marks the test as
        // failed, and owner stays null.
        QVERIFY(box);
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // "x" is no number, so the field fails at once. The call returns after the timer has pressed
    // OK, which is why owner can be compared right away while the activation is waited for.
    get<QLineEdit>("blueField")->setText(QStringLiteral("x"));
    QCOMPARE(owner, window_.get());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
}

// The rules by example: a frame that runs over is pushed back just far enough, so a height of 440
// on a 540 screen gives y = 540 - 440 = 100. One that starts before the available area moves to
// its edge, as y 10 becomes 32 under a panel. If it cannot fit in a direction, the left or top
// edge wins.
void KeysAndPlacementTest::placementKeepsTheFrameOnScreen_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect laptop(0, 0, 960, 540); // 1920 x 1080 at 200 %
    QTest::newRow("fits") << QPoint(207, 181) << QSize(511, 440) << QRect(0, 0, 1920, 1080)
                          << QPoint(207, 181);
    QTest::newRow("too low") << QPoint(207, 181) << QSize(511, 440) << laptop << QPoint(207, 100);
    QTest::newRow("too far right")
        << QPoint(800, 10) << QSize(300, 200) << laptop << QPoint(660, 10);
    QTest::newRow("panel on top") << QPoint(207, 10) << QSize(300, 200) << QRect(0, 32, 960, 508)
                                  << QPoint(207, 32);
    QTest::newRow("larger than the screen")
        << QPoint(207, 181) << QSize(1000, 600) << laptop << QPoint(0, 0);
    // The directions are settled separately: 207 + 300 fits into 960, so x stays, while 700
    // exceeds 540 and y goes to the top.
    QTest::newRow("taller than the screen")
        << QPoint(207, 181) << QSize(300, 700) << laptop << QPoint(207, 0);
    QTest::newRow("larger than the area below a panel")
        << QPoint(207, 181) << QSize(1000, 600) << QRect(0, 32, 960, 508) << QPoint(0, 32);
}

void KeysAndPlacementTest::placementKeepsTheFrameOnScreen()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(keptOnScreen(wanted, frame, available), placed);
}

// Where the window's About box lay while it was open; empty if it never opened.
QRect KeysAndPlacementTest::aboutBoxFrame(MainWindow &window)
{
    QRect box;
    // The rectangle has to be read while the box is open, and showModal() does not come back
    // before it closes. The timer is therefore queued first and both measures and rejects the box.
    QTimer::singleShot(0, this, [&] {
        if (auto *about = qobject_cast<AboutBox *>(QApplication::activeModalWidget())) {
            box = about->frameGeometry();
            about->reject();
        }
    });
    window.aboutBox().showModal();
    return box;
}

void KeysAndPlacementTest::windowsStayOnASmallScreen_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("120 dpi") << 120.0;
    QTest::newRow("144 dpi") << 144.0;
    QTest::newRow("160 dpi") << 160.0;
}

// The offscreen screen is 800 x 600: at a high resolution the windows'
// designed places would put their lower right parts off it.
void KeysAndPlacementTest::windowsStayOnASmallScreen()
{
    QFETCH(double, dpi);
    // The fixture's window serves here just to name the screen; the window under test is built
    // with the row's dpi.
    const QRect available = window_->screen()->availableGeometry();
    MainWindow window(dpi);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // frameGeometry() includes the title bar and borders, so the whole window with its frame has
    // to fit, not just its contents.
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
    const QRect box = aboutBoxFrame(window);
    // An empty rectangle means the About box was not found, which should fail as such and not as a
    // wrong position.
    QVERIFY(!box.isEmpty());
    QVERIFY(available.contains(box));
}

void KeysAndPlacementTest::windowsLargerThanTheScreenShowTheirTopLeft_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("240 dpi") << 240.0;
    QTest::newRow("360 dpi") << 360.0;
}

// Larger than the offscreen screen, the fixed windows cannot lie on it whole:
// their top-left corner and the main window's menu bar do.
void KeysAndPlacementTest::windowsLargerThanTheScreenShowTheirTopLeft()
{
    QFETCH(double, dpi);
    const QRect available = window_->screen()->availableGeometry();
    MainWindow window(dpi);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checks the premise of the test: the window must really exceed the screen in at least one
    // direction, or the corner check would say little.
    QVERIFY(window.frameGeometry().width() > available.width() ||
            window.frameGeometry().height() > available.height());
    QCOMPARE(window.frameGeometry().topLeft(), available.topLeft());
    const QMenuBar *menuBar = window.menuBar();
    const QRect bar(menuBar->mapToGlobal(QPoint(0, 0)), menuBar->size());
    QVERIFY(available.contains(bar.topLeft()));
    // actionGeometry() is relative to the bar, so it is moved by the bar's global corner before
    // being compared with the screen. The last title lies farthest along the bar and must still be
    // wholly reachable.
    QVERIFY(available.contains(
        menuBar->actionGeometry(menuBar->actions().constLast()).translated(bar.topLeft())));
    const QRect box = aboutBoxFrame(window);
    QVERIFY(!box.isEmpty());
    // Only the corner is asked for here, since the box itself may be larger than the screen at
    // these resolutions.
    QVERIFY(available.contains(box.topLeft()));
}

void KeysAndPlacementTest::cssRulesLineUpTheirBraces_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("96 dpi") << 96.0;
    QTest::newRow("120 dpi") << 120.0;
}

void KeysAndPlacementTest::cssRulesLineUpTheirBraces()
{
    QFETCH(double, dpi);
    MainWindow window(dpi);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *css = window.findChild<QRadioButton *>(QStringLiteral("cssOption"));
    // Clicks the option and the button as a user would, so the text measured below comes through
    // the normal path of the window.
    QTest::mouseClick(css, Qt::LeftButton, Qt::NoModifier, optionClickPoint(css));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("generateButton")),
                      Qt::LeftButton);
    auto *area = window.findChild<QPlainTextEdit *>(QStringLiteral("outputArea"));
    QTextDocument *document = area->document();
    QCOMPARE(document->blockCount(), 6); // five rules and the empty last line
    // -1 means no brace has been measured yet. The first rule sets the column and the later ones
    // have to match it.
    int column = -1;
    for (QTextBlock block = document->begin(); block.isValid() && !block.text().isEmpty();
         block = block.next()) {
        // A wrapped rule could put its brace on a second visual line, where its x position would
        // say nothing about the columns.
        QCOMPARE(block.layout()->lineCount(), 1);
        QTextCursor brace(block);
        brace.setPosition(block.position() + int(block.text().indexOf(QLatin1Char('{'))));
        // Measured in pixels and not in characters: equal character counts would not prove that
        // the braces line up on the screen if the letters differ in width.
        const int x = area->cursorRect(brace).x();
        if (column < 0)
            column = x;
        QVERIFY2(x == column, qPrintable(block.text()));
    }
}

QTEST_MAIN(KeysAndPlacementTest)
#include "KeysAndPlacementTest.moc"
