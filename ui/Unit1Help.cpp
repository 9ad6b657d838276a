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

TForm2 &TForm1::AboutBox()
{
    if (!Form2)
        Form2 = std::make_unique<TForm2>(dpi_);
    return *Form2;
}

void TForm1::About2Click()
{
    AboutBox().ShowModal();
}

} // namespace velumo
