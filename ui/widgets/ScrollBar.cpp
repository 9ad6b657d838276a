/*
 * Steers a horizontal scroll bar by keyboard and marks it while it has the focus. Key presses
 * become slider actions, which Qt keeps within the range: with a page step of 5, Page Up at 3 ends
 * at 0. Focus changes only ask for a repaint, and painting then checks the current focus to decide
 * whether to add the frame.
 */
#include "ui/widgets/ScrollBar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace velumo
{

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // A Qt scroll bar takes no focus by default; without this neither Tab nor a click would bring
    // key presses here.
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        // The base class decides whether the event is accepted, so accept() below must not run for
        // these keys.
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Shown however the slider got the focus: the arrow keys move it either way.
    frame.state |= QStyle::State_KeyboardFocusChange;
    // Two pixels in from each edge: a 20 by 21 thumb gets a 16 by 17 frame.
    frame.rect = thumb.adjusted(2, 2, -2, -2);
    frame.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void ScrollBar::focusInEvent(QFocusEvent *event)
{
    QScrollBar::focusInEvent(event);
    update();
}

void ScrollBar::focusOutEvent(QFocusEvent *event)
{
    QScrollBar::focusOutEvent(event);
    update();
}

} // namespace velumo
