#include "ui/controls/Label.h"

#include "ui/controls/ColorConvert.h"

namespace velumo
{

Label::Label(QWidget *parent) : QLabel(parent), clicks_(new ClickEvents(this))
{
    setAutoFillBackground(true);
    // Captions are plain text: "<BODY>" must not be read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetFontColor(TColor color)
{
    fontColor_ = color;
    SetPaletteColor(this, QPalette::WindowText, color);
}

void Label::SetColor(TColor color)
{
    color_ = color;
    SetPaletteColor(this, QPalette::Window, color);
}

void Label::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

} // namespace velumo
