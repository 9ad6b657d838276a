#pragma once

// Test failures show a color as #RRGGBB rather than as three bytes.

#include "core/Color.h"

#include <cstdio>
#include <ostream>

namespace velumo
{

inline std::ostream &operator<<(std::ostream &out, const Rgb &color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    return out << text;
}

} // namespace velumo
