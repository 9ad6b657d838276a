#pragma once

// color-mix() of CSS Color 5: colors mixed in an interpolation space.

#include "core/CssResolvedColor.h"

#include <cstddef>
#include <string_view>

namespace velumo::cssparse
{

/// Reads a color nested in another's arguments, one level deeper.
using NestedColorReader = ColorRead (*)(std::string_view text, int depth) noexcept;

/// The most colors one color-mix() takes; CSS sets no limit, a text of more is
/// refused as invalid.
constexpr std::size_t maxMixedColors = 64;

/// The mix the arguments of color-mix() give, its colors read by readNested.
ColorRead colorMix(std::string_view arguments, int depth, NestedColorReader readNested) noexcept;

} // namespace velumo::cssparse
