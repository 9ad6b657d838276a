#pragma once

// The math functions of CSS Values and Units 4 (calc(), min(), round(), sin(),
// ...) as they stand for a number, a percentage or an angle in a color function.

#include "core/CssColorResult.h"
#include "core/CssLexer.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace velumo::cssparse
{

/// The type of a calculation, as CSS Values 4 types it.
enum class NumericType { Number, Percentage, Angle, Length };

/// A typed value: angles in degrees, lengths in px.
struct Numeric {
    double value = 0;
    NumericType type = NumericType::Number;
    /// A length relative to a font or the viewport took part: only a page
    /// can give the value.
    bool needsPage = false;
};

/// The channel keywords of a relative color (r, g, b, alpha, ...) and the
/// numbers the origin color gives them.
struct ChannelKeywords {
    std::array<std::string_view, 4> names{};
    std::array<double, 4> values{};
    std::size_t size = 0;

    const double *find(std::string_view word) const noexcept;
};

using MathResult = std::variant<Numeric, CssColorError>;

/// Whether a unit is a length relative to a font or the viewport (em, vw, ...).
bool isPageRelativeUnit(std::string_view unit) noexcept;

/// Whether a function of this name is one of the math functions.
bool isMathFunction(std::string_view name) noexcept;

/// The value of the math function whose name the lexer has just read, up to
/// and with its ')'. Nesting deeper than a bound is Invalid.
MathResult evaluateMath(std::string_view name, Lexer &lexer,
                        const ChannelKeywords *keywords) noexcept;

} // namespace velumo::cssparse
