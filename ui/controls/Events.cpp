/*
 * Connects a click, double-click or change of a control to a plain function, choosing the Qt
 * signal by the widget's class at run time. ConnectEvent wraps the handler in RunGuarded first, so
 * each connection goes through it; labels and panels signal through their ClickEvents object.
 * False means that the control has no such event or that Qt refused the connection.
 */
#include "ui/controls/Events.h"

#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/services/ErrorBoundary.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QRadioButton>

namespace velumo
{

namespace
{

ClickEvents *ClicksOf(QWidget *control)
{
    if (auto *label = qobject_cast<Label *>(control))
        return label->Clicks();
    if (auto *panel = qobject_cast<Panel *>(control))
        return panel->Clicks();
    return nullptr;
}

} // namespace

bool ConnectEvent(QWidget *control, TEvent event, QObject *context, std::function<void()> handler)
{
    auto guarded = [handler = std::move(handler)] {
        RunGuarded(handler);
    };
    switch (event) {
    case TEvent::Click:
        // Tested before QAbstractButton, which a radio button also is: the general case would run
        // the handler again on a click on the option already checked.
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
        if (ClickEvents *clicks = ClicksOf(control))
            return QObject::connect(clicks, &ClickEvents::clicked, context, guarded);
        return false;
    case TEvent::DblClick:
        if (ClickEvents *clicks = ClicksOf(control))
            return QObject::connect(clicks, &ClickEvents::doubleClicked, context, guarded);
        return false;
    case TEvent::Change:
        // Unlike textEdited, textChanged also reports setText, which the mixer needs when a slider
        // writes its field.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return QObject::connect(edit, &QLineEdit::textChanged, context, guarded);
        if (auto *slider = qobject_cast<QAbstractSlider *>(control))
            return QObject::connect(slider, &QAbstractSlider::valueChanged, context, guarded);
        return false;
    }
    return false;
}

} // namespace velumo
