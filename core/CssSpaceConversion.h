#pragma once

// Colors from XYZ into each space of CSS, and between sRGB and its polar
// forms hsl and hwb: what mixing and relative colors convert with. The other
// way, into XYZ, is ColorSpaces.h's.

#include "core/ColorSpaces.h"

namespace velumo::cssparse
{

/// The components in the space, from XYZ relative to D65; not gamut mapped.
Components fromXyzD65(ColorSpace space, const Components &xyz) noexcept;

/// Hue (degrees, NaN where it is powerless), saturation and lightness in
/// percent, from gamma-encoded sRGB 0..1.
Components hslFromSrgb(const Components &srgb) noexcept;

/// Gamma-encoded sRGB, not limited to 0..1, from hue, saturation and
/// lightness in percent.
Components srgbFromHsl(const Components &hsl) noexcept;

/// Hue (degrees, NaN where it is powerless), whiteness and blackness in percent.
Components hwbFromSrgb(const Components &srgb) noexcept;

Components srgbFromHwb(const Components &hwb) noexcept;

} // namespace velumo::cssparse
