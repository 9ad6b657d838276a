#include "ui/layout/Placement.h"

#include "ui/runtime/X11Connection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

namespace
{

// Set on a native window once it has been placed by its frame's corner, or
// when it is placed in screen pixels instead.
constexpr char PlacedByFrame[] = "velumoPlacedByFrame";

// Moves the native window itself; Qt learns its new place from the X server.
void moveX11Window(const QWidget *window, QPoint place)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(place.x()),
                                    static_cast<std::uint32_t>(place.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

QPoint logicalPlace(QPoint place, double ratio)
{
    return {static_cast<int>(std::lround(place.x() / ratio)),
            static_cast<int>(std::lround(place.y() / ratio))};
}

// Once, when the window is first shown: a window shown again stays where it was
// last, as the user may have moved it.
class ScreenPixelPlace : public QObject
{
public:
    ScreenPixelPlace(QWidget *window, QPoint place) : QObject(window), place_(place)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *window = static_cast<QWidget *>(parent());
        if (watched == window) {
            // The widget sets its native window's geometry after its own show
            // event; the native window's show event comes after that, just
            // before the window is mapped.
            window->removeEventFilter(this);
            if (QWindow *native = window->windowHandle()) {
                native->installEventFilter(this);
                // Asked for by the frame's corner, the place would be put
                // back in logical pixels once the window is mapped.
                if (movesInScreenPixels(window))
                    native->setProperty(PlacedByFrame, true);
            } else {
                deleteLater();
            }
        } else if (watched == window->windowHandle()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (!movesInScreenPixels(window))
                return false;
            const double ratio = window->devicePixelRatioF();
            // At its place, or where keepOnScreen moved it, in the screen's own
            // pixels; a window that something else moved stays where it is.
            const QPoint target = keptOnScreenInScreenPixels(window, ratio);
            if (window->pos() == logicalPlace(target, ratio))
                moveX11Window(window, target);
        }
        return false;
    }

private:
    static bool movesInScreenPixels(const QWidget *window)
    {
        return window->devicePixelRatioF() != 1.0 &&
               QGuiApplication::platformName() == QLatin1String("xcb");
    }

    QPoint keptOnScreenInScreenPixels(const QWidget *window, double ratio) const
    {
        const QScreen *screen = window->screen();
        if (!screen)
            return place_;
        const QRect available = screen->availableGeometry();
        const QSize frame = window->frameGeometry().size();
        return keptOnScreen(place_, frame * ratio,
                            QRect(available.topLeft() * ratio, available.size() * ratio));
    }

    QPoint place_;
};

// Sees each native window's showing, before Qt maps it.
class FrameCornerRule : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const Qt::WindowType type = window->type();
        if (window->parent() || (type != Qt::Window && type != Qt::Dialog) ||
            window->property(PlacedByFrame).toBool())
            return false;
        // Shown again, a window keeps the place its frame had, which Qt
        // restores by the client area's corner.
        window->setProperty(PlacedByFrame, true);
        // The frame is where Qt has placed it so far, by a frame it may not
        // know yet: the same place, now asked for by the frame's corner.
        window->setFramePosition(window->framePosition());
        return false;
    }
};

} // namespace

void installFrameCornerPlacement()
{
    static QPointer<FrameCornerRule> rule;
    if (rule)
        return;
    rule = new FrameCornerRule(qApp);
    qApp->installEventFilter(rule);
}

void placeAtScreenPixels(QWidget *window, QPoint place)
{
    window->move(logicalPlace(place, window->devicePixelRatioF()));
    new ScreenPixelPlace(window, place);
}

} // namespace velumo
