#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

namespace velumo
{

// The device pixels the monitors show, kept as stills, in the screen's own
// coordinates: one per device pixel at any device pixel ratio, with holes
// where monitors of different sizes leave part of the desktop unshown. Qt's
// global positions are logical, so a pick that went through them would skip
// pixels above a ratio of 1 and never reach a monitor's last row and column.
class ShownPixels
{
public:
    // A monitor whose top-left device pixel stands at origin (Qt keeps a
    // screen's origin unscaled in its logical geometry), ratio device pixels
    // to a logical one, and the still of it in device pixels.
    void addMonitor(QPoint origin, qreal ratio, const QImage &still);

    bool isEmpty() const { return monitors_.empty(); }
    bool shows(QPoint pixel) const { return monitorOf(pixel) != nullptr; }
    // The pixel itself where a monitor shows it, else the nearest one shown.
    QPoint nearestShown(QPoint pixel) const;
    // The pixel from moved by move, or, where no monitor shows that, as far
    // as from's own monitor goes.
    QPoint moved(QPoint from, QPoint move) const;

    // The device pixel under a Qt global position, and the logical position
    // of a device pixel's top-left corner.
    QPoint pixelAt(QPointF logical) const;
    QPointF logicalOf(QPoint pixel) const;

    // As the still shows it; black where no monitor shows the pixel.
    QColor colorAt(QPoint pixel) const;
    // The pixels within radius of the centre (2 * radius + 1 on each side).
    QImage around(QPoint centre, int radius) const;

private:
    struct Monitor {
        QRect pixels;
        qreal ratio;
        QImage still;
    };
    const Monitor *monitorOf(QPoint pixel) const;

    std::vector<Monitor> monitors_;
};

} // namespace velumo
