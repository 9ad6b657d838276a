#include "core/CssTokenizer.h"

#include "core/CssChars.h"
#include "core/CssKeywords.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace velumo::cssparse
{

namespace
{

// The value of digits from_chars finds out of range: infinite when the number is
// large, zero when it is tiny. The digits have no sign.
double outOfRangeValue(std::string_view digits) noexcept
{
    std::size_t pos = 0;
    long long magnitude = 0; // decimal digits before the point, or minus zeros after it
    while (pos < digits.size() && digits[pos] == '0')
        ++pos;
    bool nonZero = false;
    while (pos < digits.size() && isDigit(digits[pos])) {
        ++magnitude;
        nonZero = true;
        ++pos;
    }
    if (pos < digits.size() && digits[pos] == '.') {
        ++pos;
        while (pos < digits.size() && isDigit(digits[pos])) {
            if (digits[pos] != '0')
                nonZero = true;
            if (!nonZero)
                --magnitude;
            ++pos;
        }
    }
    long long exponent = 0;
    bool negativeExponent = false;
    if (pos < digits.size() && (digits[pos] == 'e' || digits[pos] == 'E')) {
        ++pos;
        if (pos < digits.size() && (digits[pos] == '+' || digits[pos] == '-'))
            negativeExponent = digits[pos++] == '-';
        for (; pos < digits.size(); ++pos)
            exponent = std::min(exponent * 10 + (digits[pos] - '0'), 1'000'000'000LL);
    }
    magnitude += negativeExponent ? -exponent : exponent;
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Reads a CSS number at text[pos], which the caller has seen starts one.
std::optional<double> scanNumber(std::string_view text, std::size_t &pos) noexcept
{
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-')
        negative = text[pos++] == '-';
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    if (pos + 1 < text.size() && text[pos] == '.' && isDigit(text[pos + 1])) {
        pos += 2;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t next = pos + 1;
        if (next < text.size() && (text[next] == '+' || text[next] == '-'))
            ++next;
        if (next < text.size() && isDigit(text[next])) {
            pos = next;
            while (pos < text.size() && isDigit(text[pos]))
                ++pos;
        }
    }
    const std::string_view digits = text.substr(start, pos - start);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = outOfRangeValue(digits);
    else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return negative ? -value : value;
}

bool startsNumber(std::string_view text, std::size_t pos) noexcept
{
    const auto at = [&](std::size_t i) {
        return i < text.size() ? text[i] : '\0';
    };
    std::size_t i = pos;
    if (at(i) == '+' || at(i) == '-')
        ++i;
    return isDigit(at(i)) || (at(i) == '.' && isDigit(at(i + 1)));
}

} // namespace

std::optional<CssColorError> tokenize(std::string_view text, TokenList &tokens) noexcept
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (isSpace(c)) {
            ++pos;
            continue;
        }
        Token token;
        if (c == ',') {
            token.kind = TokenKind::Comma;
            ++pos;
        } else if (c == '/') {
            token.kind = TokenKind::Slash;
            ++pos;
        } else if (startsNumber(text, pos)) {
            const auto value = scanNumber(text, pos);
            if (!value)
                return CssColorError::Invalid;
            token.value = *value;
            if (pos < text.size() && text[pos] == '%') {
                token.kind = TokenKind::Percentage;
                ++pos;
            } else if (startsName(text, pos)) {
                token.kind = TokenKind::Dimension;
                token.name = scanName(text, pos);
            }
        } else if (startsName(text, pos)) {
            token.kind = TokenKind::Ident;
            token.name = scanName(text, pos);
            if (pos < text.size() && text[pos] == '(')
                return isRefusedFunction(token.name) ? CssColorError::Unsupported
                                                     : CssColorError::Invalid;
        } else {
            return CssColorError::Invalid;
        }
        if (tokens.size == maxTokens)
            return CssColorError::Invalid;
        tokens.items[tokens.size++] = token;
    }
    return std::nullopt;
}

} // namespace velumo::cssparse
