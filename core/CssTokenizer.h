#pragma once

// The tokens of a color function's arguments: numbers, percentages,
// dimensions (a number with a unit), names, commas and slashes. A math
// function stands as the one token of its value, a channel keyword of a
// relative color as its number.

#include "core/CssColorResult.h"
#include "core/CssMath.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velumo::cssparse
{

enum class TokenKind { Number, Percentage, Dimension, Ident, Comma, Slash };

struct Token {
    TokenKind kind = TokenKind::Number;
    double value = 0;
    std::string_view name; // the unit of a dimension, the word of an ident
};

// The longest argument list: three channels and an alpha with commas between.
constexpr std::size_t maxTokens = 7;

struct TokenList {
    std::array<Token, maxTokens> items{};
    std::size_t size = 0;
    /// The channels of a relative color: kept as worked out, not clamped as
    /// the function's own syntax clamps them (CSS Color 5).
    bool relative = false;
};

// Splits a function's arguments into tokens. CSS needs no white space between
// tokens that cannot run together, so "10+20+30" is three numbers. Views into
// the text; more than maxTokens tokens, or a function other than the math
// functions, are an error.
std::optional<CssColorError> tokenize(std::string_view text, TokenList &tokens,
                                      const ChannelKeywords *keywords = nullptr) noexcept;

} // namespace velumo::cssparse
