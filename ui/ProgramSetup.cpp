#include "ui/ProgramSetup.h"

#include "ui/help/HelpContents.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Accelerators.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/CopyOnlyDrops.h"
#include "ui/runtime/MouseCapture.h"
#include "ui/runtime/ProgramStyle.h"

#include <QApplication>
#include <QFont>

namespace velumo
{

void setUpProgram()
{
    Application::setTitle(QStringLiteral("Velumo " VELUMO_CAPTION_VERSION));
    Application::setHelpFile(builtInHelpFile());
    installMouseCaptureTracker();
    installCopyOnlyDrops();
    installAccelerators();
    installFrameCornerPlacement();
    // A new style renews the fonts of the widget classes, so the style first.
    const QFont statusBarFont = QApplication::font("QStatusBar");
    installProgramStyle();
    // The platform's default face is then never loaded at start-up as well.
    // Setting the program's font forgets the desktop's font for status bars,
    // which the status bar keeps; so it is given back.
    QApplication::setFont(windowLayout(screenDpi()).windowFont());
    QApplication::setFont(statusBarFont, "QStatusBar");
}

} // namespace velumo
