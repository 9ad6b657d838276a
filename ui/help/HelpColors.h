#pragma once

#include <QByteArray>

class QPalette;

namespace velumo
{

// The help pages' colors as style sheet rules, taken from the viewer's palette, so that the pages
// read as well in a dark palette as in a light one. The pages' own style sheet sets no color; Qt
// would otherwise give links the application's link color, fixed when a page is read, whatever
// background they land on. A color the palette offers that falls short of 4.5:1 on its background
// gives way to the palette's text color on its base.
QByteArray helpColorRules(const QPalette &palette);

} // namespace velumo
