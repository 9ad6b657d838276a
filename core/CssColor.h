#pragma once

// CSS color texts: reading every form of CSS Color 4 a web author may paste,
// and writing a color back as hex, rgb() or hsl() text. Plain C++ with no Qt;
// texts are UTF-8.
//
// Accepted: the named colors and transparent (case-insensitive), #rgb, #rgba,
// #rrggbb, #rrggbbaa, rgb()/rgba() and hsl()/hsla() in comma and space syntax,
// hwb(), lab(), lch(), oklab(), oklch() and color() in the predefined spaces
// (srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d50,
// xyz-d65), surrounding white space and one trailing ';'. A function whose
// closing ')' is missing at the very end is closed, as CSS does at the end of a
// value. A color outside sRGB is brought into it by CSS Color 4's gamut mapping.
//
// A declaration ("color: #abc;", "--brand: red !important") gives its value;
// of several declarations, the one whose value is a color.
//
// Refused by design (CssColorError::Unsupported): currentcolor, system colors
// (Canvas, ButtonText, ...), CSS-wide keywords (inherit, initial, ...),
// color-mix(), light-dark() and the like, math functions (calc(), min(), ...)
// and var(), env(), attr() anywhere, relative colors (rgb(from ...)), CSS
// comments and backslash escapes. None has one fixed sRGB value without a page
// around it.

#include "core/Color.h"
#include "core/ColorText.h" // cssHex, the "#RRGGBB" writer the generated code shares

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velumo
{

/// A color read from CSS text.
struct ParsedCssColor {
    Rgb rgb;
    /// The text had an alpha below 1 (or was transparent): the channels are
    /// kept as written, the transparency is lost.
    bool alphaDropped = false;
    /// The color lay outside sRGB and was gamut mapped into it.
    bool gamutMapped = false;

    friend bool operator==(const ParsedCssColor &, const ParsedCssColor &) = default;
};

/// Why a text gives no color.
enum class CssColorError {
    Empty,         // nothing but white space (and a ';')
    TooLong,       // longer than MaxCssColorLength bytes
    Unsupported,   // a CSS color form refused by design (see above)
    SeveralColors, // more than one color, in a list or in several declarations
    Invalid,       // not a CSS color
};

/// Texts longer than this are refused before any other look at them.
inline constexpr std::size_t MaxCssColorLength = 4096;

using CssColorResult = std::variant<ParsedCssColor, CssColorError>;

/// The color a browser computes for the text, or why there is none.
CssColorResult parseCssColor(std::string_view text) noexcept;

/// The lowercase CSS name of exactly this color, if it has one. Of two names for
/// one color the first in alphabetical order: aqua, not cyan; gray, not grey.
std::optional<std::string_view> cssColorName(Rgb color) noexcept;

/// "rgb(r g b)": integer channels, separated by spaces as CSS Color 4 writes them.
std::string cssRgb(Rgb color);

/// "hsl(h s% l%)", each number with as few decimals as it takes for parseCssColor
/// to read the text back as exactly this color; the hue lies in [0, 360).
std::string cssHsl(Rgb color);

} // namespace velumo
