// The Help menu: the help contents and the About box.

#include "ui/Unit1.h"

namespace velumo
{

void TForm1::Contents1Click() {}

void TForm1::About2Click() {}

} // namespace velumo
