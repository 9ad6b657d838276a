/*
 * Keeps the label's colors as given and writes their transformed versions to the palette, which is
 * what gets drawn.
 */
#include "ui/widgets/Label.h"

#include "ui/widgets/QtColor.h"

#include <utility>

namespace velumo
{

Label::Label(QWidget *parent) : QLabel(parent), clicks_(new ClickEvents(this))
{
    setAutoFillBackground(true);
    // Captions are plain text: "<BODY>" must not be read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setFontColor(Color color)
{
    fontColor_ = color;
    // A flag is needed because 0, the initial value, is also a color one can set.
    hasFontColor_ = true;
    setPaletteColor(this, QPalette::WindowText, displayed(transform_, color));
}

void Label::setColor(Color color)
{
    color_ = color;
    setPaletteColor(this, QPalette::Window, displayed(transform_, color));
}

void Label::setDisplayTransform(DisplayTransform transform)
{
    // Stored first, since the repainting below reads it. It starts from the colors as given, so
    // transforms replace one another and never add up.
    transform_ = std::move(transform);
    if (hasFontColor_)
        setPaletteColor(this, QPalette::WindowText, displayed(transform_, fontColor_));
    if (color_)
        setPaletteColor(this, QPalette::Window, displayed(transform_, *color_));
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

} // namespace velumo
