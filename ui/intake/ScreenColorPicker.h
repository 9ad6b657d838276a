#pragma once

#include <chrono>

#include <QObject>
#include <QPointer>

class QColor;
class QShortcut;
class QTimer;
class QWidget;

namespace velumo
{

class ColorPickMethod;

// Picks a color from the screen the way the platform allows: the desktop
// portal on Wayland, where no program may read the screen itself, and a grab
// of the mouse pointer on X11. Never waits: the answer comes as a signal, and
// a pick that takes longer than the time limit ends with nothingPicked. While
// the desktop's picker is open, Esc in the owner window calls it off.
class ScreenColorPicker : public QObject
{
    Q_OBJECT

public:
    enum class Method { Portal, PointerGrab, None };

    // The method of a Qt platform plug-in.
    static Method methodFor(const QString &platformName);
    // VELUMO_PICK_TIME_LIMIT_MS when set, else a minute: long enough to find
    // the pixel, short enough that a silent portal is noticed.
    static std::chrono::milliseconds defaultTimeLimit();

    // The method of the running platform. owner: the window the pointer grab
    // belongs to.
    explicit ScreenColorPicker(QWidget *owner);
    ScreenColorPicker(Method method, std::chrono::milliseconds timeLimit, QWidget *owner);

    // Starts a pick unless one is in progress, which says so with
    // alreadyPicking. A method that cannot even start reports before this
    // returns.
    void pick();
    bool isPicking() const { return picking_; }

Q_SIGNALS:
    void picked(const QColor &color);
    void aimed(const QColor &color);
    void nothingPicked(const QString &why);
    // text: the status bar's words for a pick asked for while one is open.
    void alreadyPicking(const QString &text);

private:
    // Esc while the desktop's picker is open: closes it and says so.
    void callOff();
    // Ends the pick without a color, the backend's picker closed.
    void giveUp(const QString &why);
    void finish();

    Method method_;
    std::chrono::milliseconds timeLimit_;
    QPointer<ColorPickMethod> backend_;
    QTimer *timer_;
    // Esc in the owner window; on X11 the pick holds the keyboard itself.
    QShortcut *escape_ = nullptr;
    bool picking_ = false;
};

} // namespace velumo
