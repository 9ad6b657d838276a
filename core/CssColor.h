#pragma once

// CSS color texts: reading every form of CSS Color 4 and 5 a web author may
// paste, and writing a color back as hex, rgb(), hsl() or oklch() text. Plain
// C++ with no Qt; texts are UTF-8.
//
// Accepted: the named colors and transparent (case-insensitive), #rgb, #rgba,
// #rrggbb, #rrggbbaa, rgb()/rgba() and hsl()/hsla() in comma and space syntax,
// hwb(), lab(), lch(), oklab(), oklch() and color() in the predefined spaces
// (srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb,
// rec2020, xyz, xyz-d50, xyz-d65), surrounding white space and one trailing
// ';'. A function whose closing ')' is missing at the very end is closed, as
// CSS does at the end of a value. A color outside sRGB is brought into it by
// CSS Color 4's gamut mapping.
//
// With them, as CSS Values 4 and CSS Color 5 define them: the math functions
// (calc(), min(), max(), clamp(), round(), mod(), rem(), abs(), sign(), the
// trigonometric ones, pow(), sqrt(), hypot(), log(), exp(), progress(), and
// e, pi, infinity, NaN) in every numeric place, color-mix() in every
// interpolation space, relative colors (rgb(from ...) and the like),
// alpha(from ...) and contrast-color(), nested in one another up to a bound.
//
// A declaration ("color: #abc;", "--brand: red !important") gives its value;
// of several declarations, the one whose value is a color.
//
// CSS comments and backslash escapes are read as a style sheet reads them.
//
// Refused by design (CssColorError::Unsupported), as only a page gives them a
// color: currentcolor, system colors (Canvas, ButtonText, ...), CSS-wide
// keywords (inherit, initial, ...), light-dark(), var(), env(), attr(),
// sibling-index() and sibling-count() anywhere, lengths relative to a font or
// the viewport (em, vw, ...); and device-cmyk(), which has no one sRGB color.
// cssPageNeed says which it is.

#include "core/ColorText.h" // cssHex
#include "core/CssColorResult.h"
#include "core/CssColorWriters.h" // cssRgb, cssHsl, cssOklch
#include "core/CssNamedColors.h"  // cssColorName
#include "core/CssPageNeed.h"     // cssPageNeed

#include <string_view>

namespace velumo
{

/// The color a browser computes for the text, or why there is none.
CssColorResult parseCssColor(std::string_view text) noexcept;

} // namespace velumo
