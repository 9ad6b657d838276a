#pragma once

// A CSS text with its comments and backslash escapes read as a style sheet
// reads them, so that the color reader meets plain text.

#include <cstddef>
#include <string_view>

namespace velumo::cssparse
{

/// Writes the text into out without its comments (each a space, so that it
/// still parts what it stood between) and with each escape as the character
/// it stands for, in UTF-8; the result is never longer than the text. Gives
/// the written part of out.
std::string_view withoutCommentsAndEscapes(std::string_view text, char *out) noexcept;

} // namespace velumo::cssparse
