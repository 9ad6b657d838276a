#include "ui/widgets/Label.h"

#include "ui/widgets/QtColor.h"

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
    setPaletteColor(this, QPalette::WindowText, color);
}

void Label::setColor(Color color)
{
    color_ = color;
    setPaletteColor(this, QPalette::Window, color);
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

} // namespace velumo
