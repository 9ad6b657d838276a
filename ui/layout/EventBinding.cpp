/*
 * Ties an abstract control event to the Qt signal that reports it, found by casting the widget to
 * the classes that have one. Whichever signal is chosen, the handler runs through runGuarded, and
 * the connection's validity becomes the result.
 */
#include "ui/layout/EventBinding.h"

#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QRadioButton>

namespace velumo
{

namespace
{

// Null for a control that is neither class, which connectEvent turns into false.
ClickEvents *clicksOf(QWidget *control)
{
    if (auto *label = qobject_cast<Label *>(control))
        return label->clicks();
    if (auto *panel = qobject_cast<Panel *>(control))
        return panel->clicks();
    return nullptr;
}

} // namespace

bool connectEvent(QWidget *control, ControlEvent event, QObject *context,
                  std::function<void()> handler)
{
    auto guarded = [handler = std::move(handler)] {
        runGuarded(handler);
    };
    switch (event) {
    case ControlEvent::Click:
        // Tested before QAbstractButton, which a radio button also is: clicked would fire again on
        // an option already checked, and not when code checks it.
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // Only becoming checked counts; the option that is unchecked runs nothing.
            return QObject::connect(radio, &QAbstractButton::toggled, context,
                                    [guarded](bool checked) {
                                        if (checked)
                                            guarded();
                                    });
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return QObject::connect(button, &QAbstractButton::clicked, context, guarded);
        if (ClickEvents *clicks = clicksOf(control))
            return QObject::connect(clicks, &ClickEvents::clicked, context, guarded);
        return false;
    case ControlEvent::DoubleClick:
        if (ClickEvents *clicks = clicksOf(control))
            return QObject::connect(clicks, &ClickEvents::doubleClicked, context, guarded);
        return false;
    case ControlEvent::Change:
        // The new text is dropped, as the handler takes no arguments. Changes made by code, such
        // as setText, run it too.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return QObject::connect(edit, &QLineEdit::textChanged, context, guarded);
        if (auto *slider = qobject_cast<QAbstractSlider *>(control))
            return QObject::connect(slider, &QAbstractSlider::valueChanged, context, guarded);
        return false;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

} // namespace velumo
