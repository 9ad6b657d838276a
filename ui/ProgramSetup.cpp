#include "ui/ProgramSetup.h"

#include "ui/help/HelpContents.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Accelerators.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/MouseCapture.h"
#include "ui/runtime/StartupStyle.h"

#include <QApplication>

namespace velumo
{

void setUpProgram()
{
    Application::setTitle(QStringLiteral("Velumo " VELUMO_CAPTION_VERSION));
    Application::setHelpFile(defaultHelpFile());
    // The platform's default face is then never loaded at start-up as well.
    QApplication::setFont(windowLayout(screenDpi()).windowFont());
    installMouseCaptureTracker();
    installAccelerators();
    installStartupStyle();
}

} // namespace velumo
