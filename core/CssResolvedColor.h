#pragma once

// A color as a CSS color function gives it, in its own space and before it is
// brought into sRGB: what color-mix() and relative colors work on.

#include "core/ColorSpaces.h"
#include "core/CssColorResult.h"

#include <array>
#include <variant>

namespace velumo::cssparse
{

/// How a color's components are to be read.
enum class ColorModel {
    Rgb,   // rgb(), hex and names: sRGB 0..1, clamped and rounded as browsers do
    Hsl,   // hue in degrees, saturation and lightness in percent
    Hwb,   // hue in degrees, whiteness and blackness in percent
    Space, // one of the spaces of ColorSpaces.h, gamut mapped into sRGB
};

/// A model and, for ColorModel::Space, its space: where a color lives.
struct ColorPlace {
    ColorModel model = ColorModel::Space;
    ColorSpace space = ColorSpace::Srgb;
};

struct ResolvedColor {
    ColorPlace place;
    Components components{};
    double alpha = 1;
    /// The components and the alpha given as none (or carried as missing
    /// through a conversion); their values are 0.
    std::array<bool, 4> missing{};
};

using ColorRead = std::variant<ResolvedColor, CssColorError>;

/// The index of the hue among the components, or -1.
int hueIndex(ColorPlace place) noexcept;

/// The color in another place, its missing components carried forward where
/// the other place has the like component, and an achromatic color's hue
/// made missing, as CSS Color 4 converts for interpolation.
ResolvedColor convertedTo(const ResolvedColor &color, ColorPlace place) noexcept;

/// Gamma-encoded sRGB, not limited to its gamut.
Components srgbOf(const ResolvedColor &color) noexcept;

/// The color in 8-bit sRGB, and what was lost getting it there.
ParsedCssColor finished(const ResolvedColor &color) noexcept;

} // namespace velumo::cssparse
