#pragma once

// The arguments of a color function: three components and an optional alpha,
// and how each kind of component is read from its token.

#include "core/CssTokenizer.h"

#include <array>
#include <cstddef>
#include <optional>

namespace velumo::cssparse
{

// The arguments of a color function: three components and an optional alpha.
struct Arguments {
    std::array<const Token *, 4> values{};
    std::size_t count = 0;
    bool legacy = false; // comma-separated
};

/// The arguments from token first on: color() names its space before them.
/// None when they are not three or four, separated by commas (the legacy
/// syntax) or by spaces with an optional "/ alpha".
std::optional<Arguments> splitArguments(const TokenList &tokens, std::size_t first = 0) noexcept;

/// The keyword none, which stands for 0 in the space syntax.
bool isNone(const Token &token) noexcept;

/// A number or percentage (times percentScale); none (0) too in space syntax.
std::optional<double> percentOrNumber(const Token &token, bool legacy,
                                      double percentScale) noexcept;

/// The alpha clamped to 0..1 (1 when there is none, NaN read as 0); nullopt
/// when it is no alpha.
std::optional<double> alphaOf(const Arguments &args) noexcept;

/// Which of the components and the alpha are none.
std::array<bool, 4> noneOf(const Arguments &args) noexcept;

/// A hue in [0, 360) from a number (degrees) or an angle in deg, grad, rad or
/// turn; none (0) too in space syntax.
std::optional<double> hueDegrees(const Token &token, bool legacy) noexcept;

} // namespace velumo::cssparse
