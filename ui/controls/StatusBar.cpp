/*
 * Keeps one stretching label as the bar's permanent text, apart from QStatusBar's temporary
 * messages, and gives the bar the application's font again whenever that font changes.
 */
#include "ui/controls/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace velumo
{

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), text_(new QLabel(this))
{
    setSizeGripEnabled(false);
    addWidget(text_, 1);
    UseDesktopFont();
}

QString StatusBar::SimpleText() const
{
    return text_->text();
}

void StatusBar::SetSimpleText(const QString &text)
{
    text_->setText(text);
}

void StatusBar::changeEvent(QEvent *event)
{
    // Setting the font sends FontChange, not this type, so the call cannot loop.
    if (event->type() == QEvent::ApplicationFontChange)
        UseDesktopFont();
    QStatusBar::changeEvent(event);
}

void StatusBar::UseDesktopFont()
{
    setFont(QApplication::font(this));
}

} // namespace velumo
