// The generation options, the Generate button and the output area.

#include "ui/Unit1.h"

namespace velumo
{

void TForm1::optSimpleGenClick() {}

void TForm1::optBodyGenClick() {}

void TForm1::optCSSGenClick() {}

void TForm1::btnGenerateClick() {}

void TForm1::Button1Click() {}

void TForm1::Button2Click() {}

} // namespace velumo
