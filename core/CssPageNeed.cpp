/*
 * Reads a color text token by token and stops at the first token that only a page could resolve.
 * Identifiers, function names and the units of dimensions each have their own test, and any other
 * token counts as no need. The tests for words and functions try their specific names first and
 * then fall back on a shared refusal check, so their order decides which need is named.
 */
#include "core/CssPageNeed.h"

#include "core/CssChars.h"
#include "core/CssKeywords.h"
#include "core/CssLexer.h"
#include "core/CssMath.h"

#include <array>

namespace velumo
{

namespace
{

using namespace cssparse;

CssPageNeed needOfWord(std::string_view word) noexcept
{
    if (equalsLower(word, "currentcolor"))
        return CssPageNeed::CurrentColor;
    constexpr std::array<std::string_view, 5> wide{"inherit", "initial", "unset", "revert",
                                                   "revert-layer"};
    for (const std::string_view keyword : wide)
        if (equalsLower(word, keyword))
            return CssPageNeed::WideKeyword;
    // A refused keyword not matched above is reported as a system color, so a keyword of another
    // kind needs its own test before this line.
    return isRefusedKeyword(word) ? CssPageNeed::SystemColor : CssPageNeed::None;
}

CssPageNeed needOfFunction(std::string_view name) noexcept
{
    if (equalsLower(name, "var"))
        return CssPageNeed::Variable;
    if (equalsLower(name, "env"))
        return CssPageNeed::Environment;
    if (equalsLower(name, "attr"))
        return CssPageNeed::Attribute;
    if (equalsLower(name, "light-dark"))
        return CssPageNeed::LightDark;
    if (equalsLower(name, "sibling-index") || equalsLower(name, "sibling-count"))
        return CssPageNeed::TreePosition;
    return isRefusedFunction(name) ? CssPageNeed::OtherFunction : CssPageNeed::None;
}

} // namespace

CssPageNeed cssPageNeed(std::string_view text) noexcept
{
    Lexer lexer(text);
    for (LexToken token = lexer.next(); token.kind != LexKind::End; token = lexer.next()) {
        CssPageNeed need = CssPageNeed::None;
        if (token.kind == LexKind::Ident)
            need = needOfWord(token.name);
        else if (token.kind == LexKind::Function)
            need = needOfFunction(token.name);
        else if (token.kind == LexKind::Dimension && isPageRelativeUnit(token.name))
            need = CssPageNeed::RelativeLength;
        if (need != CssPageNeed::None)
            return need;
    }
    return CssPageNeed::None;
}

} // namespace velumo
