#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace velumo
{

// A window's own title bar, for platforms where the program draws it itself:
// the window's title, and buttons to minimise (where the window has that) and
// to close it; nothing to maximise, as the windows have a fixed size. Pressing
// on the bar moves the window, through the platform's own move.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    enum class Buttons { CloseOnly, MinimiseAndClose };

    TitleBar(QWidget *window, Buttons buttons, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QLabel *title_;
    QToolButton *minimise_ = nullptr;
    QToolButton *close_;
};

// Whether the windows draw their own title bars: on Wayland, where Qt's own
// title bar offers to maximise windows that cannot grow.
bool drawsOwnTitleBar();

// The flags of a window with the given title bar buttons: those flags as they
// are, or frameless where the window draws its title bar itself. (Qt drops
// the frameless hint when it comes with a minimise button hint.)
Qt::WindowFlags titleBarFlags(Qt::WindowFlags decorated);

} // namespace velumo
