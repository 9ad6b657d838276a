#include "ui/widgets/Bevel.h"

namespace velumo
{

Bevel::Bevel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);
}

void Bevel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A sunken line is a dark row over a light one, each lineWidth() thick.
    const int thickness = 2 * lineWidth();
    setFrameRect(QRect(0, height() - thickness, width(), thickness));
}

} // namespace velumo
