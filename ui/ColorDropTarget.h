#pragma once

#include "ui/TakenColor.h"

#include <QObject>

class QWidget;

namespace velumo
{

// Lets a widget take drops of colours: a colour dragged from another program
// or a text naming one. Whatever the drop holds is read; a text that names no
// colour still lands, so the window can tell why nothing changed.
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
