#include "ui/widgets/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace velumo
{

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), text_(new QLabel(this))
{
    setSizeGripEnabled(false);
    addWidget(text_, 1);
    useDesktopFont();
}

QString StatusBar::simpleText() const
{
    return text_->text();
}

void StatusBar::setSimpleText(const QString &text)
{
    text_->setText(text);
}

void StatusBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        useDesktopFont();
    QStatusBar::changeEvent(event);
}

void StatusBar::useDesktopFont()
{
    setFont(QApplication::font(this));
}

} // namespace velumo
