/*
 * Finds cut points outside parentheses by counting nesting depth, and returns the text's length
 * when nothing matches.
 */
#include "core/CssPieces.h"

#include "core/CssChars.h"

namespace velumo::cssparse
{

std::size_t findTopLevel(std::string_view text, std::size_t pos, bool (*matches)(char)) noexcept
{
    int depth = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth == 0 && matches(c))
            return pos;
    }
    return text.size();
}

FirstWord firstWord(std::string_view text) noexcept
{
    text = trimSpace(text);
    const std::size_t space = findTopLevel(text, 0, [](char c) { return isSpace(c); });
    // Without white space, space equals the text's size, and substr there gives an empty rest.
    return {text.substr(0, space), trimSpace(text.substr(space))};
}

} // namespace velumo::cssparse
