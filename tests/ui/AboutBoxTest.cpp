// The About box: its layout and how it closes, on a box of its own as the main
// window builds it, and how it opens from the main window.

#include "ui/AboutBox.h"

#include "ui/help/HelpContents.h"
#include "ui/help/HelpViewer.h"
#include "ui/layout/Fonts.h"
#include "ui/layout/Scaling.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/Application.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/Label.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velumo;

namespace
{

// Runs check inside the modal loop that start opens, once the box is up; check must close it.
// Returns what start returned, or -1 when the box never came up.
int whileModal(AboutBox *box, const std::function<int()> &start, const std::function<void()> &check)
{
    // Stays false until the box is both modal and active, so a box that never got that far gives
    // -1 whatever start returned.
    bool ran = false;
    // Queued before start because start blocks: the zero timer fires inside the event loop that
    // start runs. The lambda refers to this frame's locals, so start must run such a loop before
    // it returns.
    QTimer::singleShot(0, box, [&] {
        if (!QTest::qWaitFor([&] { return QApplication::activeModalWidget() == box; }, 2000)) {
            box->done(-1);
            return;
        }
        // The window manager's part: the box that opens becomes the active window.
        QApplication::setActiveWindow(box);
        // Focus and key presses depend on the active window, so check has to wait for the
        // activation. If it does not come, done(-1) ends the modal loop and lets start return.
        if (!QTest::qWaitForWindowActive(box)) {
            box->done(-1);
            return;
        }
        ran = true;
        check();
        if (box->isVisible()) {
            // The check left it open: close it so the test goes on and fails instead of hanging.
            qWarning("the box was still open after the check");
            box->done(-1);
        }
    });
    // Blocks here until the box is closed, by check or by one of the done(-1) calls above.
    const int result = start();
    return ran ? result : -1;
}

// Counts hidden boxes as well as visible ones, since topLevelWidgets() lists both. The cast gives
// null for other windows, so each window adds 0 or 1.
int aboutBoxes()
{
    int boxes = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        boxes += qobject_cast<AboutBox *>(window) != nullptr;
    return boxes;
}

} // namespace

// By default a test works on a fresh box that the fixture owns, at 120 dpi. Tests of the Help
// menu's item call openMainWindow() first, which swaps that box for the main window's own; box_
// points at whichever is in use, so get() and whileModal() work the same way in both setups.
class AboutBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function, and around each data row of those
    // that have a _data partner.
    void init();
    void cleanup();
    void controlsStandWhereDesigned();
    void boxIsFixedWithOnlyACloseBox();
    void fontsAndTexts();
    void separatorIsALoweredLineAlongItsBottomEdge();
    void iconDrawnFromTopLeftAtItsOwnSize();
    void iconTakesTheLargestSizeThatFitsItsBox_data();
    void iconTakesTheLargestSizeThatFitsItsBox();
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
    // A missing control, or one of another type than T, ends the whole test program through
    // qFatal, so callers use the result without a null check.
    template <class T> T *get(const char *name) const
    {
        auto *control = box_->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    // Needs the main window, so openMainWindow() has to come first. The result is null when the
    // window has no such action, which the callers verify.
    QAction *aboutItem() const
    {
        return mainWindow_->findChild<QAction *>(QStringLiteral("aboutAction"));
    }
    // For the tests of the Help menu's item: the main window, shown and active,
    // and its own box in place of the test's. Returns whether it became active.
    [[nodiscard]] bool openMainWindow();

    // Holds the box under test until openMainWindow() lets it go; after that the main window
    // provides the box.
    std::unique_ptr<AboutBox> ownBox_;
    std::unique_ptr<MainWindow> mainWindow_;
    // Not owned: points into ownBox_ or at the box of mainWindow_, and must be reset whenever its
    // owner goes.
    AboutBox *box_ = nullptr;
};

void AboutBoxTest::initTestCase()
{
    // Set before any window is built, so that default-locale formatting does not vary with the
    // machine's settings.
    QLocale::setDefault(QLocale::c());
    setUpProgram();
    Application::installWindowIcon();
}

void AboutBoxTest::init()
{
    Application::setHelpFile(builtInHelpFile());
    // As MainWindow::aboutBox builds it: a window of its own, at the main window's resolution.
    ownBox_ = std::make_unique<AboutBox>(120.0);
    box_ = ownBox_.get();
}

void AboutBoxTest::cleanup()
{
    // Cleared before the owners are destroyed, so it does not point at a deleted box in between.
    box_ = nullptr;
    mainWindow_.reset();
    ownBox_.reset();
    Application::setHelpFile(QString());
}

bool AboutBoxTest::openMainWindow()
{
    // The test's own box goes first, so that the main window's box is the one left;
    // sameWindowBothTimes counts on finding exactly one.
    ownBox_.reset();
    mainWindow_ = std::make_unique<MainWindow>(120.0);
    // Asking for the box here means it exists before the menu item is triggered. whileModal needs
    // the pointer in advance; builtOnFirstUse, which tests the moment of building, therefore does
    // without this method.
    box_ = &mainWindow_->aboutBox();
    mainWindow_->show();
    QApplication::setActiveWindow(mainWindow_.get());
    return QTest::qWaitForWindowActive(mainWindow_.get());
}

void AboutBoxTest::controlsStandWhereDesigned()
{
    // In the designed drawing order, first the icon and last the button.
    QStringList built;
    // children() lists objects in the order they were added to the parent, which shows the order
    // of building. Children that are not widgets are passed over.
    for (QObject *child : box_->children())
        if (child->isWidgetType())
            built << child->objectName();
    QCOMPARE(built.constFirst(), QStringLiteral("programIcon"));
    QCOMPARE(built.constLast(), QStringLiteral("okButton"));
    // These are positions at the 120 dpi that init() asks for; layoutScalesAndKeepsTextsWhole
    // covers other resolutions.
    QCOMPARE(get<QWidget>("programIcon")->geometry(), QRect(9, 7, 41, 43));
    QCOMPARE(get<QWidget>("titleLabel")->geometry(), QRect(59, 16, 249, 28));
    QCOMPARE(get<QWidget>("separator")->geometry(), QRect(20, 211, 296, 11));
    QCOMPARE(get<QWidget>("okButton")->geometry(), QRect(196, 228, 101, 29));
    // get<QWidget> accepts any widget, so the concrete types are checked separately here.
    QVERIFY(qobject_cast<QLabel *>(get<QWidget>("programIcon")));
    QVERIFY(qobject_cast<Bevel *>(get<QWidget>("separator")));
    for (const char *name : {"titleLabel", "descriptionLabel", "websiteLabel", "copyrightLabel"})
        QVERIFY2(qobject_cast<Label *>(get<QWidget>(name)), name);
}

void AboutBoxTest::boxIsFixedWithOnlyACloseBox()
{
    QCOMPARE(box_->windowTitle(), QStringLiteral("About Velumo"));
    QCOMPARE(box_->size(), QSize(327, 267));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(box_->minimumSize(), box_->maximumSize());
    QCOMPARE(box_->pos(), QPoint(341, 245));
    const Qt::WindowFlags flags = box_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!box_->isVisible()); // built hidden
    QCOMPARE(box_->palette().color(QPalette::Window), box_->palette().color(QPalette::Button));
    QCOMPARE(box_->font().family(), standInFamily("MS Sans Serif"));
    QCOMPARE(box_->font().pixelSize(), 13);
    QVERIFY(!box_->windowIcon().isNull());
}

void AboutBoxTest::fontsAndTexts()
{
    auto *title = get<Label>("titleLabel");
    QCOMPARE(title->text(), QStringLiteral("Velumo 1.0"));
    QCOMPARE(title->font().family(), standInFamily("Tahoma"));
    QCOMPARE(title->font().pixelSize(), 23);
    QVERIFY(title->font().bold());

    auto *description = get<Label>("descriptionLabel");
    QCOMPARE(description->text(),
             QStringLiteral("Velumo is a little program which helps you to write HTML code "
                            "concerning color. Use it to get simple hexadecimal or named color "
                            "value or to generate <BODY> tag color settings or various CSS color "
                            "strings."));
    // Shown as written: as markup, "<BODY>" would vanish.
    QCOMPARE(description->textFormat(), Qt::PlainText);
    QVERIFY(description->wordWrap());

    // The address macro has to be a string literal, as it is joined to the text before it. Its
    // sizeof includes the closing null character, so a size of 1 means that no address was given.
    auto *site = get<Label>("websiteLabel");
    // The web address the build was given, or, without one, the way to the help.
    if (sizeof(VELUMO_HOMEPAGE_URL) > 1)
        QVERIFY(site->text().endsWith(QStringLiteral(": " VELUMO_HOMEPAGE_URL)));
    else
        QCOMPARE(site->text(),
                 QStringLiteral("For more information see Velumo's help: Help, Contents or F1."));
    QVERIFY(site->wordWrap());
    // The wrapped text must not need more height than the label has, or its last line would be cut
    // off.
    QVERIFY(site->heightForWidth(site->width()) <= site->height());

    auto *credit = get<Label>("copyrightLabel");
    QVERIFY(credit->text().contains(QStringLiteral("2026 Velumo developers")));
    QVERIFY(!credit->wordWrap());
    // This label does not wrap, so its text has to fit in one line; here the width is measured
    // instead of the height.
    QVERIFY(QFontMetrics(credit->font()).horizontalAdvance(credit->text()) <= credit->width());

    for (const char *name : {"descriptionLabel", "websiteLabel", "copyrightLabel"})
        QCOMPARE(get<QWidget>(name)->font(), box_->font());
    QCOMPARE(get<QPushButton>("okButton")->text(), QStringLiteral("OK"));
}

void AboutBoxTest::separatorIsALoweredLineAlongItsBottomEdge()
{
    // grab() renders the widget without the box being shown.
    const QImage drawn = get<QWidget>("separator")->grab().toImage();
    const QPalette &palette = box_->palette();
    const QRgb face = palette.color(QPalette::Window).rgb();
    // For the designed 296 by 11 separator, at one device pixel per unit, the loop samples columns
    // 0, 148 and 294. Row 10 must be light, row 9 dark, and rows 8 and 0 the background.
    const int w = drawn.width();
    const int h = drawn.height();
    // Its ends and its middle: a dark row over a light one, and above them the background.
    for (const int x : {0, w / 2, w - 2}) {
        QCOMPARE(drawn.pixel(x, h - 1), palette.color(QPalette::Light).rgb());
        QCOMPARE(drawn.pixel(x, h - 2), palette.color(QPalette::Dark).rgb());
        QCOMPARE(drawn.pixel(x, h - 3), face);
        QCOMPARE(drawn.pixel(x, 0), face);
    }
}

void AboutBoxTest::iconDrawnFromTopLeftAtItsOwnSize()
{
    auto *image = get<QLabel>("programIcon");
    // Scaled contents would stretch the pixmap over the whole 41 by 43 label.
    QVERIFY(!image->hasScaledContents());

    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_));
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // This copy keeps its alpha channel, which the loop below needs to skip pixels that are not
    // fully opaque: there the drawn color would be a blend with the background.
    const QImage icon =
        QImage(QStringLiteral(":/velumo/velumo-32.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    // Opaque icon pixels land at the same place; outside the icon, the window background.
    for (const QPoint at : {QPoint(16, 16), QPoint(2, 29), QPoint(29, 2), QPoint(20, 8)})
        if (qAlpha(icon.pixel(at)) == 255)
            QCOMPARE(QColor(drawn.pixel(at)), QColor(icon.pixel(at)));
    // The three points lie inside the 41 by 43 label but outside the 32 by 32 icon: past its
    // corner, to its right and below it.
    const QColor face = box_->palette().color(QPalette::Window);
    QCOMPARE(QColor(drawn.pixel(36, 36)), face);
    QCOMPARE(QColor(drawn.pixel(40, 10)), face);
    QCOMPARE(QColor(drawn.pixel(10, 40)), face);
}

void AboutBoxTest::iconTakesTheLargestSizeThatFitsItsBox_data()
{
    // box is the expected size of the label, source the size in the name of the image file, and
    // icon the size at which it is drawn. The last two differ when the image had to be shrunk.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("icon");
    // The box is 30 wide, so 32 does not fit and 24 is the next size down. The narrower side
    // decides, even though the height of 32 would do.
    QTest::newRow("96 dpi, smaller than 32") << 96.0 << QSize(30, 32) << 24 << 24;
    QTest::newRow("120 dpi, as designed") << 120.0 << QSize(41, 43) << 32 << 32;
    QTest::newRow("144 dpi") << 144.0 << QSize(52, 54) << 48 << 48;
    QTest::newRow("192 dpi") << 192.0 << QSize(68, 72) << 64 << 64;
    // Below the smallest size, the smallest shrinks to the box.
    QTest::newRow("36 dpi, smaller than 16") << 36.0 << QSize(14, 14) << 16 << 14;
}

void AboutBoxTest::iconTakesTheLargestSizeThatFitsItsBox()
{
    QFETCH(double, dpi);
    QFETCH(QSize, box);
    QFETCH(int, source);
    QFETCH(int, icon);
    // A box of its own, because the one from init() is fixed at 120 dpi.
    AboutBox about(dpi);
    auto *image = about.findChild<QLabel *>(QStringLiteral("programIcon"));
    QCOMPARE(image->size(), box);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(image->pixmap().size(), QSize(icon, icon));
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // From the top-left corner, whole: its last column and row are drawn too,
    // and where it is drawn in one of its own sizes, pixel for pixel.
    if (source == icon) {
        const QImage expected = QImage(QStringLiteral(":/velumo/velumo-%1.png").arg(source))
                                    .convertToFormat(QImage::Format_ARGB32);
        for (const QPoint at : {QPoint(0, 0), QPoint(icon / 2, icon / 2),
                                QPoint(icon - 1, icon / 2), QPoint(icon / 2, icon - 1)})
            if (qAlpha(expected.pixel(at)) == 255)
                QCOMPARE(QColor(drawn.pixel(at)), QColor(expected.pixel(at)));
    }
    // Background is checked beside and below the icon where there is room. At 96 dpi that means
    // pixels (24, 12) and (12, 24) of the 30 by 32 box; at 36 dpi the 14 pixel icon fills its box
    // and both checks are skipped.
    const QColor face = about.palette().color(QPalette::Window);
    if (icon < box.width())
        QCOMPARE(QColor(drawn.pixel(icon, icon / 2)), face);
    if (icon < box.height())
        QCOMPARE(QColor(drawn.pixel(icon / 2, icon)), face);
}

void AboutBoxTest::onlyOkTakesTheFocus()
{
    // The search goes through nested children too, so a focusable widget inside another control
    // would also be found.
    for (QWidget *child : box_->findChildren<QWidget *>()) {
        if (child->objectName() == QLatin1String("okButton"))
            QVERIFY(child->focusPolicy() & Qt::TabFocus);
        else
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
}

void AboutBoxTest::layoutScalesAndKeepsTextsWhole_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("96 dpi") << 96.0;
    QTest::newRow("120 dpi") << 120.0;
    QTest::newRow("144 dpi") << 144.0;
    QTest::newRow("192 dpi") << 192.0;
}

void AboutBoxTest::layoutScalesAndKeepsTextsWhole()
{
    QFETCH(double, dpi);
    // Expected values are worked out from the designed numbers with this scale instead of being
    // listed for each resolution.
    const LayoutScale scale(makeFont("MS Sans Serif", 13), dpi);
    AboutBox box(dpi);
    // Where the description wraps a line more than designed, the credit and
    // what lies below it move down together, and the box grows as much.
    const int shift = box.height() - scale.scaled(267);
    // A negative shift would mean a box shorter than its scaled design, with less room than the
    // controls were given.
    QVERIFY(shift >= 0);
    QCOMPARE(box.width(), scale.scaled(327));
    QCOMPARE(box.pos(), QPoint(341, 245)); // the screen position is not scaled
    QCOMPARE(box.findChild<QWidget *>(QStringLiteral("titleLabel"))->font().pixelSize(),
             scale.scaled(23));

    const auto rows = AboutBox::controlTable();
    // The name must be in the table: the search result is dereferenced without a check. The
    // returned reference points into the table's rows, so rows has to outlive its use.
    const auto rowOf = [&rows](const char *name) -> const ControlRow & {
        return *std::find_if(rows.begin(), rows.end(),
                             [&](const ControlRow &r) { return qstrcmp(r.name, name) == 0; });
    };
    const int creditTop = rowOf("copyrightLabel").top;
    for (const ControlRow &row : rows) {
        auto *control = box.findChild<QWidget *>(QLatin1String(row.name));
        QVERIFY(control);
        // The comparison includes equality so that the credit itself moves along with the rows
        // below it; rows that start higher up keep their scaled position.
        const int moved = row.top >= creditTop ? shift : 0;
        QCOMPARE(control->pos(), QPoint(scale.scaled(row.left), scale.scaled(row.top) + moved));
        QVERIFY2(box.rect().contains(control->geometry()), row.name);
    }

    QList<QRect> texts;
    for (const char *name : {"titleLabel", "descriptionLabel", "websiteLabel", "copyrightLabel"}) {
        auto *label = box.findChild<Label *>(QLatin1String(name));
        QCOMPARE(label->width(), scale.scaled(rowOf(name).width));
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        // Each label is compared with those already collected, which tests every pair once.
        for (const QRect &other : texts)
            QVERIFY2(!other.intersects(label->geometry()), name);
        texts << label->geometry();
    }
    // The description and the credit keep the designed gap between them.
    const ControlRow &description = rowOf("descriptionLabel");
    const int gap = scale.scaled(creditTop - (description.top + description.height));
    QVERIFY(gap > 0);
    // bottom() is the last row inside the label, one less than top plus height, hence the strict
    // comparison. A description at 100 with height 50 has its bottom at 149; with a gap of 10 the
    // credit must start at 160 or lower down, as 149 + 10 < 160.
    QVERIFY(box.findChild<QWidget *>(QStringLiteral("descriptionLabel"))->geometry().bottom() +
                gap <
            box.findChild<QWidget *>(QStringLiteral("copyrightLabel"))->y());
}

void AboutBoxTest::closing_data()
{
    // how picks the branch in closing(); a word that matches none of them there falls through to
    // close().
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << "click" << int(QDialog::Accepted);
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
    QTest::newRow("Return") << "return" << int(QDialog::Accepted);
    QTest::newRow("Space") << "space" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

void AboutBoxTest::closing()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    auto *ok = get<QPushButton>("okButton");
    const int got = whileModal(
        box_, [&] { return static_cast<int>(box_->showModal()); },
        [&] {
            // The keys go to whatever has the focus, not to the button by name, so these rows also
            // depend on OK having the focus when the box opens.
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
    // Accepted is 1 and Rejected is 0, so the -1 from whileModal for a box that never came up
    // matches no row.
    QCOMPARE(got, result);
    QVERIFY(!box_->isVisible());
}

void AboutBoxTest::escapeDoesNotClose()
{
    bool openAfterEscape = false;
    const int got = whileModal(
        box_, [&] { return static_cast<int>(box_->showModal()); },
        [&] {
            // QDialog by default rejects on Escape. The key is sent both to the focused control
            // and to the box itself, so that neither way in closes it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(box_, Qt::Key_Escape);
            // Lets a close that was merely queued happen before visibility is read.
            QApplication::processEvents();
            openAfterEscape = box_->isVisible();
            QTest::mouseClick(get<QPushButton>("okButton"), Qt::LeftButton);
        });
    QVERIFY(openAfterEscape);
    // The box was closed with OK, so a result of Rejected would mean that Escape had ended the
    // loop first.
    QCOMPARE(got, int(QDialog::Accepted));
}

void AboutBoxTest::okHasTheFocusEveryTime()
{
    // The second round reopens the same box, to show that the focus is set on each opening and not
    // just on the first.
    for (int time = 0; time < 2; ++time) {
        // Null at the start of each round, so a box that fails to open fails the comparison below.
        QWidget *focused = nullptr;
        whileModal(
            box_, [&] { return static_cast<int>(box_->showModal()); },
            [&] {
                focused = QApplication::focusWidget();
                QTest::keyClick(focused, Qt::Key_Return);
            });
        QCOMPARE(focused, get<QWidget>("okButton"));
    }
}

void AboutBoxTest::aboutItemBlocksTheMainWindowWhileOpen()
{
    QVERIFY(openMainWindow());
    QAction *about = aboutItem();
    QVERIFY(about);
    // Exists because openMainWindow() has already shown the window. Input sent to a QWindow goes
    // in through Qt's window system handling, where a modal dialog blocks it; events sent straight
    // to a widget would not test that block.
    QWindow *mainWindow = mainWindow_->windowHandle();
    auto *output = mainWindow_->findChild<QPlainTextEdit *>(QStringLiteral("outputArea"));
    auto *generate = mainWindow_->findChild<QPushButton *>(QStringLiteral("generateButton"));
    QVERIFY(output && generate);

    // All four start at values the checks below reject, so the test fails if the modal part never
    // runs. Results are gathered there and verified afterwards, because a failing QVERIFY inside
    // the lambda would leave just the lambda, with the box still open.
    bool modal = false;
    bool helpOpened = true;
    bool mainStillOpen = false;
    QString generated = QStringLiteral("?");
    whileModal(
        box_,
        [&] {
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
                              generate->mapTo(mainWindow_.get(), generate->rect().center()));
            // Handles anything still queued by the keys and the click before their effects are
            // looked for.
            QApplication::processEvents();
            helpOpened = HelpViewer::existingFor(mainWindow_.get()) != nullptr;
            mainStillOpen = mainWindow_->isVisible();
            generated = output->toPlainText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QVERIFY(modal);
    QVERIFY(!helpOpened);
    QVERIFY(mainStillOpen);
    QCOMPARE(generated, QString());
    QVERIFY(!box_->isVisible());

    // Once the box is closed the main window is active again, and the same keys reach it.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow_.get()));
    // Shows that F1 sent this way does open the help, so its lack of effect earlier came from the
    // modal box and not from a key that went nowhere.
    QTest::keyClick(mainWindow, Qt::Key_F1);
    QVERIFY(HelpViewer::existingFor(mainWindow_.get()));
}

void AboutBoxTest::sameWindowBothTimes()
{
    QVERIFY(openMainWindow());
    QAction *about = aboutItem();
    QVERIFY(about);
    QList<QWidget *> shown;
    QStringList texts;
    for (int time = 0; time < 2; ++time) {
        whileModal(
            box_,
            [&] {
                about->trigger();
                return 0;
            },
            [&] {
                shown << QApplication::activeModalWidget();
                // The separator keeps the labels apart, so text that moved from one label to the
                // next would still make a difference.
                QString all;
                for (Label *label : box_->findChildren<Label *>())
                    all += label->text() + QLatin1Char('|');
                texts << all;
                QTest::mouseClick(get<QPushButton>("okButton"), Qt::LeftButton);
            });
    }
    // Checked before indexing: if the box failed to open in one round, the test ends here instead
    // of reading past the list.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], box_);
    QCOMPARE(shown[1], box_);
    QCOMPARE(texts[0], texts[1]);
    QCOMPARE(aboutBoxes(), 1);
}

void AboutBoxTest::builtOnFirstUse()
{
    // The box from init() is still alive here, so the test compares against this starting count
    // and not against zero.
    const int existing = aboutBoxes();
    MainWindow window(120.0);
    QCOMPARE(aboutBoxes(), existing); // nothing built with the main window

    QAction *about = window.findChild<QAction *>(QStringLiteral("aboutAction"));
    QVERIFY(about);
    // Becomes null by itself if the box is deleted, so a box that was thrown away on closing fails
    // the check after the trigger.
    QPointer<QWidget> shown;
    // whileModal cannot serve here: it needs the box beforehand, and fetching it would build it.
    // This timer finds the box through the active modal widget instead.
    QTimer::singleShot(0, &window, [&] {
        const auto modalBox = [] {
            return qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        };
        if (QTest::qWaitFor(modalBox, 2000))
            shown = modalBox();
        if (AboutBox *box = modalBox())
            box->done(int(QDialog::Accepted));
    });
    // Blocks while the box is open; the timer above closes it from inside the modal loop.
    about->trigger();
    QVERIFY(qobject_cast<AboutBox *>(shown.data()));
    QVERIFY(shown != box_);
    QCOMPARE(aboutBoxes(), existing + 1);
    QCOMPARE(shown.data(), &window.aboutBox()); // kept for the next time
    // Counted again because the aboutBox() call just before could itself have built another box.
    QCOMPARE(aboutBoxes(), existing + 1);
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
