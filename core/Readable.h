#pragma once

// The nearest color a text can take to reach a contrast on its background: of
// all 16,777,216 8-bit sRGB colors that reach the ratio, the one at the
// smallest Euclidean distance in OKLab from the text's own color, found
// exactly; ties go to the smaller stored value (0x00BBGGRR). A text may be
// asked to reach the ratio for normal vision alone or, at the same time, as
// protanopia, deuteranopia, tritanopia and achromatopsia see it.

#include "core/Color.h"
#include "core/VisionSimulation.h"

#include <array>
#include <optional>
#include <string_view>

namespace velumo
{

/// The normal-text levels of the guidelines.
inline constexpr double AaRatio = 4.5;
inline constexpr double AaaRatio = 7.0;

/// Normal vision first, then the dichromacies at full severity and achromatopsia.
inline constexpr std::array<VisionSimulation, 5> EveryColorVision{{
    {VisionDeficiency::None},
    {VisionDeficiency::Protanomaly, MaxSeverityTenths},
    {VisionDeficiency::Deuteranomaly, MaxSeverityTenths},
    {VisionDeficiency::Tritanomaly, MaxSeverityTenths},
    {VisionDeficiency::Achromatopsia},
}};

/// What a text has to reach on its background.
struct ReadableTarget {
    double ratio = AaRatio;   // from 1 to 21, compared unrounded
    bool everyVision = false; // the ratio for each of EveryColorVision, not normal vision alone
};

/// A color in OKLab: lightness 0 (black) to 1 (white); a and b about -0.4..0.4.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

Oklab oklabOf(Rgb color) noexcept;

/// The squared Euclidean distance of two colors in OKLab.
double oklabDistanceSquared(Rgb from, Rgb to) noexcept;

/// The lowest contrast of the text on the background over the visions the
/// target names: the contrast itself for normal vision.
double lowestContrastRatio(Rgb text, Rgb background, bool everyVision) noexcept;

bool isReadable(Rgb text, Rgb background, ReadableTarget target) noexcept;

/// "AAA" for a ratio of 7 or more, else "AA": the level a target is named by.
std::string_view levelName(ReadableTarget target) noexcept;

/// The text itself when it is readable already; otherwise the nearest readable
/// color, or none when no color reaches the target on this background.
std::optional<Rgb> nearestReadableColor(Rgb text, Rgb background, ReadableTarget target) noexcept;

} // namespace velumo
