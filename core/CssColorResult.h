#pragma once

// What reading a CSS color text gives: the color, or why there is none.

#include "core/Color.h"

#include <cstddef>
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
    Unsupported,   // a CSS color form refused by design (see CssColor.h)
    SeveralColors, // more than one color, in a list or in several declarations
    Invalid,       // not a CSS color
};

/// Texts longer than this are refused before any other look at them.
inline constexpr std::size_t MaxCssColorLength = 4096;

using CssColorResult = std::variant<ParsedCssColor, CssColorError>;

} // namespace velumo
