/*
 * Checks the layout of a color function's argument tokens and reads single arguments as numbers.
 * splitArguments comes first and yields three or four values, which alphaOf and noneOf then take
 * as a whole, while percentOrNumber and hueDegrees read one token each. Bad input is reported as
 * an empty optional.
 */
#include "core/CssArguments.h"

#include "core/CssChannels.h"
#include "core/CssChars.h"

#include <algorithm>

namespace velumo::cssparse
{

// A comma anywhere selects the legacy form, with commas between all values; otherwise only a slash
// before the fourth value is allowed. The result points into the token list, which must outlive
// it.
std::optional<Arguments> splitArguments(const TokenList &tokens, std::size_t first) noexcept
{
    Arguments args;
    if (first > tokens.size)
        return std::nullopt;
    // The check above keeps the unsigned subtraction below from wrapping.
    const auto *begin = tokens.items.data() + first;
    const std::size_t size = tokens.size - first;
    const auto *end = begin + size;
    args.legacy =
        std::any_of(begin, end, [](const Token &t) { return t.kind == TokenKind::Comma; });
    const TokenKind separator = args.legacy ? TokenKind::Comma : TokenKind::Slash;
    for (std::size_t i = 0; i < size; ++i) {
        const Token &token = begin[i];
        const bool separatorExpected = args.legacy ? i % 2 == 1 : i == 3;
        if (separatorExpected) {
            if (token.kind != separator)
                return std::nullopt;
            continue;
        }
        if (token.kind == TokenKind::Comma || token.kind == TokenKind::Slash ||
            args.count == args.values.size())
            return std::nullopt;
        args.values[args.count++] = &token;
    }
    // Catches a trailing separator: "1, 2, 3," has 6 tokens where three values need 5, and "1 2 3
    // /" has 4 instead of 3.
    const std::size_t expectedTokens =
        args.legacy ? 2 * args.count - 1 : args.count + (args.count > 3);
    if ((args.count != 3 && args.count != 4) || size != expectedTokens)
        return std::nullopt;
    return args;
}

bool isNone(const Token &token) noexcept
{
    return token.kind == TokenKind::Ident && equalsLower(token.name, "none");
}

std::optional<double> percentOrNumber(const Token &token, bool legacy, double percentScale) noexcept
{
    if (token.kind == TokenKind::Number)
        return token.value;
    if (token.kind == TokenKind::Percentage)
        return token.value * percentScale;
    if (!legacy && isNone(token))
        return 0.0;
    return std::nullopt;
}

std::optional<double> alphaOf(const Arguments &args) noexcept
{
    if (args.count < 4)
        return 1.0;
    const auto alpha = percentOrNumber(*args.values[3], args.legacy, 0.01);
    if (!alpha)
        return std::nullopt;
    // Clamps to 0..1, and the form of the test turns NaN into 0.
    return *alpha > 0 ? std::min(*alpha, 1.0) : 0.0;
}

// Keeps what the number readers lose, since they turn "none" into a plain 0. Places past the count
// stay false.
std::array<bool, 4> noneOf(const Arguments &args) noexcept
{
    std::array<bool, 4> none{};
    for (std::size_t i = 0; i < args.count; ++i)
        none[i] = isNone(*args.values[i]);
    return none;
}

// A bare number is taken as degrees, and units are converted before normalizing: 100grad and
// 0.25turn both become 90. Percentages and unknown units are refused.
std::optional<double> hueDegrees(const Token &token, bool legacy) noexcept
{
    if (token.kind == TokenKind::Number)
        return normalizeHue(token.value);
    if (!legacy && isNone(token))
        return 0.0;
    if (token.kind != TokenKind::Dimension)
        return std::nullopt;
    const double value = token.value;
    if (equalsLower(token.name, "deg"))
        return normalizeHue(value);
    if (equalsLower(token.name, "grad"))
        return normalizeHue(value * 360 / 400);
    if (equalsLower(token.name, "rad"))
        return normalizeHue(value * 180 / 3.14159265358979323846);
    if (equalsLower(token.name, "turn"))
        return normalizeHue(value * 360);
    return std::nullopt;
}

} // namespace velumo::cssparse
