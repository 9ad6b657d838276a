#include "ui/window/ColorForm.h"

#include "ui/intake/TakenColor.h"

namespace velumo
{

std::optional<QString> colorFormText(ColorForm form, Rgb rgb)
{
    switch (form) {
    case ColorForm::Hex:
        // The generated code's case, so no color is ever shown two ways.
        return hexText(rgb);
    case ColorForm::Rgb:
        return QString::fromStdString(cssRgb(rgb));
    case ColorForm::Hsl:
        return QString::fromStdString(cssHsl(rgb));
    case ColorForm::Oklch:
        return QString::fromStdString(cssOklch(rgb));
    case ColorForm::Name:
        if (const auto name = cssColorName(rgb))
            return QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size()));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace velumo
