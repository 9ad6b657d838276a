// The Help menu: the help contents and the About box.

#include "ui/services/Application.h"
#include "ui/services/WinHelp.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace velumo
{

void TForm1::Contents1Click()
{
    const QString helpFile = Application::HelpFile();
    if (helpFile.isEmpty())
        return;
    WinHelp(this, helpFile, HELP_CONTENTS, 0);
}

void TForm1::About2Click()
{
    if (Form2)
        Form2->ShowModal();
}

} // namespace velumo
