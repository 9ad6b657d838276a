#pragma once

// The functions of the wide-gamut spaces, brought into sRGB by gamut mapping:
// lab(), lch(), oklab(), oklch(), and color() in a predefined space. Each
// reads the tokens of its arguments.

#include "core/CssColorResult.h"
#include "core/CssTokenizer.h"

namespace velumo::cssparse
{

CssColorResult labFunction(const TokenList &arguments) noexcept;
CssColorResult lchFunction(const TokenList &arguments) noexcept;
CssColorResult oklabFunction(const TokenList &arguments) noexcept;
CssColorResult oklchFunction(const TokenList &arguments) noexcept;
/// color(space c1 c2 c3 / alpha), in srgb, srgb-linear, display-p3, a98-rgb,
/// prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65.
CssColorResult colorFunction(const TokenList &arguments) noexcept;

} // namespace velumo::cssparse
