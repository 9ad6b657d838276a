#pragma once

// The 148 named colors of CSS, as sRGB channels.

#include "core/Color.h"

#include <optional>
#include <string_view>

namespace velumo
{

/// The lowercase CSS name of exactly this color, if it has one. Of two names for
/// one color the first in alphabetical order: aqua, not cyan; gray, not grey.
std::optional<std::string_view> cssColorName(Rgb color) noexcept;

namespace cssparse
{

/// The color a name stands for, the name read regardless of case.
std::optional<Rgb> namedColor(std::string_view name) noexcept;

} // namespace cssparse

} // namespace velumo
