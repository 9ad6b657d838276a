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
};

} // namespace velumo
