#pragma once

#include "core/ColorLogic.h"

#include <QColor>

namespace velumo
{

// A TColor (0x00BBGGRR) as Qt's colour; the top byte has no colour meaning.
inline QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace velumo
