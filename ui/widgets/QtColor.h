#pragma once

#include "core/ColorLogic.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velumo
{

// A Color (0x00BBGGRR) as Qt's color; the top byte has no color meaning.
inline QColor toQColor(Color color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Gives one color role of a widget's palette a Color.
inline void setPaletteColor(QWidget *widget, QPalette::ColorRole role, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(color));
    widget->setPalette(palette);
}

} // namespace velumo
