#pragma once

#include <QWidget>

namespace velumo
{

// A lowered horizontal line along the bottom edge of its box.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velumo
