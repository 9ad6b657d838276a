#pragma once

#include <QString>

namespace velumo
{

// A contrast ratio as the user's locale writes numbers ("4.50:1", "4,50:1"),
// cut, not rounded, to two decimals, so it never claims more than the ratio.
// The code the program writes never uses it.
QString shownContrastRatio(double ratio);

} // namespace velumo
