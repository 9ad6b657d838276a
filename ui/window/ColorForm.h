#pragma once

#include "core/CssColor.h"

#include <array>
#include <optional>

#include <QString>

namespace velumo
{

// The CSS text forms the mixed color is copied in.
enum class ColorForm { Hex, Rgb, Hsl, Oklch, Name };

inline constexpr std::array<ColorForm, 5> ColorForms{ColorForm::Hex, ColorForm::Rgb, ColorForm::Hsl,
                                                     ColorForm::Oklch, ColorForm::Name};

// The color written in the form; empty for a name the color does not have.
std::optional<QString> colorFormText(ColorForm form, Rgb rgb);

} // namespace velumo
