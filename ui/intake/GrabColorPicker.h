#pragma once

#include "ui/intake/ColorPickMethod.h"

#include <vector>

#include <QImage>
#include <QPointer>
#include <QRect>

class QKeyEvent;
class QWidget;

namespace velumo
{

class Loupe;

// Picks on X11: a one-pixel window off the screen takes the mouse pointer
// and the keyboard, so the next click anywhere lands here; a left click takes
// the pixel under the pointer as the screen shows it, Esc or a right click
// cancels. To aim, a loupe beside the pointer magnifies a still of the screen
// taken as the pick starts (so neither the loupe nor the previewing swatch is
// ever read), the arrow keys move the pointer one pixel (Shift: ten), and
// Enter or Space takes the pixel under it. A pointer that another client
// holds ends the pick at once.
class GrabColorPicker : public ColorPickMethod
{
    Q_OBJECT

public:
    // owner: the window the helper belongs to.
    GrabColorPicker(QWidget *owner, QObject *parent = nullptr);
    ~GrabColorPicker() override;

    void start() override;
    void cancel() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tryGrab(int triesLeft);
    void release();
    void report(const QString &why);
    void takeStill();
    void aimAt(QPoint at);
    void pickAt(QPoint at);
    void keyPressed(const QKeyEvent &key);
    QImage pixelsAround(QPoint at) const;

    // Owned by the owner window, which may delete it first; by this without one.
    QPointer<QWidget> helper_;
    bool ownsHelper_;
    bool active_ = false;
    // Tells the still of the current pick from one that a cancel outlived.
    unsigned attempt_ = 0;
    struct ScreenStill {
        QRect geometry;
        QImage image;
    };
    std::vector<ScreenStill> stills_;
    QPointer<Loupe> loupe_; // the helper's
    bool ownsPointer_ = false; // grabbed on the server itself, not through Qt
};

} // namespace velumo
