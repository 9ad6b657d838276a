/*
 * Turns the kind of page context a CSS color lacks into a translated sentence for the user. A
 * constant table pairs each listed need with its English source text, and the one public function
 * searches it and translates the match when called, so the language current at that moment
 * applies. The returned text still holds %1, which the caller fills with the quoted color.
 */
#include "ui/intake/PageNeedText.h"

#include <array>

#include <QCoreApplication>

namespace velumo
{

namespace
{

// The text points at a string literal, so an entry owns nothing and can live in a constexpr table.
struct NeedText {
    CssPageNeed need;
    const char *text;
};

// Each whole, as languages word them differently; the texts of the color intake.
// clang-format off
constexpr std::array<NeedText, 10> needTexts{{
    {CssPageNeed::CurrentColor,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs currentcolor: the color of the text around it")},
    {CssPageNeed::SystemColor,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs a system color: the colors of the browser showing the page")},
    {CssPageNeed::WideKeyword,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs the page's other rules: a CSS-wide keyword takes its color from them")},
    {CssPageNeed::Variable,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs var(): a page's custom property")},
    {CssPageNeed::Environment,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs env(): a value of the browser showing the page")},
    {CssPageNeed::Attribute,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs attr(): an attribute of the element it colors")},
    {CssPageNeed::LightDark,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs light-dark(): the page's color scheme")},
    {CssPageNeed::TreePosition,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs the element's place among its siblings in the page")},
    {CssPageNeed::OtherFunction,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 has no one sRGB color without a printer's profile")},
    {CssPageNeed::RelativeLength,
     QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 needs a page's font or window size for its relative length")},
}};
// clang-format on

} // namespace

QString pageNeedText(CssPageNeed need)
{
    // The context given to translate must equal the one in the table's QT_TRANSLATE_NOOP marks;
    // with another, the lookup finds no translation and returns the English source.
    for (const NeedText &entry : needTexts)
        if (entry.need == need)
            return QCoreApplication::translate("velumo::TakenColor", entry.text);
    // Reached by a need without a table row, so the caller still gets a sentence with a %1 to
    // fill.
    return QCoreApplication::translate("velumo::TakenColor",
                                       "%1 has no color without a page around it");
}

} // namespace velumo
