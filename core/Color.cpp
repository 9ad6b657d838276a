/*
 * Finds a color's name by scanning the table for an equal value.
 */
#include "core/Color.h"

#include <algorithm>

namespace velumo
{

std::optional<std::string_view> colorName(Color color) noexcept
{
    const auto *entry = std::find_if(NamedColors.begin(), NamedColors.end(),
                                     [color](const NamedColor &c) { return c.value == color; });
    if (entry == NamedColors.end())
        return std::nullopt;
    // The view refers to a string literal, so it never dangles.
    return entry->name;
}

} // namespace velumo
