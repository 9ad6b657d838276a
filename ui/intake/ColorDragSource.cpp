/*
 * Filters a widget's mouse events to turn a left press followed by enough movement into a drag.
 * The press is noted in pressed_ and pressedAt_, and a later move measures its distance from
 * there. The color is asked for when the drag starts, not when the button goes down, so it is the
 * current one.
 */
#include "ui/intake/ColorDragSource.h"

#include "ui/intake/TakenColor.h"
#include "ui/widgets/QtColor.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace velumo
{

namespace
{
constexpr int PictureSide = 24;
} // namespace

QMimeData *colorMimeData(Rgb color)
{
    auto *data = new QMimeData;
    data->setColorData(toQColor(color));
    data->setText(hexText(color));
    return data;
}

ColorDragSource::ColorDragSource(QWidget *source, std::function<Rgb()> color)
    : QObject(source), source_(source), color_(std::move(color))
{
    setObjectName(QStringLiteral("colorDragSource"));
    source->installEventFilter(this);
}

bool ColorDragSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != source_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        // Left to the widget too, so plain clicks still work.
        break;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        break;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The distance is across plus down: with a drag distance of 10, a move of 6 and 4 starts
        // the drag, one of 5 and 4 does not.
        if (!pressed_ || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - pressedAt_).manhattanLength() <
                QApplication::startDragDistance())
            break;
        // exec() runs until the drop, and the release that ends the drag may not reach this
        // filter, so the press is ended here.
        pressed_ = false;
        const Rgb color = color_();
        QPixmap picture(PictureSide, PictureSide);
        picture.fill(toQColor(color));
        // A one-pixel outline reaches one pixel past the given width, so 23 frames all 24.
        QPainter(&picture).drawRect(0, 0, PictureSide - 1, PictureSide - 1);
        auto *drag = new QDrag(source_);
        drag->setMimeData(colorMimeData(color));
        drag->setPixmap(picture);
        // Copy only: the swatch keeps its color.
        drag->exec(Qt::CopyAction, Qt::CopyAction);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velumo
