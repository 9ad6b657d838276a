#pragma once

// The color spaces of CSS Color 4, converted as its sample code does, and its
// gamut mapping into sRGB. Plain C++ with no Qt.
//
// Components are as CSS writes them after parsing: RGB spaces 0..1 in gamut
// (gamma encoded, except srgb-linear), XYZ with white at Y = 1, Lab and LCH
// lightness 0..100, OKLab and OKLCH lightness 0..1, hues in degrees.

#include "core/Color.h"

#include <array>

namespace velumo
{

using Components = std::array<double, 3>;

enum class ColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020, // display referred: gamma 2.4 (ITU-R BT.1886), mirrored below 0
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
};

/// CIE XYZ relative to D65; D50 spaces are adapted by the Bradford transform.
Components xyzD65From(ColorSpace space, const Components &components) noexcept;

/// Gamma-encoded sRGB, not limited to its gamut, from XYZ relative to D65.
Components srgbFromXyzD65(const Components &xyz) noexcept;

/// Gamma-encoded sRGB, not limited to its gamut.
Components srgbFrom(ColorSpace space, const Components &components) noexcept;

/// OKLCH (lightness 0..1, chroma, hue in degrees) from XYZ relative to D65.
Components oklchFromXyzD65(const Components &xyz) noexcept;

/// Lightness, chroma and hue in degrees to lightness and the two opposing
/// axes: LCH to Lab, OKLCH to OKLab.
Components rectangularFromPolar(const Components &lch) noexcept;

/// Lab or OKLab to lightness, chroma and hue in degrees (0..360).
Components polarFromRectangular(const Components &lab) noexcept;

/// A 3x3 matrix by rows.
using Matrix = std::array<Components, 3>;

/// OKLab's first step from linear sRGB: the cone responses (LMS), as the
/// sRGB-to-XYZ and XYZ-to-LMS matrices make them, in one matrix. Every entry
/// is positive, so each response grows with each channel.
extern const Matrix LinearSrgbToLms;

/// OKLab's second step: lightness, a and b from the cube roots of the cone
/// responses.
extern const Matrix LmsRootsToOklab;

/// OKLab (lightness 0..1, a and b about -0.4..0.4) from the cube roots of the
/// cone responses: the second step alone, for code that works out the first.
Components oklabFromLmsRoots(const Components &roots) noexcept;

/// OKLab from linear sRGB (0..1 in gamut) by the two steps above.
Components oklabFromLinearSrgb(const Components &linear) noexcept;

/// A color brought into sRGB.
struct SrgbInGamut {
    Components srgb; // gamma encoded, each in 0..1
    /// The color lay outside sRGB by more than rounding noise.
    bool mapped = false;
};

/// The color brought into sRGB by CSS Color 4's gamut mapping: chroma reduced
/// in OKLCH until clipping the rest changes it by less than a just-noticeable
/// difference (0.02 in OKLab).
SrgbInGamut mapIntoSrgb(ColorSpace space, const Components &components) noexcept;

/// Gamma-encoded sRGB in 0..1 rounded to 8-bit channels; NaN gives 0.
Rgb rgbFromSrgb(const Components &srgb) noexcept;

} // namespace velumo
