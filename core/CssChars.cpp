#include "core/CssChars.h"

#include <algorithm>

namespace velumo::cssparse
{

int compareLower(std::string_view text, std::string_view word) noexcept
{
    const std::size_t common = std::min(text.size(), word.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char a = toLower(text[i]);
        if (a != word[i])
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(word[i]) ? -1 : 1;
    }
    if (text.size() == word.size())
        return 0;
    return text.size() < word.size() ? -1 : 1;
}

bool equalsLower(std::string_view text, std::string_view word) noexcept
{
    return compareLower(text, word) == 0;
}

std::string_view trimSpace(std::string_view text) noexcept
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsName(std::string_view text, std::size_t pos) noexcept
{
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
