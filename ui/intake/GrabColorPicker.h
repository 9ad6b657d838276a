#pragma once

#include "ui/intake/ColorPickMethod.h"

#include <QPointer>

class QWidget;

namespace velumo
{

// Picks on X11: a one-pixel window off the screen takes the mouse pointer
// and the keyboard, so the next click anywhere lands here; a left click takes
// the pixel under the pointer as the screen shows it, Esc or a right click
// cancels. A pointer that another client holds ends the pick at once.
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

    // Owned by the owner window, which may delete it first; by this without one.
    QPointer<QWidget> helper_;
    bool ownsHelper_;
    bool active_ = false;
    bool ownsPointer_ = false; // grabbed on the server itself, not through Qt
};

} // namespace velumo
