#pragma once

#include "ui/intake/ColorPickMethod.h"
#include "ui/intake/ShownPixels.h"

#include <optional>

#include <QPointer>

class QKeyEvent;
class QWidget;
class QWindow;

namespace velumo
{

class Loupe;

// Picks on X11: a one-pixel window off the screen takes the mouse pointer
// and the keyboard, so the next click anywhere lands here; a left click takes
// the pixel under the pointer as the screen shows it, Esc or a right click
// cancels. To aim, a loupe beside the pointer magnifies a still of the screen
// taken as the pick starts (so neither the loupe nor the previewing swatch is
// ever read), the arrow keys move the pointer one device pixel (Shift: ten),
// and Enter or Space takes the pixel the loupe shows in its middle. The aim
// is a device pixel some monitor shows, at any device pixel ratio: a pointer
// off every monitor aims at the nearest pixel shown. A pointer that another
// client holds ends the pick at once.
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
    bool haveStill();
    // The device pixel under the pointer; logical: where Qt saw it, for a
    // platform that cannot say better.
    QPoint pointerAt(QPointF logical) const;
    // What the loupe shows; before it shows anything, the pixel under the pointer.
    QPoint aimedPixel() const;
    QWindow *helperWindow() const;
    void aimAt(QPoint pixel);
    void take(QPoint pixel);
    void keyPressed(const QKeyEvent &key);

    // Owned by the owner window, which may delete it first; by this without one.
    QPointer<QWidget> helper_;
    bool ownsHelper_;
    bool active_ = false;
    // Tells the still of the current pick from one that a cancel outlived.
    unsigned attempt_ = 0;
    ShownPixels shown_;
    // The device pixel the loupe shows in its middle, once it shows one.
    std::optional<QPoint> aim_;
    QPointer<Loupe> loupe_;    // the helper's
    bool ownsPointer_ = false; // grabbed on the server itself, not through Qt
};

} // namespace velumo
