#include "core/CssColor.h"

#include "core/CssChars.h"
#include "core/CssUnescape.h"
#include "core/CssValue.h"

#include <array>
#include <optional>

// The whole text around the values: declarations, lists and what is refused
// at a glance. The values themselves are read by parseValue.

namespace velumo
{

namespace
{

using cssparse::equalsLower;
using cssparse::isName;
using cssparse::isSpace;
using cssparse::parseValue;
using cssparse::trimSpace;
using cssparse::withoutCommentsAndEscapes;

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
    // Runs one step past the last character so that the final piece is handed over too. The test
    // for the end comes first, so text[i] is not read there.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (depth == 0 && isSeparator(text[i]))) {
            // Neighboring separators yield empty pieces: "a, b" split at commas and spaces gives
            // "a", "" and "b". The callers skip the empty ones.
            if (!piece(text.substr(start, i - start)))
                return;
            start = i + 1;
        } else if (text[i] == '(') {
            // Separators inside parentheses do not split, so "rgb(1, 2, 3)" stays whole. A closing
            // parenthesis without a partner is ignored, which keeps the depth from going negative.
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        }
    }
}

// A value, or a list of colors such as "#fff #000" or "red, blue", which is refused as such.
CssColorResult parseValueOrList(std::string_view text) noexcept
{
    // The text is tried whole first, since a single color such as rgb(1 2 3) contains separators
    // too. Only a failed text with a separator in it is worth splitting.
    const CssColorResult single = parseValue(text);
    if (isColor(single) || text.find_first_of(" \t\n\r\f,") == std::string_view::npos)
        return single;
    int colors = 0;
    forEachPiece(
        text, [](char c) { return isSpace(c) || c == ','; },
        [&](std::string_view piece) {
            if (!piece.empty() && isColor(parseValue(piece)))
                ++colors;
            // Two colors settle the answer, so the rest of a long list is not read.
            return colors < 2;
        });
    // With one color or none among the words, the refusal of the whole text stands: "1px solid
    // red" is invalid, not a list.
    return colors > 1 ? CssColorError::SeveralColors : single;
}

// The value of one declaration, "name: value" with an optional !important.
std::optional<std::string_view> declaredValue(std::string_view declaration) noexcept
{
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = trimSpace(declaration.substr(0, colon));
    if (!isName(name))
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
    // found keeps a result that is or may be a color, firstRefusal the first other error, which is
    // the answer only when nothing was found. In "margin: 0; color: red" the first holds red and
    // the second the refusal of 0.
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
                // One malformed piece ends the scan; unless two colors were already counted, the
                // whole text is refused, even if a color came before.
                return false;
            }
            const CssColorResult result = parseValueOrList(*value);
            const auto *error = std::get_if<CssColorError>(&result);
            if (!error || *error == CssColorError::Unsupported ||
                *error == CssColorError::SeveralColors) {
                // A value that is itself a list of colors counts as two, so it ends the scan and
                // gives the same answer as two separate colors.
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
    // Reached only with at least one declaration, none malformed and none found, so a refusal has
    // been stored and the optional is not empty.
    return *firstRefusal;
}

// The text once its comments and escapes, if any, are gone.
CssColorResult parsePlain(std::string_view text, TextShape shape) noexcept
{
    if (shape.declaration)
        return parseDeclarations(text);
    if (!text.empty() && text.back() == ';')
        text = trimSpace(text.substr(0, text.size() - 1));
    if (text.empty())
        return CssColorError::Empty;
    return parseValueOrList(text);
}

} // namespace

CssColorResult parseCssColor(std::string_view text) noexcept
{
    if (text.size() > MaxCssColorLength)
        return CssColorError::TooLong;
    text = trimSpace(text);
    const TextShape shape = shapeOf(text);
    if (!shape.commentOrEscape)
        return parsePlain(text, shape);
    std::array<char, MaxCssColorLength> buffer;
    const std::string_view plain = trimSpace(withoutCommentsAndEscapes(text, buffer.data()));
    return parsePlain(plain, shapeOf(plain));
}

} // namespace velumo
