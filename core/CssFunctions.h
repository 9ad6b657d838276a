#pragma once

// A color function, from its name and the text between its parentheses.

#include "core/CssColorResult.h"

#include <string_view>

namespace velumo::cssparse
{

/// The color of name(arguments): one of the color functions by name,
/// regardless of case; a function refused by design, or a relative color
/// (from ...), is Unsupported.
CssColorResult parseFunction(std::string_view name, std::string_view arguments) noexcept;

} // namespace velumo::cssparse
