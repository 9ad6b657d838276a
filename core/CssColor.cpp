#include "core/CssColor.h"

#include "core/ColorSpaces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace velumo
{

namespace
{

struct CssNamedColor {
    std::string_view name;
    Rgb rgb;
};

// Sorted by name so that a lookup is a binary search.
constexpr std::array<CssNamedColor, 148> cssNamedColors{{
    {"aliceblue", {0xf0, 0xf8, 0xff}},
    {"antiquewhite", {0xfa, 0xeb, 0xd7}},
    {"aqua", {0x00, 0xff, 0xff}},
    {"aquamarine", {0x7f, 0xff, 0xd4}},
    {"azure", {0xf0, 0xff, 0xff}},
    {"beige", {0xf5, 0xf5, 0xdc}},
    {"bisque", {0xff, 0xe4, 0xc4}},
    {"black", {0x00, 0x00, 0x00}},
    {"blanchedalmond", {0xff, 0xeb, 0xcd}},
    {"blue", {0x00, 0x00, 0xff}},
    {"blueviolet", {0x8a, 0x2b, 0xe2}},
    {"brown", {0xa5, 0x2a, 0x2a}},
    {"burlywood", {0xde, 0xb8, 0x87}},
    {"cadetblue", {0x5f, 0x9e, 0xa0}},
    {"chartreuse", {0x7f, 0xff, 0x00}},
    {"chocolate", {0xd2, 0x69, 0x1e}},
    {"coral", {0xff, 0x7f, 0x50}},
    {"cornflowerblue", {0x64, 0x95, 0xed}},
    {"cornsilk", {0xff, 0xf8, 0xdc}},
    {"crimson", {0xdc, 0x14, 0x3c}},
    {"cyan", {0x00, 0xff, 0xff}},
    {"darkblue", {0x00, 0x00, 0x8b}},
    {"darkcyan", {0x00, 0x8b, 0x8b}},
    {"darkgoldenrod", {0xb8, 0x86, 0x0b}},
    {"darkgray", {0xa9, 0xa9, 0xa9}},
    {"darkgreen", {0x00, 0x64, 0x00}},
    {"darkgrey", {0xa9, 0xa9, 0xa9}},
    {"darkkhaki", {0xbd, 0xb7, 0x6b}},
    {"darkmagenta", {0x8b, 0x00, 0x8b}},
    {"darkolivegreen", {0x55, 0x6b, 0x2f}},
    {"darkorange", {0xff, 0x8c, 0x00}},
    {"darkorchid", {0x99, 0x32, 0xcc}},
    {"darkred", {0x8b, 0x00, 0x00}},
    {"darksalmon", {0xe9, 0x96, 0x7a}},
    {"darkseagreen", {0x8f, 0xbc, 0x8f}},
    {"darkslateblue", {0x48, 0x3d, 0x8b}},
    {"darkslategray", {0x2f, 0x4f, 0x4f}},
    {"darkslategrey", {0x2f, 0x4f, 0x4f}},
    {"darkturquoise", {0x00, 0xce, 0xd1}},
    {"darkviolet", {0x94, 0x00, 0xd3}},
    {"deeppink", {0xff, 0x14, 0x93}},
    {"deepskyblue", {0x00, 0xbf, 0xff}},
    {"dimgray", {0x69, 0x69, 0x69}},
    {"dimgrey", {0x69, 0x69, 0x69}},
    {"dodgerblue", {0x1e, 0x90, 0xff}},
    {"firebrick", {0xb2, 0x22, 0x22}},
    {"floralwhite", {0xff, 0xfa, 0xf0}},
    {"forestgreen", {0x22, 0x8b, 0x22}},
    {"fuchsia", {0xff, 0x00, 0xff}},
    {"gainsboro", {0xdc, 0xdc, 0xdc}},
    {"ghostwhite", {0xf8, 0xf8, 0xff}},
    {"gold", {0xff, 0xd7, 0x00}},
    {"goldenrod", {0xda, 0xa5, 0x20}},
    {"gray", {0x80, 0x80, 0x80}},
    {"green", {0x00, 0x80, 0x00}},
    {"greenyellow", {0xad, 0xff, 0x2f}},
    {"grey", {0x80, 0x80, 0x80}},
    {"honeydew", {0xf0, 0xff, 0xf0}},
    {"hotpink", {0xff, 0x69, 0xb4}},
    {"indianred", {0xcd, 0x5c, 0x5c}},
    {"indigo", {0x4b, 0x00, 0x82}},
    {"ivory", {0xff, 0xff, 0xf0}},
    {"khaki", {0xf0, 0xe6, 0x8c}},
    {"lavender", {0xe6, 0xe6, 0xfa}},
    {"lavenderblush", {0xff, 0xf0, 0xf5}},
    {"lawngreen", {0x7c, 0xfc, 0x00}},
    {"lemonchiffon", {0xff, 0xfa, 0xcd}},
    {"lightblue", {0xad, 0xd8, 0xe6}},
    {"lightcoral", {0xf0, 0x80, 0x80}},
    {"lightcyan", {0xe0, 0xff, 0xff}},
    {"lightgoldenrodyellow", {0xfa, 0xfa, 0xd2}},
    {"lightgray", {0xd3, 0xd3, 0xd3}},
    {"lightgreen", {0x90, 0xee, 0x90}},
    {"lightgrey", {0xd3, 0xd3, 0xd3}},
    {"lightpink", {0xff, 0xb6, 0xc1}},
    {"lightsalmon", {0xff, 0xa0, 0x7a}},
    {"lightseagreen", {0x20, 0xb2, 0xaa}},
    {"lightskyblue", {0x87, 0xce, 0xfa}},
    {"lightslategray", {0x77, 0x88, 0x99}},
    {"lightslategrey", {0x77, 0x88, 0x99}},
    {"lightsteelblue", {0xb0, 0xc4, 0xde}},
    {"lightyellow", {0xff, 0xff, 0xe0}},
    {"lime", {0x00, 0xff, 0x00}},
    {"limegreen", {0x32, 0xcd, 0x32}},
    {"linen", {0xfa, 0xf0, 0xe6}},
    {"magenta", {0xff, 0x00, 0xff}},
    {"maroon", {0x80, 0x00, 0x00}},
    {"mediumaquamarine", {0x66, 0xcd, 0xaa}},
    {"mediumblue", {0x00, 0x00, 0xcd}},
    {"mediumorchid", {0xba, 0x55, 0xd3}},
    {"mediumpurple", {0x93, 0x70, 0xdb}},
    {"mediumseagreen", {0x3c, 0xb3, 0x71}},
    {"mediumslateblue", {0x7b, 0x68, 0xee}},
    {"mediumspringgreen", {0x00, 0xfa, 0x9a}},
    {"mediumturquoise", {0x48, 0xd1, 0xcc}},
    {"mediumvioletred", {0xc7, 0x15, 0x85}},
    {"midnightblue", {0x19, 0x19, 0x70}},
    {"mintcream", {0xf5, 0xff, 0xfa}},
    {"mistyrose", {0xff, 0xe4, 0xe1}},
    {"moccasin", {0xff, 0xe4, 0xb5}},
    {"navajowhite", {0xff, 0xde, 0xad}},
    {"navy", {0x00, 0x00, 0x80}},
    {"oldlace", {0xfd, 0xf5, 0xe6}},
    {"olive", {0x80, 0x80, 0x00}},
    {"olivedrab", {0x6b, 0x8e, 0x23}},
    {"orange", {0xff, 0xa5, 0x00}},
    {"orangered", {0xff, 0x45, 0x00}},
    {"orchid", {0xda, 0x70, 0xd6}},
    {"palegoldenrod", {0xee, 0xe8, 0xaa}},
    {"palegreen", {0x98, 0xfb, 0x98}},
    {"paleturquoise", {0xaf, 0xee, 0xee}},
    {"palevioletred", {0xdb, 0x70, 0x93}},
    {"papayawhip", {0xff, 0xef, 0xd5}},
    {"peachpuff", {0xff, 0xda, 0xb9}},
    {"peru", {0xcd, 0x85, 0x3f}},
    {"pink", {0xff, 0xc0, 0xcb}},
    {"plum", {0xdd, 0xa0, 0xdd}},
    {"powderblue", {0xb0, 0xe0, 0xe6}},
    {"purple", {0x80, 0x00, 0x80}},
    {"rebeccapurple", {0x66, 0x33, 0x99}},
    {"red", {0xff, 0x00, 0x00}},
    {"rosybrown", {0xbc, 0x8f, 0x8f}},
    {"royalblue", {0x41, 0x69, 0xe1}},
    {"saddlebrown", {0x8b, 0x45, 0x13}},
    {"salmon", {0xfa, 0x80, 0x72}},
    {"sandybrown", {0xf4, 0xa4, 0x60}},
    {"seagreen", {0x2e, 0x8b, 0x57}},
    {"seashell", {0xff, 0xf5, 0xee}},
    {"sienna", {0xa0, 0x52, 0x2d}},
    {"silver", {0xc0, 0xc0, 0xc0}},
    {"skyblue", {0x87, 0xce, 0xeb}},
    {"slateblue", {0x6a, 0x5a, 0xcd}},
    {"slategray", {0x70, 0x80, 0x90}},
    {"slategrey", {0x70, 0x80, 0x90}},
    {"snow", {0xff, 0xfa, 0xfa}},
    {"springgreen", {0x00, 0xff, 0x7f}},
    {"steelblue", {0x46, 0x82, 0xb4}},
    {"tan", {0xd2, 0xb4, 0x8c}},
    {"teal", {0x00, 0x80, 0x80}},
    {"thistle", {0xd8, 0xbf, 0xd8}},
    {"tomato", {0xff, 0x63, 0x47}},
    {"turquoise", {0x40, 0xe0, 0xd0}},
    {"violet", {0xee, 0x82, 0xee}},
    {"wheat", {0xf5, 0xde, 0xb3}},
    {"white", {0xff, 0xff, 0xff}},
    {"whitesmoke", {0xf5, 0xf5, 0xf5}},
    {"yellow", {0xff, 0xff, 0x00}},
    {"yellowgreen", {0x9a, 0xcd, 0x32}},
}};

static_assert(std::is_sorted(cssNamedColors.begin(), cssNamedColors.end(),
                             [](const CssNamedColor &a, const CssNamedColor &b) {
                                 return a.name < b.name;
                             }));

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

template <typename Words, typename Length>
constexpr std::size_t longest(const Words &words, Length length)
{
    std::size_t most = 0;
    for (const auto &word : words)
        most = std::max(most, length(word));
    return most;
}

template <typename Words, typename Length>
constexpr std::size_t shortest(const Words &words, Length length)
{
    std::size_t least = std::numeric_limits<std::size_t>::max();
    for (const auto &word : words)
        least = std::min(least, length(word));
    return least;
}

constexpr auto nameLength = [](const CssNamedColor &color) {
    return color.name.size();
};
constexpr auto wordLength = [](std::string_view word) {
    return word.size();
};

// A bare word of another length is no color and no refused keyword: lists of
// many words are read word by word, and this spares each the table lookups.
constexpr std::size_t shortestKeyword =
    std::min(shortest(cssNamedColors, nameLength), shortest(unsupportedKeywords, wordLength));
constexpr std::size_t longestKeyword =
    std::max(longest(cssNamedColors, nameLength), longest(unsupportedKeywords, wordLength));
static_assert(std::string_view("transparent").size() <= longestKeyword);

// Functions that give a color only a page (or a mix of colors) can give.
constexpr std::array<std::string_view, 29> unsupportedFunctions{{
    "color-mix", "light-dark", "device-cmyk", "contrast-color",
    "calc",      "min",        "max",         "clamp",
    "round",     "mod",        "rem",         "abs",
    "sign",      "sin",        "cos",         "tan",
    "asin",      "acos",       "atan",        "atan2",
    "pow",       "sqrt",       "hypot",       "log",
    "exp",       "var",        "env",         "attr",
    "progress",
}};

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

// Compares the text, read in lowercase, with a lowercase word.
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

template <std::size_t N>
constexpr std::array<std::string_view, N> sorted(std::array<std::string_view, N> words)
{
    std::sort(words.begin(), words.end());
    return words;
}

// Bare words are looked up once per word of a pasted list: a binary search.
constexpr auto sortedUnsupportedKeywords = sorted(unsupportedKeywords);

template <std::size_t N>
bool isInSorted(std::string_view text, const std::array<std::string_view, N> &words) noexcept
{
    const auto *it = std::lower_bound(
        words.begin(), words.end(), text,
        [](std::string_view word, std::string_view key) { return compareLower(key, word) > 0; });
    return it != words.end() && equalsLower(text, *it);
}

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N> &words) noexcept
{
    return std::any_of(words.begin(), words.end(),
                       [text](std::string_view word) { return equalsLower(text, word); });
}

const CssNamedColor *findCssNamedColor(std::string_view text) noexcept
{
    const auto *it = std::lower_bound(cssNamedColors.begin(), cssNamedColors.end(), text,
                                      [](const CssNamedColor &entry, std::string_view key) {
                                          return compareLower(key, entry.name) > 0;
                                      });
    return it != cssNamedColors.end() && equalsLower(text, it->name) ? it : nullptr;
}

// Within this of a half counts as the half: a decimal input such as 70% lands on
// either side of it in binary, and browsers round such values up.
constexpr double halfTolerance = 1e-6;

// A channel given on the 0..255 scale: clamped, then rounded half up.
std::uint8_t byteFromNumber(double value) noexcept
{
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<std::uint8_t>(std::round(value));
}

// A channel worked out as a percentage of 255.
std::uint8_t byteFromPercent(double percent) noexcept
{
    const double value = percent * 255 / 100;
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<std::uint8_t>(std::floor(value + 0.5 + halfTolerance));
}

double clampPercent(double value) noexcept
{
    return value > 0 ? std::min(value, 100.0) : 0.0;
}

// The hue in [0, 360); an infinite one gives 0 as in browsers.
double normalizeHue(double degrees) noexcept
{
    if (!std::isfinite(degrees))
        return 0;
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0)
        hue += 360;
    return hue >= 360 ? 0 : hue;
}

// The channels in percent. Worked in percent rather than fractions so that the
// usual decimal inputs stay exact up to the final rounding.
std::array<double, 3> hslPercents(double hue, double saturation, double lightness) noexcept
{
    const double chroma = saturation * std::min(lightness, 100 - lightness) / 100;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        return lightness - chroma * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

// Takes the hue in [0, 360) and the others clamped to 0..100.
Rgb hslToRgb(double hue, double saturation, double lightness) noexcept
{
    const auto c = hslPercents(hue, saturation, lightness);
    return {byteFromPercent(c[0]), byteFromPercent(c[1]), byteFromPercent(c[2])};
}

// Takes the hue in [0, 360) and whiteness and blackness of at least 0.
Rgb hwbToRgb(double hue, double whiteness, double blackness) noexcept
{
    if (whiteness + blackness >= 100) {
        const std::uint8_t gray = byteFromPercent(whiteness * 100 / (whiteness + blackness));
        return {gray, gray, gray};
    }
    const auto c = hslPercents(hue, 100, 50);
    const double scale = (100 - whiteness - blackness) / 100;
    return {byteFromPercent(c[0] * scale + whiteness), byteFromPercent(c[1] * scale + whiteness),
            byteFromPercent(c[2] * scale + whiteness)};
}

enum class TokenKind { Number, Percentage, Dimension, Ident, Comma, Slash };

struct Token {
    TokenKind kind = TokenKind::Number;
    double value = 0;
    std::string_view name; // the unit of a dimension, the word of an ident
};

// The longest argument list: three channels and an alpha with commas between.
constexpr std::size_t maxTokens = 7;

struct TokenList {
    std::array<Token, maxTokens> items{};
    std::size_t size = 0;
};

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

// Splits a function's arguments into tokens. CSS needs no white space between
// tokens that cannot run together, so "10+20+30" is three numbers.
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
                return isOneOf(token.name, unsupportedFunctions) ? CssColorError::Unsupported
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

// The arguments of a color function: three components and an optional alpha.
struct Arguments {
    std::array<const Token *, 4> values{};
    std::size_t count = 0;
    bool legacy = false; // comma-separated
};

// The arguments from token first on: color() names its space before them.
std::optional<Arguments> splitArguments(const TokenList &tokens, std::size_t first = 0) noexcept
{
    Arguments args;
    if (first > tokens.size)
        return std::nullopt;
    const auto *begin = tokens.items.data() + first;
    const std::size_t size = tokens.size - first;
    const auto *end = begin + size;
    args.legacy =
        std::any_of(begin, end, [](const Token &t) { return t.kind == TokenKind::Comma; });
    const TokenKind separator = args.legacy ? TokenKind::Comma : TokenKind::Slash;
    for (std::size_t i = 0; i < size; ++i) {
        const Token &token = begin[i];
        const bool separatorExpected = args.legacy ? i % 2 == 1 : i == 3;
        if (separatorExpected) {
            if (token.kind != separator)
                return std::nullopt;
            continue;
        }
        if (token.kind == TokenKind::Comma || token.kind == TokenKind::Slash ||
            args.count == args.values.size())
            return std::nullopt;
        args.values[args.count++] = &token;
    }
    const std::size_t expectedTokens =
        args.legacy ? 2 * args.count - 1 : args.count + (args.count > 3);
    if ((args.count != 3 && args.count != 4) || size != expectedTokens)
        return std::nullopt;
    return args;
}

bool isNone(const Token &token) noexcept
{
    return token.kind == TokenKind::Ident && equalsLower(token.name, "none");
}

// A number or percentage; none (0) too in space syntax.
std::optional<double> percentOrNumber(const Token &token, bool legacy, double percentScale) noexcept
{
    if (token.kind == TokenKind::Number)
        return token.value;
    if (token.kind == TokenKind::Percentage)
        return token.value * percentScale;
    if (!legacy && isNone(token))
        return 0.0;
    return std::nullopt;
}

// Whether the alpha, if any, is below 1; nullopt when it is no alpha.
std::optional<bool> alphaBelowOne(const Arguments &args) noexcept
{
    if (args.count < 4)
        return false;
    const auto alpha = percentOrNumber(*args.values[3], args.legacy, 0.01);
    if (!alpha)
        return std::nullopt;
    return !(*alpha >= 1);
}

std::optional<double> hueDegrees(const Token &token, bool legacy) noexcept
{
    if (token.kind == TokenKind::Number)
        return normalizeHue(token.value);
    if (!legacy && isNone(token))
        return 0.0;
    if (token.kind != TokenKind::Dimension)
        return std::nullopt;
    const double value = token.value;
    if (equalsLower(token.name, "deg"))
        return normalizeHue(value);
    if (equalsLower(token.name, "grad"))
        return normalizeHue(value * 360 / 400);
    if (equalsLower(token.name, "rad"))
        return normalizeHue(value * 180 / 3.14159265358979323846);
    if (equalsLower(token.name, "turn"))
        return normalizeHue(value * 360);
    return std::nullopt;
}

std::optional<Rgb> rgbChannels(const Arguments &args) noexcept
{
    // Comma syntax takes all numbers or all percentages.
    if (args.legacy && args.values[0]->kind != args.values[1]->kind)
        return std::nullopt;
    if (args.legacy && args.values[1]->kind != args.values[2]->kind)
        return std::nullopt;
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Token &token = *args.values[i];
        if (token.kind == TokenKind::Number)
            bytes[i] = byteFromNumber(token.value);
        else if (token.kind == TokenKind::Percentage)
            bytes[i] = byteFromPercent(token.value);
        else if (!args.legacy && isNone(token))
            bytes[i] = 0;
        else
            return std::nullopt;
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

std::optional<Rgb> hslChannels(const Arguments &args) noexcept
{
    const auto hue = hueDegrees(*args.values[0], args.legacy);
    if (!hue)
        return std::nullopt;
    // Comma syntax takes percentages only for saturation and lightness.
    if (args.legacy && (args.values[1]->kind != TokenKind::Percentage ||
                        args.values[2]->kind != TokenKind::Percentage))
        return std::nullopt;
    const auto saturation = percentOrNumber(*args.values[1], args.legacy, 1);
    const auto lightness = percentOrNumber(*args.values[2], args.legacy, 1);
    if (!saturation || !lightness)
        return std::nullopt;
    // Saturation and lightness are clamped to 0..100% as browsers do for the usual
    // spellings (Chromium leaves values above 100% alone in some rarer ones).
    return hslToRgb(*hue, clampPercent(*saturation), clampPercent(*lightness));
}

std::optional<Rgb> hwbChannels(const Arguments &args) noexcept
{
    if (args.legacy)
        return std::nullopt;
    const auto hue = hueDegrees(*args.values[0], false);
    const auto whiteness = percentOrNumber(*args.values[1], false, 1);
    const auto blackness = percentOrNumber(*args.values[2], false, 1);
    if (!hue || !whiteness || !blackness)
        return std::nullopt;
    // Browsers lift negative whiteness and blackness to 0 but leave large ones.
    return hwbToRgb(*hue, std::max(*whiteness, 0.0), std::max(*blackness, 0.0));
}

// A component of the wide-gamut forms: a number, a percentage of fullScale, or none (0).
std::optional<double> component(const Token &token, double fullScale) noexcept
{
    double value = 0;
    if (token.kind == TokenKind::Number)
        value = token.value;
    else if (token.kind == TokenKind::Percentage)
        value = token.value * fullScale / 100;
    else if (!isNone(token))
        return std::nullopt;
    // Bounded so that the conversions meet no infinity; far past any gamut still.
    return std::clamp(value, -1e6, 1e6);
}

struct ComponentScales {
    double first, second, third;
};

// Lab and OKLab and their polar forms: lightness clamped to its range, chroma
// to at least 0, as CSS does on parsing.
std::optional<Components> labComponents(const Arguments &args, ComponentScales scales,
                                        bool polar) noexcept
{
    const auto lightness = component(*args.values[0], scales.first);
    const auto second = component(*args.values[1], scales.second);
    const auto third =
        polar ? hueDegrees(*args.values[2], false) : component(*args.values[2], scales.third);
    if (!lightness || !second || !third)
        return std::nullopt;
    return Components{std::clamp(*lightness, 0.0, scales.first),
                      polar ? std::max(*second, 0.0) : *second, *third};
}

struct NamedSpace {
    std::string_view name;
    ColorSpace space;
};

constexpr std::array<NamedSpace, 9> predefinedSpaces{{
    {"srgb", ColorSpace::Srgb},
    {"srgb-linear", ColorSpace::SrgbLinear},
    {"display-p3", ColorSpace::DisplayP3},
    {"a98-rgb", ColorSpace::A98Rgb},
    {"prophoto-rgb", ColorSpace::ProphotoRgb},
    {"rec2020", ColorSpace::Rec2020},
    {"xyz", ColorSpace::XyzD65},
    {"xyz-d50", ColorSpace::XyzD50},
    {"xyz-d65", ColorSpace::XyzD65},
}};

std::optional<ColorSpace> predefinedSpace(const Token &token) noexcept
{
    if (token.kind != TokenKind::Ident)
        return std::nullopt;
    for (const auto &entry : predefinedSpaces)
        if (equalsLower(token.name, entry.name))
            return entry.space;
    return std::nullopt;
}

std::string_view trimSpace(std::string_view text) noexcept
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

enum class Function { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct NamedFunction {
    std::string_view name;
    Function function;
};

constexpr std::array<NamedFunction, 10> colorFunctions{{
    {"rgb", Function::Rgb},
    {"rgba", Function::Rgb},
    {"hsl", Function::Hsl},
    {"hsla", Function::Hsl},
    {"hwb", Function::Hwb},
    {"lab", Function::Lab},
    {"lch", Function::Lch},
    {"oklab", Function::Oklab},
    {"oklch", Function::Oklch},
    {"color", Function::Color},
}};

std::optional<Function> colorFunction(std::string_view name) noexcept
{
    for (const auto &entry : colorFunctions)
        if (equalsLower(name, entry.name))
            return entry.function;
    return std::nullopt;
}

// The wide-gamut forms: their space and components, brought into sRGB.
CssColorResult wideGamutColor(Function function, const TokenList &tokens) noexcept
{
    std::size_t first = 0;
    ColorSpace space = ColorSpace::Srgb;
    if (function == Function::Color) {
        const auto predefined = tokens.size > 0 ? predefinedSpace(tokens.items[0]) : std::nullopt;
        if (!predefined)
            return CssColorError::Invalid;
        space = *predefined;
        first = 1;
    }
    const auto args = splitArguments(tokens, first);
    if (!args || args->legacy)
        return CssColorError::Invalid;
    const auto alphaDropped = alphaBelowOne(*args);
    if (!alphaDropped)
        return CssColorError::Invalid;

    std::optional<Components> components;
    switch (function) {
    case Function::Lab:
        space = ColorSpace::Lab;
        components = labComponents(*args, {100, 125, 125}, false);
        break;
    case Function::Lch:
        space = ColorSpace::Lch;
        components = labComponents(*args, {100, 150, 0}, true);
        break;
    case Function::Oklab:
        space = ColorSpace::Oklab;
        components = labComponents(*args, {1, 0.4, 0.4}, false);
        break;
    case Function::Oklch:
        space = ColorSpace::Oklch;
        components = labComponents(*args, {1, 0.4, 0}, true);
        break;
    default: {
        const auto a = component(*args->values[0], 1);
        const auto b = component(*args->values[1], 1);
        const auto c = component(*args->values[2], 1);
        if (a && b && c)
            components = Components{*a, *b, *c};
        break;
    }
    }
    if (!components)
        return CssColorError::Invalid;
    const SrgbInGamut srgb = mapIntoSrgb(space, *components);
    ParsedCssColor color{rgbFromSrgb(srgb.srgb), *alphaDropped};
    color.gamutMapped = srgb.mapped;
    return color;
}

CssColorResult parseFunction(std::string_view name, std::string_view arguments) noexcept
{
    const auto known = colorFunction(name);
    Function function{};
    if (known)
        function = *known;
    else if (isOneOf(name, unsupportedFunctions))
        return CssColorError::Unsupported;
    else
        return CssColorError::Invalid;

    // A relative color: "from" and its origin color, before any channel.
    const std::string_view first = trimSpace(arguments);
    if (first.size() > 4 && equalsLower(first.substr(0, 4), "from") && isSpace(first[4]))
        return CssColorError::Unsupported;
    TokenList tokens;
    if (const auto error = tokenize(arguments, tokens))
        return *error;
    if (function != Function::Rgb && function != Function::Hsl && function != Function::Hwb)
        return wideGamutColor(function, tokens);
    const auto args = splitArguments(tokens);
    if (!args)
        return CssColorError::Invalid;
    const auto alphaDropped = alphaBelowOne(*args);
    if (!alphaDropped)
        return CssColorError::Invalid;

    std::optional<Rgb> rgb;
    switch (function) {
    case Function::Rgb:
        rgb = rgbChannels(*args);
        break;
    case Function::Hsl:
        rgb = hslChannels(*args);
        break;
    case Function::Hwb:
        rgb = hwbChannels(*args);
        break;
    default:
        break;
    }
    if (!rgb)
        return CssColorError::Invalid;
    return ParsedCssColor{*rgb, *alphaDropped};
}

CssColorResult parseHex(std::string_view digits) noexcept
{
    std::array<int, 8> values{};
    if (digits.size() > values.size())
        return CssColorError::Invalid;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = hexValue(digits[i]);
        if (values[i] < 0)
            return CssColorError::Invalid;
    }
    const auto byte = [&](std::size_t i) -> std::uint8_t {
        if (digits.size() <= 4)
            return static_cast<std::uint8_t>(values[i] * 17);
        return static_cast<std::uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
    };
    switch (digits.size()) {
    case 3:
    case 6:
        return ParsedCssColor{{byte(0), byte(1), byte(2)}, false};
    case 4:
    case 8:
        return ParsedCssColor{{byte(0), byte(1), byte(2)}, byte(3) < 255};
    default:
        return CssColorError::Invalid;
    }
}

} // namespace

namespace
{

// One color value, with nothing around it.
CssColorResult parseValue(std::string_view text) noexcept
{
    if (text.empty())
        return CssColorError::Empty;
    if (text.front() == '#')
        return parseHex(text.substr(1));

    const std::size_t paren = text.find('(');
    if (paren == std::string_view::npos) {
        if (text.size() < shortestKeyword || text.size() > longestKeyword)
            return CssColorError::Invalid;
        if (const auto *named = findCssNamedColor(text))
            return ParsedCssColor{named->rgb, false};
        if (equalsLower(text, "transparent"))
            return ParsedCssColor{{0, 0, 0}, true};
        if (isInSorted(text, sortedUnsupportedKeywords))
            return CssColorError::Unsupported;
        return CssColorError::Invalid;
    }
    const std::string_view name = text.substr(0, paren);
    std::size_t nameEnd = 0;
    if (!startsName(name, 0) || scanName(name, nameEnd).size() != name.size())
        return CssColorError::Invalid;
    std::string_view arguments = text.substr(paren + 1);
    // CSS closes a function left open at the end of a value.
    if (!arguments.empty() && arguments.back() == ')')
        arguments.remove_suffix(1);
    return parseFunction(name, arguments);
}

bool isColor(const CssColorResult &result) noexcept
{
    return std::holds_alternative<ParsedCssColor>(result);
}

// Calls piece for each part of the text between separators outside parentheses,
// until it returns false.
template <typename IsSeparator, typename Piece>
void forEachPiece(std::string_view text, IsSeparator isSeparator, Piece piece)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (depth == 0 && isSeparator(text[i]))) {
            if (!piece(text.substr(start, i - start)))
                return;
            start = i + 1;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        }
    }
}

// A value, or a list of colors such as "#fff #000" or "red, blue", which is refused as such.
CssColorResult parseValueOrList(std::string_view text) noexcept
{
    const CssColorResult single = parseValue(text);
    if (isColor(single) || text.find_first_of(" \t\n\r\f,") == std::string_view::npos)
        return single;
    int colors = 0;
    forEachPiece(
        text, [](char c) { return isSpace(c) || c == ','; },
        [&](std::string_view piece) {
            if (!piece.empty() && isColor(parseValue(piece)))
                ++colors;
            return colors < 2;
        });
    return colors > 1 ? CssColorError::SeveralColors : single;
}

// The value of one declaration, "name: value" with an optional !important.
std::optional<std::string_view> declaredValue(std::string_view declaration) noexcept
{
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = trimSpace(declaration.substr(0, colon));
    std::size_t nameEnd = 0;
    if (!startsName(name, 0) || scanName(name, nameEnd).size() != name.size())
        return std::nullopt;
    std::string_view value = trimSpace(declaration.substr(colon + 1));
    const std::size_t bang = value.rfind('!');
    if (bang != std::string_view::npos &&
        equalsLower(trimSpace(value.substr(bang + 1)), "important"))
        value = trimSpace(value.substr(0, bang));
    return value;
}

struct TextShape {
    bool commentOrEscape = false;
    bool declaration = false; // a ':' outside parentheses
};

// Both in one pass, as a text may be long.
TextShape shapeOf(std::string_view text) noexcept
{
    TextShape shape;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (c == ':' && depth == 0) {
            shape.declaration = true;
        } else if (c == '\\' || (c == '/' && i + 1 < text.size() && text[i + 1] == '*')) {
            shape.commentOrEscape = true;
            break;
        }
    }
    return shape;
}

// Declarations as a style sheet holds them: one gives its color; of several, the
// one whose value is a color, unless more than one is (or may be, as var() is).
CssColorResult parseDeclarations(std::string_view text) noexcept
{
    int declarations = 0;
    int colors = 0;
    bool malformed = false;
    std::optional<CssColorResult> found;
    std::optional<CssColorResult> firstRefusal;
    forEachPiece(
        text, [](char c) { return c == ';'; },
        [&](std::string_view piece) {
            piece = trimSpace(piece);
            if (piece.empty())
                return true;
            ++declarations;
            const auto value = declaredValue(piece);
            if (!value) {
                malformed = true;
                return false;
            }
            const CssColorResult result = parseValueOrList(*value);
            const auto *error = std::get_if<CssColorError>(&result);
            if (!error || *error == CssColorError::Unsupported ||
                *error == CssColorError::SeveralColors) {
                colors += error && *error == CssColorError::SeveralColors ? 2 : 1;
                found = result;
            } else if (!firstRefusal) {
                firstRefusal = result;
            }
            return colors < 2;
        });
    if (colors > 1)
        return CssColorError::SeveralColors;
    if (malformed || declarations == 0)
        return declarations == 0 ? CssColorError::Empty : CssColorError::Invalid;
    if (found)
        return *found;
    return *firstRefusal;
}

} // namespace

CssColorResult parseCssColor(std::string_view text) noexcept
{
    if (text.size() > MaxCssColorLength)
        return CssColorError::TooLong;
    text = trimSpace(text);
    const TextShape shape = shapeOf(text);
    if (shape.commentOrEscape)
        return CssColorError::Unsupported;
    if (shape.declaration)
        return parseDeclarations(text);
    if (!text.empty() && text.back() == ';')
        text = trimSpace(text.substr(0, text.size() - 1));
    if (text.empty())
        return CssColorError::Empty;
    return parseValueOrList(text);
}

std::optional<std::string_view> cssColorName(Rgb color) noexcept
{
    for (const auto &entry : cssNamedColors)
        if (entry.rgb == color)
            return entry.name;
    return std::nullopt;
}

namespace
{

void appendUnsigned(std::string &out, unsigned value)
{
    std::array<char, 12> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// Room for more zeros before the digits than any count of decimals needs.
constexpr std::size_t zeroRoom = 16;

// scaled / 10^decimals with no trailing zeros; scaled is not negative.
void appendDecimal(std::string &out, long long scaled, int decimals)
{
    std::array<char, 40> buffer{};
    buffer.fill('0');
    const auto result =
        std::to_chars(buffer.data() + zeroRoom, buffer.data() + buffer.size(), scaled);
    const char *end = result.ptr;
    const char *point = end - decimals;
    const char *begin = std::min<const char *>(buffer.data() + zeroRoom, point - 1);
    const char *last = end;
    while (last > point && last[-1] == '0')
        --last;
    out.append(begin, point);
    if (last > point) {
        out += '.';
        out.append(point, last);
    }
}

constexpr std::array<double, 10> powersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int maxDecimals = static_cast<int>(powersOfTen.size()) - 1;
static_assert(maxDecimals < static_cast<int>(zeroRoom));

// One hsl component rounded to some decimals, as the parser will read its text.
struct Rounded {
    long long scaled = 0;
    int decimals = 0;

    // scaled and the power are exact doubles, so this quotient is the correctly
    // rounded value of the decimal text, as from_chars gives it.
    double value() const noexcept { return static_cast<double>(scaled) / powersOfTen[decimals]; }
};

Rounded roundTo(double value, int decimals, long long wrapAt) noexcept
{
    const double scale = powersOfTen[static_cast<std::size_t>(decimals)];
    long long scaled = std::llround(value * scale);
    if (wrapAt > 0 && scaled >= wrapAt * static_cast<long long>(scale))
        scaled = 0;
    return {scaled, decimals};
}

} // namespace

std::string cssRgb(Rgb color)
{
    std::string out = "rgb(";
    appendUnsigned(out, color.red);
    out += ' ';
    appendUnsigned(out, color.green);
    out += ' ';
    appendUnsigned(out, color.blue);
    out += ')';
    return out;
}

std::string cssHsl(Rgb color)
{
    const int r = color.red, g = color.green, b = color.blue;
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int range = high - low;
    const int sum = high + low;
    std::array<double, 3> exact{0, 0, sum * 100.0 / 510}; // hue, saturation, lightness
    if (range > 0) {
        exact[1] = range * 100.0 / std::min(sum, 510 - sum);
        double sixths = 0;
        if (high == r)
            sixths = static_cast<double>(g - b) / range;
        else if (high == g)
            sixths = static_cast<double>(b - r) / range + 2;
        else
            sixths = static_cast<double>(r - g) / range + 4;
        exact[0] = normalizeHue(sixths * 60);
    }
    const auto roundAll = [&](int decimals) {
        return std::array<Rounded, 3>{roundTo(exact[0], decimals, 360),
                                      roundTo(exact[1], decimals, 0),
                                      roundTo(exact[2], decimals, 0)};
    };
    const auto readsBack = [&](const std::array<Rounded, 3> &parts) {
        return hslToRgb(parts[0].value(), parts[1].value(), parts[2].value()) == color;
    };
    // The fewest decimals that serve all three, then fewer still for each on its own.
    int decimals = 0;
    while (decimals < maxDecimals && !readsBack(roundAll(decimals)))
        ++decimals;
    auto parts = roundAll(decimals);
    for (bool shortened = true; shortened;) {
        shortened = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (int fewer = 0; fewer < parts[i].decimals; ++fewer) {
                auto trial = parts;
                trial[i] = roundTo(exact[i], fewer, i == 0 ? 360 : 0);
                if (readsBack(trial)) {
                    parts = trial;
                    shortened = true;
                    break;
                }
            }
        }
    }
    std::string out = "hsl(";
    appendDecimal(out, parts[0].scaled, parts[0].decimals);
    out += ' ';
    appendDecimal(out, parts[1].scaled, parts[1].decimals);
    out += "% ";
    appendDecimal(out, parts[2].scaled, parts[2].decimals);
    out += "%)";
    return out;
}

} // namespace velumo
