#include "ui/widgets/Panel.h"

#include "core/Contrast.h"
#include "ui/widgets/QtColor.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QFontInfo>
#include <QPainter>

namespace velumo
{

namespace
{
// Top-left in one color, bottom-right in the other.
void drawBevel(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
} // namespace

Panel::Panel(QWidget *parent) : QWidget(parent), clicks_(new ClickEvents(this))
{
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

void Panel::paintEvent(QPaintEvent *)
{
    // The bevel keeps the system's 3-D colors whatever the panel's own color.
    const QPalette &system = QApplication::palette(this);
    QPainter painter(this);
    const QRect outer = rect();
    drawBevel(painter, outer, system.color(QPalette::Dark), system.color(QPalette::Light));
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), system.color(QPalette::Light),
              system.color(QPalette::Dark));
    if (!cornerText_.isEmpty())
        drawCornerText(painter);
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
    painter.drawText(rect().adjusted(4, 4, -4, -3), Qt::AlignRight | Qt::AlignBottom, cornerText_);
}

} // namespace velumo
