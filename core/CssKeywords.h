#pragma once

// The CSS words for a color that only a page can give, which the parser
// refuses by design.

#include <string_view>

namespace velumo::cssparse
{

/// currentcolor, a CSS-wide keyword (inherit, initial, ...) or a system color
/// (Canvas, ButtonText, ...), regardless of case.
bool isRefusedKeyword(std::string_view word) noexcept;

/// A function that depends on the page or gives no single color:
/// light-dark(), device-cmyk(), var(), env(), attr().
bool isRefusedFunction(std::string_view name) noexcept;

} // namespace velumo::cssparse
