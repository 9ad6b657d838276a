#pragma once

#include "core/CssPageNeed.h"

#include <QString>

namespace velumo
{

// Why a text refused for want of a page has no color, with %1 for the text as
// quoted: "%1 needs var(): a page's custom property".
QString pageNeedText(CssPageNeed need);

} // namespace velumo
