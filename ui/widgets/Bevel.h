#pragma once

#include <QFrame>

namespace velumo
{

// A lowered horizontal line along the bottom edge of its box. QFrame draws its
// line across the middle of the frame, so the frame is kept to the box's last rows.
class Bevel : public QFrame
{
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace velumo
