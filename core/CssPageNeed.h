#pragma once

// What a CSS color text refused by design needs of a page, so that the
// refusal can name it.

#include <string_view>

namespace velumo
{

/// The first thing in a text that only a page can resolve.
enum class CssPageNeed {
    None,
    CurrentColor,   // currentcolor
    SystemColor,    // Canvas, ButtonText, ...
    WideKeyword,    // inherit, initial, unset, revert, revert-layer
    Variable,       // var()
    Environment,    // env()
    Attribute,      // attr()
    LightDark,      // light-dark(): the page's color scheme
    TreePosition,   // sibling-index(), sibling-count(): the element's place in the page
    OtherFunction,  // device-cmyk(), which has no one sRGB color without a profile
    RelativeLength, // a length relative to a font or the viewport (em, vw, ...)
};

/// What the text needs of a page, or None. Meant for a text parseCssColor
/// refused as Unsupported; any text may be asked.
CssPageNeed cssPageNeed(std::string_view text) noexcept;

} // namespace velumo
