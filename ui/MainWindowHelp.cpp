// The Help menu: the help contents and the About box.

#include "ui/AboutBox.h"
#include "ui/help/HelpContents.h"
#include "ui/MainWindow.h"
#include "ui/runtime/Application.h"

namespace velumo
{

void MainWindow::contentsTriggered()
{
    const QString helpFile = Application::helpFile();
    if (helpFile.isEmpty())
        return;
    showHelpContents(this, helpFile);
}

AboutBox &MainWindow::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<AboutBox>(dpi_);
    return *aboutBox_;
}

void MainWindow::aboutTriggered()
{
    aboutBox().showModal();
}

} // namespace velumo
