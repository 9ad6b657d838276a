#pragma once

#include "core/ColorLogic.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velumo
{

// A TColor (0x00BBGGRR) as Qt's colour; the top byte has no colour meaning.
inline QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Gives one colour role of a widget's palette a TColor.
inline void SetPaletteColor(QWidget *widget, QPalette::ColorRole role, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

} // namespace velumo
