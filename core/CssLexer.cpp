/*
 * Cuts CSS text into tokens on demand, with pos_ as the only state that moves. scan does the work:
 * it skips white space, tries a number, then a name, then a single character, and notes whether
 * space stood on either side. next keeps the new position and peek puts the old one back. Numbers
 * too large or too small for a double become infinity or zero instead of an error.
 */
#include "core/CssLexer.h"

#include "core/CssChars.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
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
    // Only the sign of the final sum matters. "1e400" gives 1 + 400 = 401, hence infinity;
    // "0.001e-400" gives -2 - 400 = -402, hence zero.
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
            // Zeros after the point lower the magnitude only until the first nonzero digit, so
            // 0.05 counts one and 12.00 counts none.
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
        // The cap keeps a very long exponent from overflowing the integer.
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
    // The sign is taken off here because std::from_chars does not accept a leading plus; a minus
    // is applied again at the end.
    if (text[pos] == '+' || text[pos] == '-')
        negative = text[pos++] == '-';
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    // A point belongs to the number only when a digit follows, so "1." ends after the 1.
    if (pos + 1 < text.size() && text[pos] == '.' && isDigit(text[pos + 1])) {
        pos += 2;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
    }
    // An e starts an exponent only when a digit follows it, with or without a sign: "1e3" is 1000,
    // while in "1em" the e is left for the unit.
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
    // Reading past the end gives a null character, which is neither digit, sign nor point, so
    // looking ahead needs no further bounds checks.
    const auto at = [&](std::size_t i) {
        return i < text.size() ? text[i] : '\0';
    };
    std::size_t i = pos;
    if (at(i) == '+' || at(i) == '-')
        ++i;
    return isDigit(at(i)) || (at(i) == '.' && isDigit(at(i + 1)));
}

} // namespace

LexToken Lexer::peek() noexcept
{
    const std::size_t start = pos_;
    const LexToken token = scan();
    pos_ = start;
    return token;
}

LexToken Lexer::next() noexcept
{
    return scan();
}

LexToken Lexer::scan() noexcept
{
    LexToken token;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
    // The start of the text counts as space, just as its end does for spaceAfter.
    token.spaceBefore = pos_ > start || pos_ == 0;
    if (pos_ == text_.size()) {
        token.kind = LexKind::End;
        return token;
    }
    const char c = text_[pos_];
    // Numbers are tried before operators, so "-5" is one number and "1 -5" is two numbers with no
    // operator between them.
    if (startsNumber(text_, pos_)) {
        const auto value = scanNumber(text_, pos_);
        if (!value) {
            token.kind = LexKind::Bad;
            return token;
        }
        token.kind = LexKind::Number;
        token.value = *value;
        // A percent sign or unit must touch the number; after a space it is scanned as a token of
        // its own.
        if (pos_ < text_.size() && text_[pos_] == '%') {
            token.kind = LexKind::Percentage;
            ++pos_;
        } else if (startsName(text_, pos_)) {
            token.kind = LexKind::Dimension;
            token.name = scanName(text_, pos_);
        }
    } else if (startsName(text_, pos_)) {
        token.name = scanName(text_, pos_);
        token.kind = LexKind::Ident;
        // The parenthesis must touch the name and is consumed with it, so a reader of a Function
        // token starts directly at the first argument.
        if (pos_ < text_.size() && text_[pos_] == '(') {
            token.kind = LexKind::Function;
            ++pos_;
        }
    } else {
        // The character is consumed even when it turns out Bad, so the lexer moves on with every
        // call.
        ++pos_;
        switch (c) {
        case '(':
            token.kind = LexKind::Open;
            break;
        case ')':
            token.kind = LexKind::Close;
            break;
        case ',':
            token.kind = LexKind::Comma;
            break;
        case '+':
        case '-':
        case '*':
        case '/':
            token.kind = LexKind::Delim;
            token.delim = c;
            break;
        default:
            token.kind = LexKind::Bad;
            break;
        }
    }
    token.spaceAfter = pos_ == text_.size() || isSpace(text_[pos_]);
    return token;
}

} // namespace velumo::cssparse
