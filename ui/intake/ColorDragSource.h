#pragma once

#include "core/Color.h"

#include <functional>

#include <QObject>
#include <QPoint>

class QMimeData;
class QWidget;

namespace velumo
{

// The mime data a color leaves the program with: application/x-color for
// color tools, and #RRGGBB as plain text for editors.
QMimeData *colorMimeData(Rgb color);

// Lets a color be dragged out of a widget with the left mouse button: past
// the platform's drag distance the drag starts, carrying what color() gives.
class ColorDragSource : public QObject
{
    Q_OBJECT

public:
    // Watches source, which owns this.
    ColorDragSource(QWidget *source, std::function<Rgb()> color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *source_;
    std::function<Rgb()> color_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

} // namespace velumo
