#pragma once

// A color function, from its name and the text between its parentheses.

#include "core/CssColorMix.h"
#include "core/CssResolvedColor.h"

#include <string_view>

namespace velumo::cssparse
{

/// The color of name(arguments): one of the color functions by name,
/// regardless of case, a relative color (from ...), alpha(from ...) or
/// color-mix(). Colors nested in the arguments are read by readNested, one
/// level deeper; a function that needs a page (var(), light-dark(), ...) is
/// Unsupported.
ColorRead parseFunction(std::string_view name, std::string_view arguments, int depth,
                        NestedColorReader readNested) noexcept;

} // namespace velumo::cssparse
