#include "ui/runtime/Accelerators.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace velumo
{

namespace
{

// The character after the first single "&" of a caption, in upper case; "&&"
// stands for an ampersand. Null when the caption has none.
QChar mnemonic(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// The controls that use neither letters nor arrow keys themselves.
bool isDialogControl(const QObject *object)
{
    return qobject_cast<const QPushButton *>(object) || qobject_cast<const QRadioButton *>(object);
}

QWidget *neighbour(QWidget *control, bool forward)
{
    QWidget *parent = control->parentWidget();
    for (QWidget *w = control;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == control)
            return nullptr;
        if (w->parentWidget() == parent && w->isEnabled() && w->isVisible() &&
            w->focusPolicy() != Qt::NoFocus)
            return w;
    }
}

bool moveByArrow(QWidget *control, const QKeyEvent &key)
{
    if (key.modifiers() & Qt::AltModifier)
        return false;
    bool forward = true;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        forward = false;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    // Consumed even with nowhere to go, so Qt's own moving among the options
    // (which checks only from a checked one and stops at the ends) never runs.
    if (QWidget *next = neighbour(control, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool runByLetter(QWidget *control, const QKeyEvent &key)
{
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const QString text = key.text();
    if (text.size() != 1 || !text[0].isLetterOrNumber())
        return false;
    const QChar letter = text[0].toUpper();
    QWidget *window = control->window();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (isDialogControl(button) && button->window() == window && button->isVisible() &&
            button->isEnabled() && mnemonic(button->text()) == letter) {
            // As Alt with the letter: an option takes the focus at once and is
            // checked when the animated click ends.
            button->animateClick();
            return true;
        }
    }
    return false;
}

bool pressByEnter(QWidget *control, const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(control);
    // A dialog's buttons already take Enter, and its default button answers it.
    if (!button || button->autoDefault() || button->isDefault())
        return false;
    button->click();
    return true;
}

void checkOnKeyboardFocus(QObject *watched, const QFocusEvent &focus)
{
    auto *option = qobject_cast<QRadioButton *>(watched);
    if (!option || option->isChecked() || !option->autoExclusive() || !option->isEnabled())
        return;
    if (focus.reason() == Qt::TabFocusReason || focus.reason() == Qt::BacktabFocusReason)
        option->click();
}

class DialogKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Key events go to the focused control first, and buttons have no
            // button children, so a key propagated upwards is never seen twice.
            if (!isDialogControl(watched))
                return false;
            auto *control = static_cast<QWidget *>(watched);
            const auto &key = *static_cast<QKeyEvent *>(event);
            return moveByArrow(control, key) || pressByEnter(control, key) ||
                   runByLetter(control, key);
        }
        case QEvent::FocusIn:
            checkOnKeyboardFocus(watched, *static_cast<QFocusEvent *>(event));
            return false;
        default:
            return false;
        }
    }
};

} // namespace

void installAccelerators()
{
    static QPointer<DialogKeys> keys;
    if (keys || !qApp)
        return;
    keys = new DialogKeys(qApp);
    qApp->installEventFilter(keys);
}

} // namespace velumo
