#pragma once

#include <QScrollBar>

namespace velumo
{

// A horizontal slider that takes the keyboard focus and keeps the classic
// keys: Left/Up one step down, Right/Down one step up, Page Up/Down a large
// step, Home/End the ends.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A focused slider draws a focus frame inside its thumb, so a keyboard user
    // can see which slider the arrow keys move.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace velumo
