#pragma once

// A color written back as CSS rgb(), hsl() and oklch() text. Its "#RRGGBB" form is
// cssHex, beside the other hexadecimal texts in ColorText.h.

#include "core/Color.h"

#include <string>

namespace velumo
{

/// "rgb(r g b)": integer channels, separated by spaces as CSS Color 4 writes them.
std::string cssRgb(Rgb color);

/// "hsl(h s% l%)", each number with as few decimals as it takes for parseCssColor
/// to read the text back as exactly this color; the hue lies in [0, 360).
std::string cssHsl(Rgb color);

/// "oklch(l c h)": lightness 0..1, chroma and hue in [0, 360), each with as few
/// decimals as it takes for parseCssColor to read the text back as exactly
/// this color.
std::string cssOklch(Rgb color);

} // namespace velumo
