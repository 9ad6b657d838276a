#pragma once

// The tokens of CSS text one at a time, as the color functions and the math
// functions inside them read their arguments.

#include "core/CssColorResult.h"

#include <cstddef>
#include <string_view>

namespace velumo::cssparse
{

enum class LexKind {
    End,
    Number,
    Percentage,
    Dimension, // a number with a unit
    Ident,
    Function, // a name directly followed by '('; the name without it
    Open,     // a '(' on its own
    Close,
    Comma,
    Delim, // one character: + - * /
    Bad,   // a character no color text holds
};

struct LexToken {
    LexKind kind = LexKind::End;
    double value = 0;
    std::string_view name; // the unit of a dimension, the word of an ident or function
    char delim = 0;
    bool spaceBefore = false;
    bool spaceAfter = false;
};

/// Reads the tokens of a text; views into it.
class Lexer
{
public:
    explicit Lexer(std::string_view text) noexcept : text_(text) {}

    LexToken next() noexcept;
    LexToken peek() noexcept;
    bool atEnd() noexcept { return peek().kind == LexKind::End; }

private:
    LexToken scan() noexcept;

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace velumo::cssparse
