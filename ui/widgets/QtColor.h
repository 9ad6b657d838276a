#pragma once

#include "core/Color.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velumo
{

// The one place where the program's colors meet Qt's.
inline QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Qt's color in any spec, as 8-bit sRGB; its transparency is not kept.
inline Rgb fromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

// Gives one color role of a widget's palette a color.
inline void setPaletteColor(QWidget *widget, QPalette::ColorRole role, Rgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(rgb));
    widget->setPalette(palette);
}

} // namespace velumo
