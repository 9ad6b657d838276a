// The About box: its layout, how it opens from the main window and how it closes.

#include "ui/Unit2.h"

#include "ui/controls/Bevel.h"
#include "ui/controls/Label.h"
#include "ui/services/Application.h"
#include "ui/services/Fonts.h"
#include "ui/services/HelpViewer.h"
#include "ui/services/Scaling.h"
#include "ui/Unit1.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace velumo;

namespace
{

// The directory comes from a macro set by the build, so the path points into the source tree and
// does not depend on where the test is run from.
const QString HelpFile = QStringLiteral(VELUMO_HELP_SOURCE_DIR "/Help.hlp");

// Runs check inside the modal loop that start opens, once the box is up; check must close it.
// Returns what start returned, or -1 when the box never came up.
int WhileModal(TForm2 *box, const std::function<int()> &start, const std::function<void()> &check)
{
    // Tells a real run from a failed one. A start function that triggers a menu action returns 0
    // whatever happens, so only this flag can turn a box that never came up into -1.
    bool ran = false;
    // Queued before start is called, because start does not return until the box closes. The zero
    // timer fires from the event loop that start enters, and the lambda can use the locals by
    // reference while this function is still waiting in that loop.
    QTimer::singleShot(0, box, [&] {
        // Polls for up to two seconds. If the box has not become the active modal widget by then,
        // ending it with -1 lets start return instead of blocking the run.
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == box; }, 2000)) {
            box->done(-1);
            return;
        }
        // The window manager's part: the box that opens becomes the active window.
        QApplication::setActiveWindow(box);
        // Key checks depend on QApplication::focusWidget(), which is only meaningful once the box
        // is the active window, so check is not run before that.
        if (!QTest::qWaitForWindowActive(box)) {
            box->done(-1);
            return;
        }
        ran = true;
        check();
        if (box->isVisible()) {
            // The check left it open: close it so the test goes on and fails instead of hanging.
            QWARN("the box was still open after the check");
            box->done(-1);
        }
    });
    const int result = start();
    return ran ? result : -1;
}

// Counts the TForm2 windows that exist, not those on screen: topLevelWidgets() lists hidden
// windows too. That is what lets the tests tell a reused box from a second one.
int AboutBoxes()
{
    int boxes = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        boxes += qobject_cast<TForm2 *>(window) != nullptr;
    return boxes;
}

} // namespace

// Each test gets a new main window and its About box from init(), and cleanup() destroys them.
// Tests that need the box open go through WhileModal; the others read the hidden box directly or
// build a box of their own.
class Unit2Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tableFollowsTheDesign_data();
    void tableFollowsTheDesign();
    void boxIsBuiltFromTheTable();
    void boxIsFixedWithOnlyACloseBox();
    void fontsAndTexts();
    void iconDrawnFromTopLeftAtItsOwnSize();
    void onlyOkTakesTheFocus();
    void layoutScalesAndKeepsTextsWhole_data();
    void layoutScalesAndKeepsTextsWhole();

    void closing_data();
    void closing();
    void escapeDoesNotClose();
    void okHasTheFocusEveryTime();
    void aboutItemBlocksTheMainWindowWhileOpen();
    void sameWindowBothTimes();
    void builtOnFirstUse();

private:
    // Finds a control by object name and type. A miss ends the whole run through qFatal, since
    // QVERIFY cannot return from a function with a result and callers use the pointer unchecked.
    template <class T> T *Get(const char *name) const
    {
        auto *control = box_->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QAction *AboutItem() const { return form1_->findChild<QAction *>(QStringLiteral("About2")); }

    std::unique_ptr<TForm1> form1_;
    // Borrowed from form1_ through AboutBox(), and valid only between init() and cleanup().
    TForm2 *box_ = nullptr;
};

// Runs once, before init() builds the first window. The C locale keeps results independent of the
// machine's language settings.
void Unit2Test::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    Application::SetTitle(QStringLiteral("Velumo 1.0"));
    Application::InstallWindowIcon();
}

void Unit2Test::init()
{
    Application::SetHelpFile(HelpFile);
    // The geometry tests expect a box built at 120 to have the table's numbers unchanged, so
    // another value here would break them.
    form1_ = std::make_unique<TForm1>(120.0);
    // Asking for the box builds it, still hidden. Every test therefore starts with one TForm2 in
    // existence, which the counts in sameWindowBothTimes and builtOnFirstUse take into account.
    box_ = &form1_->AboutBox();
    // Showing the form also creates its native window, which aboutItemBlocksTheMainWindowWhileOpen
    // needs from windowHandle().
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void Unit2Test::cleanup()
{
    // Cleared before the form goes, so that no pointer to its box outlives it.
    box_ = nullptr;
    form1_.reset();
    Application::SetHelpFile(QString());
}

void Unit2Test::tableFollowsTheDesign_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("rect");
    using K = TControlKind;
    // Rectangles are left, top, width and height. Kinds travel as int, so the enum needs no
    // registration with Qt's meta-type system to be a data column.
    QTest::newRow("Image1") << 0 << "Image1" << int(K::Image) << QRect(9, 7, 41, 43);
    QTest::newRow("Label1") << 1 << "Label1" << int(K::Label) << QRect(59, 16, 249, 28);
    QTest::newRow("Bevel1") << 2 << "Bevel1" << int(K::Bevel) << QRect(20, 211, 296, 11);
    QTest::newRow("Label2") << 3 << "Label2" << int(K::Label) << QRect(28, 57, 285, 93);
    QTest::newRow("Label3") << 4 << "Label3" << int(K::Label) << QRect(28, 184, 285, 33);
    QTest::newRow("Label4") << 5 << "Label4" << int(K::Label) << QRect(25, 157, 259, 16);
    QTest::newRow("Button1") << 6 << "Button1" << int(K::Button) << QRect(196, 228, 101, 29);
}

void Unit2Test::tableFollowsTheDesign()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QRect, rect);
    const auto rows = TForm2::ControlTable();
    // QCOMPARE leaves the test on failure, so a shorter table is reported here before the row is
    // indexed.
    QCOMPARE(rows.size(), std::size_t(7));
    const TControlRow &row = rows[index];
    QCOMPARE(QLatin1String(row.name), name);
    QCOMPARE(int(row.kind), kind);
    QCOMPARE(QRect(row.left, row.top, row.width, row.height), rect);
    // No row names a parent, so all coordinates are relative to the box itself.
    QVERIFY(!row.parent);
}

void Unit2Test::boxIsBuiltFromTheTable()
{
    // In the table's order, which is also the drawing order.
    QStringList built;
    // children() keeps the order of creation unless a child is raised or lowered, and non-widget
    // children are skipped. The order shows where controls overlap: Bevel1 starts at y 211 while
    // Label3 reaches 184 + 33 = 217, so Label3 lies on top.
    for (QObject *child : box_->children())
        if (child->isWidgetType())
            built << child->objectName();
    QStringList expected;
    for (const TControlRow &row : TForm2::ControlTable())
        expected << QLatin1String(row.name);
    QCOMPARE(built, expected);

    for (const TControlRow &row : TForm2::ControlTable())
        QCOMPARE(Get<QWidget>(row.name)->geometry(),
                 QRect(row.left, row.top, row.width, row.height));
    QVERIFY(qobject_cast<QLabel *>(Get<QWidget>("Image1")));
    QVERIFY(qobject_cast<Bevel *>(Get<QWidget>("Bevel1")));
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        QVERIFY2(qobject_cast<Label *>(Get<QWidget>(name)), name);
}

void Unit2Test::boxIsFixedWithOnlyACloseBox()
{
    QCOMPARE(box_->windowTitle(), QStringLiteral("About Velumo"));
    QCOMPARE(box_->size(), QSize(327, 267));
    // Equal minimum and maximum sizes are what stop the user from resizing the box.
    QCOMPARE(box_->minimumSize(), box_->maximumSize());
    QCOMPARE(box_->pos(), QPoint(341, 245));
    const Qt::WindowFlags flags = box_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Without this hint Qt may add default title bar buttons of its own; with it, only the
    // requested ones count.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!box_->isVisible()); // built hidden
    QCOMPARE(box_->palette().color(QPalette::Window), box_->palette().color(QPalette::Button));
    QCOMPARE(box_->font().family(), StandInFamily("MS Sans Serif"));
    QCOMPARE(box_->font().pixelSize(), 13);
    QVERIFY(!box_->windowIcon().isNull());
}

void Unit2Test::fontsAndTexts()
{
    auto *title = Get<Label>("Label1");
    QCOMPARE(title->text(), QStringLiteral("Velumo 1.0"));
    QCOMPARE(title->font().family(), StandInFamily("Tahoma"));
    QCOMPARE(title->font().pixelSize(), 23);
    QVERIFY(title->font().bold());

    auto *description = Get<Label>("Label2");
    QCOMPARE(description->text(),
             QStringLiteral("Velumo is a little program which helps you to write HTML code "
                            "concerning color. Use it to get simple hexadecimal or named color "
                            "value or to generate <BODY> tag color settings or various CSS color "
                            "strings."));
    // Shown as written: as markup, "<BODY>" would vanish.
    QCOMPARE(description->textFormat(), Qt::PlainText);
    QVERIFY(description->wordWrap());

    auto *site = Get<Label>("Label3");
    QVERIFY(site->text().contains(QStringLiteral("https://velumo.example.org/")));
    QVERIFY(site->wordWrap());

    auto *credit = Get<Label>("Label4");
    QVERIFY(credit->text().contains(QStringLiteral("2026 Velumo developers")));
    QVERIFY(!credit->wordWrap());
    // This label does not wrap, so its text must fit on one line within 259 pixels or its end
    // would be cut off.
    QVERIFY(QFontMetrics(credit->font()).horizontalAdvance(credit->text()) <= credit->width());

    for (const char *name : {"Label2", "Label3", "Label4"})
        QCOMPARE(Get<QWidget>(name)->font(), box_->font());
    QCOMPARE(Get<QPushButton>("Button1")->text(), QStringLiteral("OK"));
}

void Unit2Test::iconDrawnFromTopLeftAtItsOwnSize()
{
    auto *image = Get<QLabel>("Image1");
    // Scaled contents would stretch the 32 by 32 icon over the 41 by 43 control.
    QVERIFY(!image->hasScaledContents());

    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_));
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
    // The grab drops alpha because only its colours are compared, while the icon keeps alpha so
    // that transparent sample points can be skipped below.
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon =
        QImage(QStringLiteral(":/velumo/velumo-32.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    // Opaque icon pixels land at the same place; outside the icon, the window background.
    for (const QPoint at : {QPoint(16, 16), QPoint(2, 29), QPoint(29, 2), QPoint(20, 8)})
        if (qAlpha(icon.pixel(at)) == 255)
            QCOMPARE(QColor(drawn.pixel(at)), QColor(icon.pixel(at)));
    const QColor face = box_->palette().color(QPalette::Window);
    // The icon covers pixels 0 to 31 each way and the control reaches 40 across and 42 down, so
    // these three points lie beyond the icon diagonally, to its right and below it.
    QCOMPARE(QColor(drawn.pixel(36, 36)), face);
    QCOMPARE(QColor(drawn.pixel(40, 10)), face);
    QCOMPARE(QColor(drawn.pixel(10, 40)), face);
}

// The key tests send Enter and Space to whichever widget has the focus, so they rely on no other
// control being able to take it.
void Unit2Test::onlyOkTakesTheFocus()
{
    for (QWidget *child : box_->findChildren<QWidget *>()) {
        if (child->objectName() == QLatin1String("Button1"))
            QVERIFY(child->focusPolicy() & Qt::TabFocus);
        else
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
}

void Unit2Test::layoutScalesAndKeepsTextsWhole_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("96 dpi") << 96.0;
    QTest::newRow("120 dpi") << 120.0;
    QTest::newRow("144 dpi") << 144.0;
    QTest::newRow("192 dpi") << 192.0;
}

void Unit2Test::layoutScalesAndKeepsTextsWhole()
{
    QFETCH(double, dpi);
    const TLayoutScale scale(MakeFont("MS Sans Serif", 13), dpi);
    // Built directly, without a main window, so each row can choose its own resolution.
    TForm2 box(dpi);
    QCOMPARE(box.size(), QSize(scale.Scale(327), scale.Scale(267)));
    QCOMPARE(box.pos(), QPoint(341, 245)); // the screen position is not scaled
    QCOMPARE(box.findChild<QWidget *>(QStringLiteral("Label1"))->font().pixelSize(),
             scale.Scale(23));

    QList<QRect> texts;
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto *label = box.findChild<Label *>(QLatin1String(name));
        QVERIFY(label);
        // The begin and end iterators come from separate calls, so ControlTable() must hand out
        // the same storage each time. The result is used unchecked because all four names are in
        // the table.
        const TControlRow &row =
            *std::find_if(TForm2::ControlTable().begin(), TForm2::ControlTable().end(),
                          [&](const TControlRow &r) { return qstrcmp(r.name, name) == 0; });
        QCOMPARE(label->pos(), QPoint(scale.Scale(row.left), scale.Scale(row.top)));
        QCOMPARE(label->width(), scale.Scale(row.width));
        // Only wrapped text can grow downwards when font and width round differently, so the
        // height needed at the actual width is compared with the height given.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        // Each label is checked against those before it, which covers all six pairs once. The
        // bevel is left out, as its rectangle overlaps Label3's in the table.
        for (const QRect &other : texts)
            QVERIFY2(!other.intersects(label->geometry()), name);
        texts << label->geometry();
        QVERIFY(box.rect().contains(label->geometry()));
    }
}

// The four ways that press OK give mrOk; closing the window gives mrCancel, so callers can tell
// them apart.
void Unit2Test::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << "click" << int(TForm2::mrOk);
    QTest::newRow("Enter") << "enter" << int(TForm2::mrOk);
    QTest::newRow("Return") << "return" << int(TForm2::mrOk);
    QTest::newRow("Space") << "space" << int(TForm2::mrOk);
    QTest::newRow("close box") << "close" << int(TForm2::mrCancel);
}

void Unit2Test::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    auto *ok = Get<QPushButton>("Button1");
    const int got = WhileModal(
        box_, [&] { return box_->ShowModal(); },
        [&] {
            // Read inside the modal loop, since the focus moves to the box only once it is active.
            // Enter, Return and Space thus also test that OK starts with the focus.
            QWidget *focus = QApplication::focusWidget();
            if (how == QLatin1String("click"))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(focus, Qt::Key_Enter);
            else if (how == QLatin1String("return"))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (how == QLatin1String("space"))
                QTest::keyClick(focus, Qt::Key_Space);
            else
                box_->close(); // what the close box and Alt+F4 send
        });
    QCOMPARE(got, result);
    QVERIFY(!box_->isVisible());
}

void Unit2Test::escapeDoesNotClose()
{
    // Recorded inside the loop and asserted after it: a failing QVERIFY in the lambda would only
    // leave the lambda, with the box still open.
    bool openAfterEscape = false;
    const int got = WhileModal(
        box_, [&] { return box_->ShowModal(); },
        [&] {
            // Qt dialogs close on Escape by default. The key goes to the focused button first and
            // then straight to the box, so neither route may close it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(box_, Qt::Key_Escape);
            QApplication::processEvents();
            openAfterEscape = box_->isVisible();
            QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton);
        });
    QVERIFY(openAfterEscape);
    QCOMPARE(got, int(TForm2::mrOk));
}

void Unit2Test::okHasTheFocusEveryTime()
{
    // The second round shows the same box again after it was hidden, where focus left over from
    // the first showing would matter.
    for (int time = 0; time < 2; ++time) {
        QWidget *focused = nullptr;
        WhileModal(
            box_, [&] { return box_->ShowModal(); },
            [&] {
                focused = QApplication::focusWidget();
                QTest::keyClick(focused, Qt::Key_Return);
            });
        QCOMPARE(focused, Get<QWidget>("Button1"));
    }
}

void Unit2Test::aboutItemBlocksTheMainWindowWhileOpen()
{
    QAction *about = AboutItem();
    QVERIFY(about);
    // Input sent to the QWindow takes Qt's window-system path, where modal blocking applies.
    // Events sent straight to a widget would bypass the block this test is about.
    QWindow *mainWindow = form1_->windowHandle();
    auto *output = form1_->findChild<QTextEdit *>(QStringLiteral("ResText"));
    auto *generate = form1_->findChild<QPushButton *>(QStringLiteral("btnGenerate"));
    QVERIFY(output && generate);

    // Each starting value is the failing one, so the assertions below cannot pass if the check
    // never runs.
    bool modal = false;
    bool helpOpened = true;
    bool mainStillOpen = false;
    QString generated = QStringLiteral("?");
    WhileModal(
        box_,
        [&] {
            // trigger() returns only after the box has closed and gives no result, hence the fixed
            // 0.
            about->trigger();
            return 0;
        },
        [&] {
            modal = QApplication::activeModalWidget() == box_ && box_->isModal();
            // F1 and Alt+X, pressed at the box and aimed at the main window.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QTest::keyClick(mainWindow, Qt::Key_F1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
            QTest::keyClick(mainWindow, Qt::Key_X, Qt::AltModifier);
            // A click on the main window's Generate button.
            QTest::mouseClick(mainWindow, Qt::LeftButton, Qt::NoModifier,
                              generate->mapTo(form1_.get(), generate->rect().center()));
            QApplication::processEvents();
            helpOpened = HelpViewer::existingFor(form1_.get()) != nullptr;
            mainStillOpen = form1_->isVisible();
            generated = output->toPlainText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QVERIFY(modal);
    QVERIFY(!helpOpened);
    QVERIFY(mainStillOpen);
    QCOMPARE(generated, QString());
    QVERIFY(!box_->isVisible());

    // Once the box is closed the main window is active again, and the same keys reach it.
    QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
    // Shows that F1 does open help from this window, so its absence earlier came from the modal
    // box and not from a key that does nothing.
    QTest::keyClick(mainWindow, Qt::Key_F1);
    QVERIFY(HelpViewer::existingFor(form1_.get()));
}

void Unit2Test::sameWindowBothTimes()
{
    QAction *about = AboutItem();
    QVERIFY(about);
    QList<QWidget *> shown;
    QStringList texts;
    for (int time = 0; time < 2; ++time) {
        WhileModal(
            box_,
            [&] {
                about->trigger();
                return 0;
            },
            [&] {
                shown << QApplication::activeModalWidget();
                QString all;
                // The separator keeps label boundaries in the joined string, so text moving from
                // one label to another would also show as a difference.
                for (Label *label : box_->findChildren<Label *>())
                    all += label->text() + QLatin1Char('|');
                texts << all;
                QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton);
            });
    }
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], box_);
    QCOMPARE(shown[1], box_);
    QCOMPARE(texts[0], texts[1]);
    // The one box is the one init() built; triggering the menu item twice added none.
    QCOMPARE(AboutBoxes(), 1);
}

void Unit2Test::builtOnFirstUse()
{
    // Already 1, from the box init() requested for form1_, so the checks below compare against
    // this count instead of zero.
    const int existing = AboutBoxes();
    TForm1 form(120.0);
    QCOMPARE(AboutBoxes(), existing); // nothing built with the main window

    QAction *about = form.findChild<QAction *>(QStringLiteral("About2"));
    QVERIFY(about);
    // A QPointer turns null if its widget is deleted, so the check after trigger() also proves
    // that closing the box did not destroy it.
    QPointer<QWidget> shown;
    // WhileModal needs the box in advance, and asking the form for it would build it too early.
    // This timer finds whichever TForm2 is modal instead.
    QTimer::singleShot(0, &form, [&] {
        const auto modalBox = [] {
            return qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        };
        if (QTest::qWaitFor(modalBox, 2000))
            shown = modalBox();
        // Looked up again after the wait, and closed so that trigger() can return.
        if (TForm2 *box = modalBox())
            box->done(TForm2::mrOk);
    });
    about->trigger();
    QVERIFY(qobject_cast<TForm2 *>(shown.data()));
    // Each main window has a box of its own: this form's is not the one belonging to form1_.
    QVERIFY(shown != box_);
    QCOMPARE(AboutBoxes(), existing + 1);
    QCOMPARE(shown.data(), &form.AboutBox()); // kept for the next time
    QCOMPARE(AboutBoxes(), existing + 1);
}

QTEST_MAIN(Unit2Test)
#include "Unit2Test.moc"
