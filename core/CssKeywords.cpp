#include "core/CssKeywords.h"

#include "core/CssChars.h"

#include <algorithm>
#include <array>

namespace velumo::cssparse
{

namespace
{

// Keywords that stand for a color only a page can give.
constexpr std::array<std::string_view, 48> unsupportedKeywords{{
    "currentcolor",
    // CSS-wide keywords
    "inherit",
    "initial",
    "unset",
    "revert",
    "revert-layer",
    // system colors
    "accentcolor",
    "accentcolortext",
    "activetext",
    "buttonborder",
    "buttonface",
    "buttontext",
    "canvas",
    "canvastext",
    "field",
    "fieldtext",
    "graytext",
    "highlight",
    "highlighttext",
    "linktext",
    "mark",
    "marktext",
    "selecteditem",
    "selecteditemtext",
    "visitedtext",
    // deprecated system colors
    "activeborder",
    "activecaption",
    "appworkspace",
    "background",
    "buttonhighlight",
    "buttonshadow",
    "captiontext",
    "inactiveborder",
    "inactivecaption",
    "inactivecaptiontext",
    "infobackground",
    "infotext",
    "menu",
    "menutext",
    "scrollbar",
    "threeddarkshadow",
    "threedface",
    "threedhighlight",
    "threedlightshadow",
    "threedshadow",
    "window",
    "windowframe",
    "windowtext",
}};

// Functions that give a color only a page can give, or no single color.
constexpr std::array<std::string_view, 7> unsupportedFunctions{{
    "light-dark",
    "device-cmyk",
    "var",
    "env",
    "attr",
    "sibling-index",
    "sibling-count",
}};

constexpr std::array<std::string_view, unsupportedKeywords.size()> sortedUnsupportedKeywords = [] {
    auto words = unsupportedKeywords;
    std::sort(words.begin(), words.end());
    return words;
}();

constexpr LengthRange keywordLengths =
    lengthRange(unsupportedKeywords, [](std::string_view word) { return word.size(); });

} // namespace

// A bare word is looked up once per word of a pasted list: a binary search.
bool isRefusedKeyword(std::string_view word) noexcept
{
    if (!keywordLengths.holds(word.size()))
        return false;
    const auto *it = std::lower_bound(
        sortedUnsupportedKeywords.begin(), sortedUnsupportedKeywords.end(), word,
        [](std::string_view entry, std::string_view key) { return compareLower(key, entry) > 0; });
    return it != sortedUnsupportedKeywords.end() && equalsLower(word, *it);
}

bool isRefusedFunction(std::string_view name) noexcept
{
    return std::any_of(unsupportedFunctions.begin(), unsupportedFunctions.end(),
                       [name](std::string_view entry) { return equalsLower(name, entry); });
}

} // namespace velumo::cssparse
