#pragma once

// Contrast between two colors as web accessibility guidelines measure it:
// relative luminance from the sRGB channels, and the ratio of the lighter
// color's luminance to the darker's, each plus 0.05.

#include "core/Color.h"

#include <string>

namespace velumo
{

enum class TextSize {
    Normal, // body text
    Large,  // at least 18 point, or 14 point bold
};

// From 0 (black) to 1 (white).
double relativeLuminance(Rgb color) noexcept;

// From 1 (equal luminance) to 21 (black and white); the order of the colors
// does not matter.
double contrastRatio(Rgb a, Rgb b) noexcept;

// Level AA: 4.5 for normal text, 3 for large text. The ratio is never rounded
// before the comparison, so 4.4999 fails.
bool passesAA(double ratio, TextSize size) noexcept;

// Level AAA: 7 for normal text, 4.5 for large text.
bool passesAAA(double ratio, TextSize size) noexcept;

// The ratio with two decimals and ":1", cut rather than rounded so that a text
// reading 4.50:1 or more always passes 4.5: 4.49995 gives "4.49:1".
std::string contrastRatioText(double ratio);

} // namespace velumo
