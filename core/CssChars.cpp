/*
 * Recognises names in CSS text: startsName decides from at most two characters, scanName then
 * takes the whole run, and isName asks both of a text from its beginning.
 */
#include "core/CssChars.h"

namespace velumo::cssparse
{

bool startsName(std::string_view text, std::size_t pos) noexcept
{
    // Reading past the end gives NUL, which starts no name, so a lone "-" is none.
    const auto at = [&](std::size_t i) {
        return i < text.size() ? text[i] : '\0';
    };
    if (at(pos) == '-')
        return isNameStart(at(pos + 1)) || at(pos + 1) == '-';
    return isNameStart(at(pos));
}

std::string_view scanName(std::string_view text, std::size_t &pos) noexcept
{
    const std::size_t start = pos;
    while (pos < text.size() && isNameChar(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

bool isName(std::string_view text) noexcept
{
    std::size_t end = 0;
    return startsName(text, 0) && scanName(text, end).size() == text.size();
}

} // namespace velumo::cssparse
