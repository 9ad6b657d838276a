#pragma once

// The functions that write an sRGB color directly: rgb() and rgba(), hsl()
// and hsla(), hwb(). Each reads the tokens of its arguments.

#include "core/CssResolvedColor.h"
#include "core/CssTokenizer.h"

namespace velumo::cssparse
{

ColorRead rgbFunction(const TokenList &arguments) noexcept;
ColorRead hslFunction(const TokenList &arguments) noexcept;
ColorRead hwbFunction(const TokenList &arguments) noexcept;

} // namespace velumo::cssparse
