#pragma once

// sRGB channels from the numbers of hsl() and hwb(), rounded as browsers
// round them. Percentages are 0..100, hues in degrees.

#include "core/Color.h"

#include <cstdint>

namespace velumo::cssparse
{

/// A channel given as a percentage of 255: clamped, then rounded half up.
std::uint8_t byteFromPercent(double percent) noexcept;

/// The hue in [0, 360); an infinite one gives 0 as in browsers.
double normalizeHue(double degrees) noexcept;

/// Takes the hue in [0, 360) and the others clamped to 0..100.
Rgb hslToRgb(double hue, double saturation, double lightness) noexcept;

/// Takes the hue in [0, 360) and whiteness and blackness of at least 0.
Rgb hwbToRgb(double hue, double whiteness, double blackness) noexcept;

} // namespace velumo::cssparse
