#pragma once

// A function's arguments cut at the commas and spaces that lie outside any
// parentheses, as color-mix() and relative colors read theirs.

#include "core/CssChars.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velumo::cssparse
{

/// Up to N pieces between top-level commas, each without the white space
/// around it; the count, or N + 1 when there are more.
template <std::size_t N>
std::size_t splitAtCommas(std::string_view text, std::array<std::string_view, N> &pieces) noexcept;

/// The text up to its first top-level white space, and the rest after it.
struct FirstWord {
    std::string_view word;
    std::string_view rest;
};
FirstWord firstWord(std::string_view text) noexcept;

/// Where the next top-level character of the given kind is, from pos on.
std::size_t findTopLevel(std::string_view text, std::size_t pos, bool (*matches)(char)) noexcept;

template <std::size_t N>
std::size_t splitAtCommas(std::string_view text, std::array<std::string_view, N> &pieces) noexcept
{
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = findTopLevel(text, start, [](char c) { return c == ','; });
        if (count == N)
            return N + 1;
        pieces[count++] = trimSpace(text.substr(start, comma - start));
        if (comma == text.size())
            return count;
        start = comma + 1;
    }
}

} // namespace velumo::cssparse
