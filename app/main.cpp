#include "ui/services/Application.h"
#include "ui/services/WinHelp.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Whole device pixel ratios keep every position on whole pixels; the
    // windows scale the rest themselves from the logical resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velumo"));
    QApplication::setApplicationVersion(QLatin1String(VELUMO_VERSION));
    // Lets Wayland match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELUMO_APP_ID));
    velumo::Application::SetTitle(QStringLiteral("Velumo 1.0"));
    velumo::Application::SetHelpFile(velumo::DefaultHelpFile());
    velumo::Application::InstallWindowFont();

    velumo::TForm1 form1;

    form1.show();
    QTimer::singleShot(0, &app, &velumo::Application::InstallWindowIcon);
    return QApplication::exec();
}
