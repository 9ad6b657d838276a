#pragma once

// The characters of CSS text as the color parser reads them: their classes,
// names, white space, and comparison with a lowercase word regardless of case.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

namespace velumo::cssparse
{

constexpr bool isSpace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

constexpr bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr char toLower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Non-ASCII bytes may start a CSS name; no name here has one, so such a name is refused later.
constexpr bool isNameStart(char c) noexcept
{
    const char lower = toLower(c);
    return (lower >= 'a' && lower <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

constexpr bool isNameChar(char c) noexcept
{
    return isNameStart(c) || isDigit(c) || c == '-';
}

constexpr int hexValue(char c) noexcept
{
    if (isDigit(c))
        return c - '0';
    const char lower = toLower(c);
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

// Inline, as every keyword, unit and function name is looked up with these.

/// Compares the text, read in lowercase, with a lowercase word: below, at or
/// above 0 as the text sorts before, with or after it.
constexpr int compareLower(std::string_view text, std::string_view word) noexcept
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

constexpr bool equalsLower(std::string_view text, std::string_view word) noexcept
{
    return compareLower(text, word) == 0;
}

/// The text without the white space at either end.
constexpr std::string_view trimSpace(std::string_view text) noexcept
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Whether a name (an identifier) starts at text[pos].
bool startsName(std::string_view text, std::size_t pos) noexcept;

/// The name characters from text[pos] on; pos ends past them.
std::string_view scanName(std::string_view text, std::size_t &pos) noexcept;

/// Whether the whole text is one name, as a function or a property is named.
bool isName(std::string_view text) noexcept;

/// The lengths of the words of a table: a word of another length is none of
/// them, which spares a lookup for each word of a long pasted list.
struct LengthRange {
    std::size_t shortest = std::numeric_limits<std::size_t>::max();
    std::size_t longest = 0;

    constexpr bool holds(std::size_t length) const noexcept
    {
        return length >= shortest && length <= longest;
    }
};

template <typename Words, typename Length>
constexpr LengthRange lengthRange(const Words &words, Length length) noexcept
{
    LengthRange range;
    for (const auto &word : words) {
        range.shortest = std::min(range.shortest, length(word));
        range.longest = std::max(range.longest, length(word));
    }
    return range;
}

} // namespace velumo::cssparse
