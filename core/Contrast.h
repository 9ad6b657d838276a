#pragma once

// Contrast between two colours as web accessibility guidelines measure it:
// relative luminance from the sRGB channels, and the ratio of the lighter
// colour's luminance to the darker's, each plus 0.05.

#include "core/ColorLogic.h"

#include <string>

namespace velumo
{

enum TTextSize {
    tsNormal, // body text
    tsLarge,  // at least 18 point, or 14 point bold
};

// From 0 (black) to 1 (white). Only the RGB bytes count; the top byte is ignored.
double RelativeLuminance(TColor color) noexcept;

// From 1 (equal luminance) to 21 (black and white); the order of the colours
// does not matter.
double ContrastRatio(TColor a, TColor b) noexcept;

// Level AA: 4.5 for normal text, 3 for large text. The ratio is never rounded
// before the comparison, so 4.4999 fails.
bool PassesAA(double ratio, TTextSize size) noexcept;

// Level AAA: 7 for normal text, 4.5 for large text.
bool PassesAAA(double ratio, TTextSize size) noexcept;

// The ratio with two decimals and ":1", cut rather than rounded so that a text
// reading 4.50:1 or more always passes 4.5: 4.49995 gives "4.49:1".
std::string ContrastRatioText(double ratio);

} // namespace velumo
