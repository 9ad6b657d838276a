// Every window takes the decoration the compositor offers, and all of them
// the same one: the compositor's own where it draws decorations, Qt's where it
// does not. Whichever it is, the windows keep their designed sizes, and the
// fixed ones stay so when asked to maximise, as the maximise button of Qt's
// decoration asks. The designed sizes are those at 120 dpi (QT_FONT_DPI=120);
// at other resolutions the windows scale and the rest holds.
//
// Run on a compositor of its own by weston_test.sh or sway_test.sh, which say
// whose decoration to expect in VELUMO_DECORATION ("qt" or "compositor") and
// may give a command in VELUMO_WINDOW_SHOWN, run with each window's name and
// frame size while that window is up, to look at it from the compositor's side.

#include "ui/AboutBox.h"
#include "ui/help/HelpContents.h"
#include "ui/help/HelpViewer.h"
#include "ui/layout/Scaling.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/ErrorBoundary.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QWindow>

using namespace velumo;

namespace
{

// What a window looks like to its compositor, and whether it kept its size
// through a request to maximise it.
struct Look {
    bool exposed = false;
    Qt::WindowFlags flags;
    QMargins decoration;
    QSize size;
    QSize frame;
    QSize minimum;
    QSize maximum;
    QSize client;
    QSize clientMaximised;
    QSize frameMaximised;
};

QSize frameSize(const QWidget *window)
{
    return window->frameGeometry().size();
}

bool atDesignedResolution()
{
    return screenDpi() == 120.0;
}

} // namespace

class DecorationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowMinimisesClosesAndKeepsItsSize();
    void aboutBoxOnlyClosesAndKeepsItsSize();
    void errorBoxKeepsItsSize();
    void helpViewerTakesTheSameDecoration();

private:
    // Looks at a shown window whose client area is the given widget, then asks
    // to maximise it where Qt draws the decoration (and so offers the button).
    Look look(QWidget *window, QWidget *client, const QString &name);
    void verifyFixed(const Look &seen);
    void shown(const QWidget *window, const QString &name);

    bool qtDecorates_ = false;
    QMargins decoration_;
};

void DecorationsTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    const QString expected = qEnvironmentVariable("VELUMO_DECORATION");
    QVERIFY2(expected == QLatin1String("qt") || expected == QLatin1String("compositor"),
             "VELUMO_DECORATION must be qt or compositor");
    qtDecorates_ = expected == QLatin1String("qt");
    setUpProgram();

    // The decoration any plain window gets, which every window of ours must share.
    QWidget plain;
    plain.resize(200, 100);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    decoration_ = plain.windowHandle()->frameMargins();
    if (qtDecorates_) {
        // A title bar above, a thin border at the sides.
        QVERIFY(decoration_.top() > decoration_.left());
        QVERIFY(decoration_.left() > 0);
    } else {
        QCOMPARE(decoration_, QMargins());
    }
}

void DecorationsTest::shown(const QWidget *window, const QString &name)
{
    const QString command = qEnvironmentVariable("VELUMO_WINDOW_SHOWN");
    if (command.isEmpty())
        return;
    // Lets the window's first frames reach the compositor.
    QTest::qWait(300);
    const QSize frame = frameSize(window);
    QProcess::execute(command,
                      {name, QString::number(frame.width()), QString::number(frame.height())});
}

Look DecorationsTest::look(QWidget *window, QWidget *client, const QString &name)
{
    Look seen;
    seen.exposed = QTest::qWaitForWindowExposed(window);
    seen.flags = window->windowFlags();
    seen.decoration = window->windowHandle()->frameMargins();
    seen.size = window->size();
    seen.frame = frameSize(window);
    seen.minimum = window->minimumSize();
    seen.maximum = window->maximumSize();
    seen.client = client->size();
    shown(window, name);
    if (qtDecorates_) {
        // What the button does; the compositor answers with a configure of
        // the size it would give, which the window must not take.
        QWindow *handle = window->windowHandle();
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        QTest::qWait(500);
        seen.clientMaximised = client->size();
        seen.frameMaximised = frameSize(window);
        shown(window, name + QStringLiteral("-maximised"));
    }
    return seen;
}

void DecorationsTest::verifyFixed(const Look &seen)
{
    QVERIFY(seen.exposed);
    QCOMPARE(seen.decoration, decoration_);
    QCOMPARE(seen.minimum, seen.maximum);
    QCOMPARE(seen.size, seen.minimum);
    QCOMPARE(seen.frame, seen.size.grownBy(decoration_));
    QVERIFY(!(seen.flags & Qt::WindowMaximizeButtonHint));
    if (qtDecorates_) {
        QCOMPARE(seen.clientMaximised, seen.client);
        QCOMPARE(seen.frameMaximised, seen.frame);
    }
}

void DecorationsTest::mainWindowMinimisesClosesAndKeepsItsSize()
{
    MainWindow window;
    window.show();
    const Look seen = look(&window, window.centralWidget(), QStringLiteral("main-window"));
    verifyFixed(seen);
    if (atDesignedResolution())
        QCOMPARE(seen.client, QSize(511, 395));
    QVERIFY(seen.flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(seen.flags & Qt::FramelessWindowHint));
    window.close();
    QTRY_VERIFY(!window.isVisible());
}

void DecorationsTest::aboutBoxOnlyClosesAndKeepsItsSize()
{
    AboutBox box;
    Look seen;
    QTimer::singleShot(0, this, [&] {
        seen = look(&box, &box, QStringLiteral("about-box"));
        // As the close button of any decoration does.
        box.close();
    });
    QCOMPARE(box.showModal(), QDialog::Rejected);
    verifyFixed(seen);
    if (atDesignedResolution())
        QCOMPARE(seen.client, QSize(327, 267));
    QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(seen.flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(seen.flags & Qt::FramelessWindowHint));
}

void DecorationsTest::errorBoxKeepsItsSize()
{
    Look seen;
    bool found = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        found = true;
        seen = look(box, box, QStringLiteral("error-box"));
        box->button(QMessageBox::Ok)->click();
    });
    showErrorBox(QStringLiteral("'300' is not a value from 0 to 255."));
    QVERIFY(found);
    verifyFixed(seen);
    QVERIFY(!(seen.flags & Qt::FramelessWindowHint));
}

void DecorationsTest::helpViewerTakesTheSameDecoration()
{
    // An owner that stays hidden, so the viewer is the only window up.
    QWidget owner;
    QVERIFY(showHelpContents(&owner, builtInHelpFile()));
    HelpViewer *viewer = HelpViewer::existingFor(&owner);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->windowHandle()->frameMargins(), decoration_);
    QCOMPARE(frameSize(viewer), viewer->size().grownBy(decoration_));
    shown(viewer, QStringLiteral("help-viewer"));
    viewer->close();
}

int main(int argc, char *argv[])
{
    // As the program's entry has it, so the windows come out as they do there.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    DecorationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DecorationsTest.moc"
