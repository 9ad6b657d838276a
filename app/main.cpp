#include "ui/services/Application.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Whole device pixel ratios keep every position on whole pixels; the
    // windows scale the rest themselves from the logical resolution.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    velumo::Application::SetTitle(QStringLiteral("Velumo 1.0"));

    velumo::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
