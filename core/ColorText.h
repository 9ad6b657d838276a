#pragma once

// The hexadecimal and HTML text forms of numbers and colors, and the
// composition of a color from its three components.

#include "core/Color.h"
#include "core/IntSyntax.h"

#include <cstdint>
#include <string>

namespace velumo
{

enum class ColorTextStyle {
    Quoted, // inside an HTML tag: wrapped in double quotes
    Bare,   // in CSS: no quotes
};

// The number as an unsigned 32-bit value in uppercase hexadecimal, at least two
// digits: 10 -> "0A", 999 -> "3E7", -1 -> "FFFFFFFF".
std::string hexAtLeastTwoDigits(std::int32_t number);

// Converts "$00" + hexAtLeastTwoDigits(blue) + (green) + (red) with strictToInt,
// so a component outside 0-255 shifts the others, and a composed text of more
// than eight significant digits gives the error naming that text.
Converted<Color> composeColor(std::int32_t red, std::int32_t green, std::int32_t blue);

// A table name when the value has one, else "#RRGGBB" (uppercase, top byte
// ignored); ColorTextStyle::Quoted wraps either in double quotes.
std::string colorToHtml(Color color, ColorTextStyle style);

/// "#RRGGBB" in uppercase, as the generated code writes hexadecimal.
std::string cssHex(Rgb color);

} // namespace velumo
