/*
 * Keeps a still of each monitor and answers questions about it in device pixels: which pixel is
 * nearest, where a step leads, what color stands there. It also converts between Qt's logical
 * positions and device pixels, scaling around each monitor's origin by that monitor's own ratio.
 * Monitors are searched in the order they were added, and the first one doubles as the reference
 * for positions off all of them.
 */
#include "ui/intake/ShownPixels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velumo
{

namespace
{

// QRect's right and bottom are the last pixels inside, so a monitor 1920 wide at 0 clamps to 1919
// at most.
QPoint clampedInto(QPoint pixel, const QRect &rect)
{
    return {std::clamp(pixel.x(), rect.left(), rect.right()),
            std::clamp(pixel.y(), rect.top(), rect.bottom())};
}

// A logical position maps back to a whole device pixel give or take the
// rounding of a division, which must not drop it into the pixel before.
int wholePixel(qreal device)
{
    // A division that comes back as 2.9999999 still gives 3. Floor, unlike a plain cast, also
    // takes -0.5 to -1, which matters left of or above the origin.
    return static_cast<int>(std::floor(device + 1e-6));
}

} // namespace

void ShownPixels::addMonitor(QPoint origin, qreal ratio, const QImage &still)
{
    if (still.isNull() || ratio <= 0)
        return;
    QImage pixels = still.convertToFormat(QImage::Format_RGB32);
    // The still's size already counts device pixels; the ratio is kept beside it and used only to
    // convert positions.
    pixels.setDevicePixelRatio(1);
    monitors_.push_back({QRect(origin, still.size()), ratio, pixels});
}

const ShownPixels::Monitor *ShownPixels::monitorOf(QPoint pixel) const
{
    const auto found = std::find_if(monitors_.begin(), monitors_.end(),
                                    [pixel](const Monitor &m) { return m.pixels.contains(pixel); });
    return found == monitors_.end() ? nullptr : &*found;
}

// Returns the pixel itself when a monitor shows it, as its distance is 0, and also when there are
// no monitors. On a tie the monitor added first wins.
QPoint ShownPixels::nearestShown(QPoint pixel) const
{
    QPoint nearest = pixel;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Monitor &monitor : monitors_) {
        const QPoint candidate = clampedInto(pixel, monitor.pixels);
        const QPoint off = candidate - pixel;
        // Squared in 64 bits, since far-off coordinates would overflow an int.
        const qint64 distance = qint64(off.x()) * off.x() + qint64(off.y()) * off.y();
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

QPoint ShownPixels::moved(QPoint from, QPoint move) const
{
    const QPoint to = from + move;
    if (shows(to))
        return to;
    // A step into nothing stops at the edge of the monitor it began on instead of jumping to a
    // nearer one: from 1915, ten to the right on a lone 1920 wide monitor ends at 1919.
    if (const Monitor *own = monitorOf(from))
        return clampedInto(to, own->pixels);
    return nearestShown(to);
}

QPoint ShownPixels::pixelAt(QPointF logical) const
{
    // Within a monitor's logical extent, device = origin + (logical - origin) * ratio.
    for (const Monitor &monitor : monitors_) {
        const QPointF origin = monitor.pixels.topLeft();
        // With origin 1920 and ratio 2, logical 1930.5 gives 1920 + 10.5 * 2 = 1941.
        const QPointF device = origin + (logical - origin) * monitor.ratio;
        const QPoint pixel(wholePixel(device.x()), wholePixel(device.y()));
        if (monitor.pixels.contains(pixel))
            return pixel;
    }
    // Off every monitor Qt counts from the first, the primary screen.
    if (monitors_.empty())
        return {wholePixel(logical.x()), wholePixel(logical.y())};
    const Monitor &first = monitors_.front();
    const QPointF origin = first.pixels.topLeft();
    const QPointF device = origin + (logical - origin) * first.ratio;
    return {wholePixel(device.x()), wholePixel(device.y())};
}

QPointF ShownPixels::logicalOf(QPoint pixel) const
{
    // Going through the nearest shown pixel picks a ratio even for a pixel off every monitor; only
    // an empty set returns the pixel unscaled.
    const Monitor *monitor = monitorOf(nearestShown(pixel));
    if (!monitor)
        return pixel;
    const QPointF origin = monitor->pixels.topLeft();
    // The inverse of pixelAt: 1941 gives 1920 + 21 / 2 = 1930.5.
    return origin + (QPointF(pixel) - origin) / monitor->ratio;
}

QColor ShownPixels::colorAt(QPoint pixel) const
{
    // Pixels between or beyond the monitors read as black, so callers need no bounds check.
    const Monitor *monitor = monitorOf(pixel);
    if (!monitor)
        return Qt::black;
    return QColor(monitor->still.pixel(pixel - monitor->pixels.topLeft()));
}

QImage ShownPixels::around(QPoint centre, int radius) const
{
    // The side is odd, so the centre has a pixel of its own: radius 7 gives 15 by 15 with the
    // centre at 7, 7.
    const int side = 2 * radius + 1;
    QImage pixels(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            pixels.setPixel(x, y, colorAt(centre + QPoint(x - radius, y - radius)).rgb());
    }
    return pixels;
}

} // namespace velumo
