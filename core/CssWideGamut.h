#pragma once

// The functions of the wide-gamut spaces, brought into sRGB by gamut mapping:
// lab(), lch(), oklab(), oklch(), and color() in a predefined space. Each
// reads the tokens of its arguments.

#include "core/CssResolvedColor.h"
#include "core/CssTokenizer.h"

#include <optional>

namespace velumo::cssparse
{

ColorRead labFunction(const TokenList &arguments) noexcept;
ColorRead lchFunction(const TokenList &arguments) noexcept;
ColorRead oklabFunction(const TokenList &arguments) noexcept;
ColorRead oklchFunction(const TokenList &arguments) noexcept;
/// color(space c1 c2 c3 / alpha), in srgb, srgb-linear, display-p3, a98-rgb,
/// prophoto-rgb, rec2020, xyz, xyz-d50 or xyz-d65.
ColorRead colorFunction(const TokenList &arguments) noexcept;

/// The space a color() names, from its token.
std::optional<ColorSpace> predefinedSpace(const Token &token) noexcept;

} // namespace velumo::cssparse
