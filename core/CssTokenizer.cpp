/*
 * Turns the text between a color function's parentheses into a flat list of tokens. A loop takes
 * one lexeme at a time from the Lexer; a math function is evaluated on the spot from that same
 * lexer and a channel keyword is looked up, so code reading the list meets plain values. A failure
 * ends the loop at once and leaves the tokens stored so far in the caller's list.
 */
#include "core/CssTokenizer.h"

#include "core/CssKeywords.h"
#include "core/CssLexer.h"

namespace velumo::cssparse
{

namespace
{

// The token a math function's value stands as; angles in degrees.
std::optional<Token> tokenOf(const Numeric &value) noexcept
{
    switch (value.type) {
    case NumericType::Number:
        return Token{TokenKind::Number, value.value, {}};
    case NumericType::Percentage:
        return Token{TokenKind::Percentage, value.value, {}};
    case NumericType::Angle:
        return Token{TokenKind::Dimension, value.value, "deg"};
    // A length has no token to stand as: it falls through to the empty result, which tokenize
    // answers with Invalid.
    case NumericType::Length:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<CssColorError> tokenize(std::string_view text, TokenList &tokens,
                                      const ChannelKeywords *keywords) noexcept
{
    Lexer lexer(text);
    for (;;) {
        const LexToken lexed = lexer.next();
        Token token;
        switch (lexed.kind) {
        case LexKind::End:
            return std::nullopt;
        case LexKind::Number:
            token = {TokenKind::Number, lexed.value, {}};
            break;
        case LexKind::Percentage:
            token = {TokenKind::Percentage, lexed.value, {}};
            break;
        case LexKind::Dimension:
            token = {TokenKind::Dimension, lexed.value, lexed.name};
            break;
        case LexKind::Ident:
            // With a null keywords pointer, a word that names a channel stays an ident like any
            // other.
            if (const double *channel = keywords ? keywords->find(lexed.name) : nullptr)
                token = {TokenKind::Number, *channel, {}};
            else
                token = {TokenKind::Ident, 0, lexed.name};
            break;
        case LexKind::Comma:
            token.kind = TokenKind::Comma;
            break;
        case LexKind::Delim:
            if (lexed.delim != '/')
                return CssColorError::Invalid;
            token.kind = TokenKind::Slash;
            break;
        case LexKind::Function: {
            if (!isMathFunction(lexed.name))
                return isRefusedFunction(lexed.name) ? CssColorError::Unsupported
                                                     : CssColorError::Invalid;
            const MathResult value = evaluateMath(lexed.name, lexer, keywords);
            if (const auto *error = std::get_if<CssColorError>(&value))
                return *error;
            const Numeric &numeric = *std::get_if<Numeric>(&value);
            // Tested before tokenOf, so a length that needs the page is reported as Unsupported
            // and not as Invalid.
            if (numeric.needsPage)
                return CssColorError::Unsupported;
            const auto math = tokenOf(numeric);
            if (!math)
                return CssColorError::Invalid;
            token = *math;
            break;
        }
        default:
            return CssColorError::Invalid;
        }
        // End returns before this test, so seven tokens pass and an eighth is refused before it is
        // written past the array.
        if (tokens.size == maxTokens)
            return CssColorError::Invalid;
        tokens.items[tokens.size++] = token;
    }
}

} // namespace velumo::cssparse
