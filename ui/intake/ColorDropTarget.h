#pragma once

#include "ui/intake/TakenColor.h"

#include <QObject>

class QWidget;

namespace velumo
{

// Lets a widget take drops of colors: a color dragged from another program
// or a text naming one. Whatever the drop holds is read; a text that names no
// color still lands, so the window can tell why nothing changed.
class ColorDropTarget : public QObject
{
    Q_OBJECT

public:
    // Watches target, which owns this.
    explicit ColorDropTarget(QWidget *target);

Q_SIGNALS:
    void dropped(const velumo::TakenColor &taken);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velumo
