#include "ui/widgets/Panel.h"

#include "ui/widgets/QtColor.h"

#include <QApplication>
#include <QPainter>

namespace velumo
{

namespace
{
// Top-left in one colour, bottom-right in the other.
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
    setPaletteColor(this, QPalette::Window, color);
}

void Panel::paintEvent(QPaintEvent *)
{
    // The bevel keeps the system's 3-D colours whatever the panel's own colour.
    const QPalette &system = QApplication::palette(this);
    QPainter painter(this);
    const QRect outer = rect();
    drawBevel(painter, outer, system.color(QPalette::Dark), system.color(QPalette::Light));
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), system.color(QPalette::Light),
              system.color(QPalette::Dark));
}

} // namespace velumo
