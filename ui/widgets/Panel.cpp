#include "ui/widgets/Panel.h"

#include "core/Contrast.h"
#include "ui/widgets/QtColor.h"

#include <algorithm>
#include <utility>

#include <QFontInfo>
#include <QPainter>

namespace velumo
{

Panel::Panel(QWidget *parent) : QFrame(parent), clicks_(new ClickEvents(this))
{
    // A one-pixel sunken box is a lowered line outside a raised one. Its
    // colors are the palette's 3-D ones, which the panel's own color leaves alone.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);
    setAutoFillBackground(true);
}

void Panel::setColor(Color color)
{
    color_ = color;
    setPaletteColor(this, QPalette::Window, displayed(transform_, color));
}

void Panel::setDisplayTransform(DisplayTransform transform)
{
    transform_ = std::move(transform);
    if (color_)
        setPaletteColor(this, QPalette::Window, displayed(transform_, *color_));
}

void Panel::setCornerText(const QString &text)
{
    if (text == cornerText_)
        return;
    cornerText_ = text;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!cornerText_.isEmpty()) {
        QPainter painter(this);
        drawCornerText(painter);
    }
}

void Panel::drawCornerText(QPainter &painter) const
{
    // Four fifths of the panel's type: small, and still readable at 96 dpi.
    QFont small = font();
    small.setPixelSize(std::max(8, QFontInfo(font()).pixelSize() * 4 / 5));
    painter.setFont(small);
    // Black or white, whichever stands out more from the fill as drawn.
    const Rgb drawn = fromQColor(palette().color(QPalette::Window));
    constexpr Rgb Black{0, 0, 0};
    constexpr Rgb White{255, 255, 255};
    painter.setPen(
        toQColor(contrastRatio(drawn, Black) >= contrastRatio(drawn, White) ? Black : White));
    // Inside the two bevels, with a margin of their width again.
    painter.drawText(contentsRect().adjusted(2, 2, -2, -1), Qt::AlignRight | Qt::AlignBottom,
                     cornerText_);
}

} // namespace velumo
