#pragma once

// The functions that write an sRGB color directly: rgb() and rgba(), hsl()
// and hsla(), hwb(). Each reads the tokens of its arguments.

#include "core/CssColorResult.h"
#include "core/CssTokenizer.h"

namespace velumo::cssparse
{

CssColorResult rgbFunction(const TokenList &arguments) noexcept;
CssColorResult hslFunction(const TokenList &arguments) noexcept;
CssColorResult hwbFunction(const TokenList &arguments) noexcept;

} // namespace velumo::cssparse
