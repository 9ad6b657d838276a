#pragma once

// One CSS color value, with nothing around it: #hex, a keyword or a function.

#include "core/CssColorResult.h"

#include <string_view>

namespace velumo::cssparse
{

/// The color of one value; white space around it is the caller's to take away.
CssColorResult parseValue(std::string_view text) noexcept;

} // namespace velumo::cssparse
