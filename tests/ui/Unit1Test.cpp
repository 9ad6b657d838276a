// The main window's layout and its colour mixer, driven through real input.

#include "ui/Unit1.h"

#include "MainWindowFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Application.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/services/Fonts.h"
#include "ui/services/Scaling.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace velumo;

// Each test works on a newly opened form, so the sliders start at 0 and the swatch black.
// ScrollBar1 and RedCh belong to red, ScrollBar2 and GreenCh to green, ScrollBar3 and BlueCh to
// blue.
class Unit1Test : public QObject, private TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsFixedAndTitled();
    void controlsFollowTheTable();
    void keyRowsAtTheirDesignedPlaces();
    void layoutScalesOnceAtOtherResolutions();
    void startsWithFocusOnTheFirstOption();
    void tabVisitsTheControlsInOrder();
    void menuHasItsItemsAndShortcuts();
    void deferredStyleIconsStillDraw();
    void altXEndsTheProgram();

    void draggingASliderUpdatesFieldAndSwatch();
    void sliderKeysAreClassic();
    void typingInAFieldMovesTheSlider_data();
    void typingInAFieldMovesTheSlider();
    void failingFieldKeepsTheSwatch();
    void errorsNameBlueBeforeGreenBeforeRed();
    void nestedRunReportsTheSameErrorTwice();
    void unmovedSliderReportsTheErrorOnce();
    void errorDuringADragBreaksItOff();
    void errorBoxShowsTitleIconAndPeriod();
    void errorTextEndsInAPeriodAfterHighCharacters_data();
    void errorTextEndsInAPeriodAfterHighCharacters();
};

void Unit1Test::initTestCase()
{
    InitApplication();
}

void Unit1Test::init()
{
    QVERIFY(OpenForm());
}

void Unit1Test::cleanup()
{
    CloseForm();
}

void Unit1Test::windowIsFixedAndTitled()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Velumo 1.0"));
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->centralWidget()->size(), QSize(511, 395));
    // The program icon, from the application: 32 x 32, as the resource holds it.
    const QImage icon = form_->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // Both images are brought to one format, so the comparison is about pixels and not about how
    // each one is stored.
    QCOMPARE(
        icon.convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/velumo/velumo-32.png")).convertToFormat(QImage::Format_ARGB32));
}

// Checks the built form against the table row by row. A mistake in the table itself passes here,
// which is why keyRowsAtTheirDesignedPlaces() repeats some values as literals.
void Unit1Test::controlsFollowTheTable()
{
    for (const TControlRow &row : TForm1::ControlTable()) {
        const QString name = QLatin1String(row.name);
        auto *control = form_->findChild<QWidget *>(name);
        QVERIFY2(control, row.name);
        // A row without a parent name sits directly on the central widget. Positions are relative
        // to the parent, so a wrong parent would make the position check meaningless.
        const QString parent =
            row.parent ? QLatin1String(row.parent) : form_->centralWidget()->objectName();
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->pos(), QPoint(row.left, row.top));
        // For these rows the table's width and height are not compared, because the size follows
        // from the caption and the font.
        if (row.flags & cfAutoSize) {
            // The box just holds the caption in the stand-in font.
            const QSize text = QFontMetrics(control->font()).size(0, QString::fromUtf8(row.text));
            QCOMPARE(control->size(), text);
        } else {
            QCOMPARE(control->size(), QSize(row.width, row.height));
        }
        // Rows that name no font are not checked for one.
        if (row.font.family) {
            QCOMPARE(control->font().family(), StandInFamily(row.font.family));
            QCOMPARE(control->font().pixelSize(), row.font.pixelSize);
            QCOMPARE(control->font().underline(), row.font.underline);
        }
        QCOMPARE(control->isEnabled(), !(row.flags & cfDisabled));
    }
}

void Unit1Test::keyRowsAtTheirDesignedPlaces()
{
    // Spot checks against the design, independent of the table's own data.
    QCOMPARE(Get<QLineEdit>("RedCh")->geometry(), QRect(198, 6, 45, 26));
    QCOMPARE(Get<QLineEdit>("RedCh")->maxLength(), 3);
    QCOMPARE(Get<QLineEdit>("BlueCh")->parentWidget()->objectName(), QStringLiteral("Panel3"));
    QCOMPARE(Get<QTextEdit>("ResText")->geometry(), QRect(0, 222, 509, 151));
    QCOMPARE(Get<QTextEdit>("ResText")->font().family(), QStringLiteral("Liberation Mono"));
    // The rows meet without a gap: the output area ends at 222 + 151 = 373, where the status bar
    // begins, and 373 + 22 = 395 is the full client height.
    QCOMPARE(Get<StatusBar>("StatusBar1")->geometry(), QRect(0, 373, 511, 22));
    QVERIFY(!Get<StatusBar>("StatusBar1")->isSizeGripEnabled());
    QCOMPARE(Get<QPushButton>("btnGenerate")->text(), QStringLiteral("&Generate Code"));
    // The ampersand marks the mnemonic letter, here the B inside the brackets, and is part of
    // text().
    QCOMPARE(Get<QRadioButton>("optBodyGen")->text(), QStringLiteral("Code for <&BODY> tag"));
    QVERIFY(Get<QRadioButton>("optSimpleGen")->isChecked());
    QVERIFY(!Get<QComboBox>("CSSMode")->isEnabled());
    QCOMPARE(Get<QComboBox>("CSSMode")->currentIndex(), 0);
    QCOMPARE(Get<QComboBox>("CSSMode")->count(), 5);
    QCOMPARE(Get<QComboBox>("CSSMode")->itemText(4), QStringLiteral("color: "));
    QCOMPARE(Swatch(), 0);
    QCOMPARE(Get<Panel>("Panel1")->Color(), std::optional<TColor>(0x00C0C0C0));
    const struct {
        const char *name;
        TColor color;
        bool underline;
    } labels[] = {{"Label1", 0x000000, false},
                  {"Label2", 0xFF0000, true},
                  {"Label3", 0x800080, true},
                  {"Label4", 0x0000FF, true},
                  {"Label5", 0x0000FF, true}};
    for (const auto &l : labels) {
        QCOMPARE(Get<Label>(l.name)->FontColor(), l.color);
        QCOMPARE(Get<Label>(l.name)->font().underline(), l.underline);
        // The underline flag doubles as the expected transparency: Label1 is neither underlined
        // nor transparent, the four link labels are both.
        QCOMPARE(Get<Label>(l.name)->Transparent(), l.underline);
    }
    auto *bar = Get<QScrollBar>("ScrollBar2");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 255);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), 5);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
}

// Scaling twice would show at once: with a factor of 1.6 a width of 45 becomes 72, but 115 if it
// is applied again.
void Unit1Test::layoutScalesOnceAtOtherResolutions()
{
    for (const double dpi : {96.0, 144.0, 192.0}) {
        // The factor by its definition: the window font's height at dpi over
        // its height at 120 dpi.
        const QFont design = MakeFont("MS Sans Serif", 13);
        // 13 pixels at 120 dpi become 10 at 96 dpi (10.4), 16 at 144 dpi (15.6) and 21 at 192 dpi
        // (20.8).
        const QFont scaled =
            MakeFont("MS Sans Serif", static_cast<int>(std::lround(13 * dpi / 120)));
        // Font heights are whole pixels, so this factor can differ from dpi / 120. The cast keeps
        // the division from being done in integers.
        const double factor = double(QFontMetrics(scaled).height()) / QFontMetrics(design).height();
        // Position and size are each rounded from the design value on their own, so rounding
        // errors do not add up.
        auto px = [factor](int v) {
            return static_cast<int>(std::lround(v * factor));
        };

        TForm1 form(dpi);
        QCOMPARE(form.centralWidget()->size(), QSize(px(511), px(395)));
        auto *red = form.findChild<QLineEdit *>(QStringLiteral("RedCh"));
        QCOMPARE(red->geometry(), QRect(px(198), px(6), px(45), px(26)));
        // A control's font is scaled by the height factor, the form's own font below by dpi / 120.
        // The two results need not be equal.
        QCOMPARE(red->font().pixelSize(), px(13));
        auto *panel = form.findChild<QWidget *>(QStringLiteral("Panel2"));
        QCOMPARE(panel->geometry(), QRect(px(258), px(4), px(251), px(109)));
        QCOMPARE(form.font().pixelSize(), static_cast<int>(std::lround(13 * dpi / 120)));
    }
}

void Unit1Test::startsWithFocusOnTheFirstOption()
{
    // focusWidget() is null while no window of the program is active, so this also needs the form
    // to be the active window.
    QCOMPARE(QApplication::focusWidget(), Get<QWidget>("optSimpleGen"));
}

void Unit1Test::tabVisitsTheControlsInOrder()
{
    auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // Returns the starting control and the stop after each Tab, so a count of 7 gives eight names.
    // Each key goes to whatever has the focus at that moment.
    auto tabFrom = [&](const char *start, int count) {
        Get<QWidget>(start)->setFocus(Qt::TabFocusReason);
        QStringList visited{focusName()};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        return visited.join(QLatin1Char(' '));
    };
    // CSSMode is disabled at this point and is skipped. Once it is enabled below, it comes between
    // optSimpleGen and RedCh.
    QCOMPARE(tabFrom("optSimpleGen", 7),
             QStringLiteral("optSimpleGen RedCh GreenCh BlueCh ScrollBar1 ScrollBar2 ScrollBar3 "
                            "ResText"));
    // Tab types a tab in the output area, so its neighbours are reached from the buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("ResText"));
    QCOMPARE(Get<QTextEdit>("ResText")->toPlainText(), QStringLiteral("\t"));
    // The last Tab wraps round from Button2 to the first option, which closes the circle.
    QCOMPARE(tabFrom("btnGenerate", 3), QStringLiteral("btnGenerate Button1 Button2 optSimpleGen"));
    Get<QComboBox>("CSSMode")->setEnabled(true);
    QCOMPARE(tabFrom("optSimpleGen", 2), QStringLiteral("optSimpleGen CSSMode RedCh"));
    // Entering a field with Tab selects its text, so typing replaces it.
    QVERIFY(Get<QLineEdit>("RedCh")->hasSelectedText());
}

void Unit1Test::menuHasItsItemsAndShortcuts()
{
    const QList<QAction *> menus = form_->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    // The captions have no ampersand, so the menus have no mnemonic letters.
    QCOMPARE(menus[0]->text(), QStringLiteral("File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Help"));
    QCOMPARE(Get<QAction>("Exit1")->text(), QStringLiteral("Exit"));
    QCOMPARE(Get<QAction>("Exit1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QCOMPARE(Get<QAction>("Contents1")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(Get<QAction>("About2")->text(), QStringLiteral("About..."));
    QVERIFY(Get<QAction>("About2")->shortcut().isEmpty());
}

void Unit1Test::deferredStyleIconsStillDraw()
{
    // The menu bar's overflow arrow is read only when drawn, and then it is the style's own.
    for (const auto pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = form_->menuBar()->style()->standardIcon(pixmap);
        QVERIFY(!icon.isNull());
        // Asking for a pixmap makes the icon draw itself. A non-null icon alone would not show
        // that the drawing works.
        QVERIFY(!icon.pixmap(16, 16).isNull());
        QVERIFY(icon.actualSize(QSize(16, 16)).isValid());
    }
}

void Unit1Test::altXEndsTheProgram()
{
    // With text in the output area, this also shows that leaving asks no question that would keep
    // the window open.
    Get<QTextEdit>("ResText")->setPlainText(QStringLiteral("unsaved code"));
    QTest::keyClick(form_.get(), Qt::Key_X, Qt::AltModifier);
    QVERIFY(!form_->isVisible());
    QVERIFY(errors_.isEmpty());
}

void Unit1Test::draggingASliderUpdatesFieldAndSwatch()
{
    auto *bar = Get<QScrollBar>("ScrollBar2");
    // The slider is at 0, so the press lands on the thumb at its leftmost place and starts a drag,
    // not a page step.
    const QPoint start = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    int lastValue = 0;
    for (int dx = 4; dx <= 120; dx += 4) {
        QTest::mouseMove(bar, start + QPoint(dx, 0));
        // While the thumb moves the field and the swatch follow it step by step.
        QCOMPARE(Get<QLineEdit>("GreenCh")->text(), QString::number(bar->value()));
        // Green is the second byte and the other channels are 0, so a value of 37 gives 0x2500.
        QCOMPARE(Swatch(), bar->value() << 8);
        QVERIFY(bar->value() >= lastValue);
        lastValue = bar->value();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(120, 0));
    QVERIFY(lastValue > 0);

    // To exactly 128 with the keyboard: the swatch is pure green 128.
    bar->setFocus();
    // Where the drag ended depends on the thumb's size, so Home gives a known start. Then 25 pages
    // of 5 make 125, and three single steps make 128.
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(bar, Qt::Key_PageDown);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(Get<QLineEdit>("GreenCh")->text(), QStringLiteral("128"));
    QCOMPARE(Swatch(), 0x00008000);
    QVERIFY(errors_.isEmpty());
}

// The steps build on each other, so their order matters: Up and Left go down by 1, Down and Right
// go up by 1, and a page is 5. From 254, PageUp gives 249.
void Unit1Test::sliderKeysAreClassic()
{
    auto *bar = Get<QScrollBar>("ScrollBar1");
    bar->setFocus();
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_End, 255},   {Qt::Key_Left, 254},   {Qt::Key_Up, 253},
                 {Qt::Key_Right, 254}, {Qt::Key_PageUp, 249}, {Qt::Key_Home, 0},
                 {Qt::Key_Down, 1},    {Qt::Key_PageDown, 6}, {Qt::Key_Left, 5}};
    for (const auto &step : steps) {
        QTest::keyClick(bar, step.key);
        QCOMPARE(bar->value(), step.expected);
        QCOMPARE(Get<QLineEdit>("RedCh")->text(), QString::number(step.expected));
    }
    // Red is the lowest byte, so the last slider value appears in the swatch without a shift.
    QCOMPARE(Swatch(), 5);
}

// The field is rewritten when the slider moves or the number is out of range; otherwise the typed
// form stays. So $FF becomes 255 when the slider comes from 10, but stays $FF when it is already
// at 255.
void Unit1Test::typingInAFieldMovesTheSlider_data()
{
    QTest::addColumn<int>("sliderBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("swatchRed");

    QTest::newRow("decimal") << 0 << "30" << 30 << "30" << 30;
    QTest::newRow("hex prefix $ rewritten as decimal") << 10 << "$FF" << 255 << "255" << 255;
    QTest::newRow("0x form") << 0 << "0xA" << 10 << "10" << 10;
    QTest::newRow("$FF with the slider already at 255 stays")
        << 255 << "$FF" << 255 << "$FF" << 255;
    // Text without a number counts as 0. Here that moves the slider, which rewrites the field to
    // 0, so no error is reported. With the slider already at 0 such text stays and fails, as
    // failingFieldKeepsTheSwatch() shows.
    QTest::newRow("lone $ with the slider not at 0") << 40 << "$" << 0 << "0" << 0;
    QTest::newRow("letter with the slider not at 0") << 40 << "q" << 0 << "0" << 0;
    QTest::newRow("deleted with the slider not at 0") << 40 << "" << 0 << "0" << 0;
    QTest::newRow("leading space, slider moves: rewritten") << 0 << " 7" << 7 << "7" << 7;
    QTest::newRow("leading space, slider stays: kept") << 7 << " 7" << 7 << " 7" << 7;
    QTest::newRow("above 255 clamps") << 0 << "300" << 255 << "255" << 255;
    QTest::newRow("above 255 at the limit is rewritten") << 255 << "955" << 255 << "255" << 255;
    QTest::newRow("negative at 0 is rewritten") << 0 << "-5" << 0 << "0" << 0;
    QTest::newRow("negative moves to 0") << 9 << "-5" << 0 << "0" << 0;
    // The field holds three characters, so 1234 arrives as 123 and is never treated as a number
    // above 255.
    QTest::newRow("fourth character is cut off") << 0 << "1234" << 123 << "123" << 123;
    QTest::newRow("digits before a letter") << 0 << "12a" << 12 << "12" << 12;
}

void Unit1Test::typingInAFieldMovesTheSlider()
{
    QFETCH(int, sliderBefore);
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, field);
    QFETCH(int, swatchRed);

    Get<QScrollBar>("ScrollBar1")->setValue(sliderBefore);
    // For rows that start at 0 the slider does not move, so this confirms that the field already
    // reads 0.
    QCOMPARE(Get<QLineEdit>("RedCh")->text(), QString::number(sliderBefore));
    errors_.clear();
    PasteOver("RedCh", typed);
    QCOMPARE(Get<QScrollBar>("ScrollBar1")->value(), slider);
    QCOMPARE(Get<QLineEdit>("RedCh")->text(), field);
    // Green and blue are 0 in all rows, so the whole swatch value equals the red channel.
    QCOMPARE(Swatch(), swatchRed);
    QCOMPARE(errors_, QStringList());
}

// The blue slider has to be at 0 for these cases. Anywhere else, bad text would move it to 0 and
// the field would be rewritten before it could fail.
void Unit1Test::failingFieldKeepsTheSwatch()
{
    Get<QScrollBar>("ScrollBar3")->setValue(200);
    QCOMPARE(Swatch(), 200 << 16);
    Get<QScrollBar>("ScrollBar3")->setValue(0);
    QCOMPARE(Swatch(), 0);
    // Gives the swatch a colour other than black, 0x0700, so that keeping it can be told from
    // resetting it to 0.
    Get<QScrollBar>("ScrollBar2")->setValue(7);
    const TColor before = Swatch();

    // Deleting the text of a field whose slider is at 0: the field stays empty.
    TypeOver("BlueCh", QString());
    QCOMPARE(Get<QLineEdit>("BlueCh")->text(), QString());
    QCOMPARE(errors_, QStringList{QStringLiteral("'' is not a valid integer value.")});
    QCOMPARE(Swatch(), before);

    // A lone letter with the slider at 0 is named in the error.
    errors_.clear();
    TypeOver("BlueCh", QStringLiteral("k"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'k' is not a valid integer value.")});
    QCOMPARE(Get<QScrollBar>("ScrollBar3")->value(), 0);
    QCOMPARE(Swatch(), before);

    // A non-ASCII text is quoted intact.
    errors_.clear();
    TypeOver("BlueCh", QStringLiteral("é"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'é' is not a valid integer value.")});

    // So is a pasted text holding a NUL character.
    errors_.clear();
    // The length is given because a string built from the pointer alone would end at the NUL.
    // Three characters also just fit the field.
    const QString withNul(QStringLiteral("a\0b").data(), 3);
    PasteOver("BlueCh", withNul);
    QCOMPARE(Get<QLineEdit>("BlueCh")->text(), withNul);
    QCOMPARE(errors_, QStringList{QLatin1Char('\'') + withNul +
                                  QStringLiteral("' is not a valid integer value.")});
}

// A run stops at the first field it cannot read, so two bad fields give one error. Each one mended
// uncovers the next in the order blue, green, red.
void Unit1Test::errorsNameBlueBeforeGreenBeforeRed()
{
    TypeOver("GreenCh", QStringLiteral("g"));
    TypeOver("BlueCh", QStringLiteral("b"));
    // Preparing the bad fields has already reported errors, which are not part of the check.
    errors_.clear();
    TypeOver("RedCh", QStringLiteral("5"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'b' is not a valid integer value.")});
    errors_.clear();
    TypeOver("BlueCh", QStringLiteral("0"));
    QCOMPARE(errors_, QStringList{QStringLiteral("'g' is not a valid integer value.")});
    errors_.clear();
    TypeOver("GreenCh", QStringLiteral("0"));
    QCOMPARE(errors_, QStringList());
    // The 5 typed into RedCh earlier reaches the swatch only now, once all three fields can be
    // read.
    QCOMPARE(Swatch(), 5);
}

// Adding a 0 to 30 makes 300, which is clamped to 255. The slider moves and the field is
// rewritten, so the fields are read twice, and each time the empty GreenCh fails.
void Unit1Test::nestedRunReportsTheSameErrorTwice()
{
    TypeOver("RedCh", QStringLiteral("30"));
    TypeOver("GreenCh", QString());
    errors_.clear();
    const TColor before = Swatch();

    auto *red = Get<QLineEdit>("RedCh");
    red->setFocus();
    // Puts the cursor behind the text without selecting anything, so the key is added to 30 and
    // does not replace it.
    red->end(false);
    QTest::keyClick(red, Qt::Key_0);
    QCOMPARE(Get<QScrollBar>("ScrollBar1")->value(), 255);
    QCOMPARE(red->text(), QStringLiteral("255"));
    const QString empty = QStringLiteral("'' is not a valid integer value.");
    QCOMPARE(errors_, (QStringList{empty, empty}));
    QCOMPARE(Swatch(), before);
}

// The slider does move, from 0 to 5, but the field already reads 5 and its text does not change
// again. That leaves one run and one error, unlike the 300 case above.
void Unit1Test::unmovedSliderReportsTheErrorOnce()
{
    TypeOver("GreenCh", QString());
    errors_.clear();
    TypeOver("RedCh", QStringLiteral("5"));
    QCOMPARE(Get<QScrollBar>("ScrollBar1")->value(), 5);
    QCOMPARE(Get<QLineEdit>("RedCh")->text(), QStringLiteral("5"));
    QCOMPARE(errors_.size(), 1);
}

void Unit1Test::errorDuringADragBreaksItOff()
{
    // With GreenCh empty, the first slider step of the drag already runs into an error.
    TypeOver("GreenCh", QString());
    errors_.clear();
    auto *bar = Get<QScrollBar>("ScrollBar1");
    const QPoint start = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(30, 0));
    // The slider keeps the value it had reached when the error came; only the drag ends.
    QVERIFY(bar->value() > 0);
    QVERIFY(!errors_.isEmpty());
    QVERIFY(!bar->isSliderDown());
    // The error box ended the drag: moving on no longer moves the slider.
    const int broken = bar->value();
    QTest::mouseMove(bar, start + QPoint(80, 0));
    QCOMPARE(bar->value(), broken);
    // Pairs with the press above, so no mouse button stays down after the test.
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(80, 0));
}

void Unit1Test::errorBoxShowsTitleIconAndPeriod()
{
    // With an empty reporter the real message box comes up, where the other tests read the errors
    // from errors_.
    SetErrorReporter({});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Has to be set before the bad input. The box runs its own event loop and TypeOver() returns
    // only after it is closed, so the timer fires inside that loop. For the same reason the
    // captured locals are still alive.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        // Closes the box and lets the waiting input go on. The properties are read first, while
        // the box is still open.
        box->button(QMessageBox::Ok)->click();
    });
    TypeOver("BlueCh", QString());
    QCOMPARE(title, QStringLiteral("Velumo 1.0"));
    QCOMPARE(text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

// A period is added when the last character is above the period in character order. The hyphen
// (0x2D) and the exclamation mark (0x21) are below 0x2E and get none; the slash (0x2F) is above
// and does. Empty text stays empty.
void Unit1Test::errorTextEndsInAPeriodAfterHighCharacters_data()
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
    // The last character here is a plain n, so this row is about the ü passing through unharmed.
    QTest::newRow("non-ASCII") << "grün"
                               << "grün.";
    QTest::newRow("empty") << ""
                           << "";
}

void Unit1Test::errorTextEndsInAPeriodAfterHighCharacters()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

// Defines main(), so this test is a program of its own. The moc file is included below because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
