#pragma once

// color-mix() of CSS Color 5: two colors mixed in an interpolation space.

#include "core/CssResolvedColor.h"

#include <string_view>

namespace velumo::cssparse
{

/// Reads a color nested in another's arguments, one level deeper.
using NestedColorReader = ColorRead (*)(std::string_view text, int depth) noexcept;

/// The mix the arguments of color-mix() give, its colors read by readNested.
ColorRead colorMix(std::string_view arguments, int depth, NestedColorReader readNested) noexcept;

} // namespace velumo::cssparse
