#include "ui/layout/Placement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace velumo
{

QPoint keptOnScreen(QPoint wanted, QSize frame, const QRect &available)
{
    const int x =
        std::max(std::min(wanted.x(), available.right() + 1 - frame.width()), available.left());
    const int y =
        std::max(std::min(wanted.y(), available.bottom() + 1 - frame.height()), available.top());
    return {x, y};
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint kept = keptOnScreen(frame.topLeft(), frame.size(), screen->availableGeometry());
    if (kept != frame.topLeft())
        window->move(window->pos() + (kept - frame.topLeft()));
}

} // namespace velumo
