#include "CommandLine.h"
#include "DisplayCheck.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/GuardedApplication.h"
#include "ui/runtime/Translations.h"

#include <cstdio>

#include <QApplication>
#include <QLocale>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("velumo"));
    QCoreApplication::setApplicationVersion(QLatin1String(VELUMO_VERSION));
    velumo::answerOrRefuseArguments(argc, argv);
    if (!velumo::displayReachable(argc, argv)) {
        std::fputs("cannot open the display\n", stderr);
        return 1;
    }
    // Whole device pixel ratios keep every position on whole pixels; the
    // windows scale the rest themselves from the logical resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    velumo::GuardedApplication app(argc, argv);
    velumo::installTranslations(QLocale::system().uiLanguages());
    velumo::rejectUnknownArguments(app);
    // Lets Wayland match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELUMO_APP_ID));
    velumo::setUpProgram();

    velumo::MainWindow window;
    window.show();
    QTimer::singleShot(0, &app, &velumo::Application::installWindowIcon);
    return QApplication::exec();
}
