// The sample page: a click names what an element stands for, a double-click
// gives it the swatch colour.

#include "ui/controls/Colors.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/StatusBar.h"
#include "ui/Unit1.h"

namespace velumo
{

namespace
{
// Read at the moment of the double-click, so a later mix leaves the samples as they are. A swatch
// without a colour counts as black, which is also what the control table starts it with.
TColor SwatchColor(const Label *swatch)
{
    return swatch->Color().value_or(clBlack);
}
} // namespace

void TForm1::Panel1Click()
{
    StatusBar1->SetSimpleText(
        QStringLiteral("Changes \"BGCOLOR\" or \"background-color\" property"));
}

void TForm1::Panel1DblClick()
{
    // The four link samples are transparent labels on this panel, so the new background shows
    // behind them as well.
    Panel1->SetColor(SwatchColor(ColorDisplay));
}

void TForm1::Label1Click()
{
    StatusBar1->SetSimpleText(QStringLiteral("Changes plain text color (\"TEXT\" or \"color\")"));
}

void TForm1::Label1DblClick()
{
    // The swatch's background colour becomes the sample's text colour; calling SetColor here would
    // fill the label's box instead.
    Label1->SetFontColor(SwatchColor(ColorDisplay));
}

void TForm1::Label2Click()
{
    StatusBar1->SetSimpleText(QStringLiteral("Changes \"LINK\" or \"A:LINK\" color property"));
}

void TForm1::Label2DblClick()
{
    Label2->SetFontColor(SwatchColor(ColorDisplay));
}

void TForm1::Label3Click()
{
    StatusBar1->SetSimpleText(QStringLiteral("Changes \"VLINK\" or \"A:VISITED\" color property"));
}

void TForm1::Label3DblClick()
{
    Label3->SetFontColor(SwatchColor(ColorDisplay));
}

void TForm1::Label4Click()
{
    StatusBar1->SetSimpleText(QStringLiteral("Changes \"ALINK\" or \"A:ACTIVE\" color property"));
}

void TForm1::Label4DblClick()
{
    Label4->SetFontColor(SwatchColor(ColorDisplay));
}

void TForm1::Label5Click()
{
    StatusBar1->SetSimpleText(QStringLiteral("Changes \"A:HOVER\" color property"));
}

void TForm1::Label5DblClick()
{
    Label5->SetFontColor(SwatchColor(ColorDisplay));
}

} // namespace velumo
