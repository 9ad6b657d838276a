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
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void Label::SetColor(TColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
}

void Label::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

} // namespace velumo
