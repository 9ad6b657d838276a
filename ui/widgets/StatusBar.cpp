#include "ui/widgets/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace velumo
{

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), text_(new QLabel(this))
{
    setSizeGripEnabled(false);
    // Laid out by hand: QStatusBar keeps a strip above its widgets that, in a
    // bar as low as the window's, cuts the descenders of the text.
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Texts from outside (a pasted color) are quoted as they are, never read as markup.
    text_->setTextFormat(Qt::PlainText);
}

QString StatusBar::simpleText() const
{
    return text_->text();
}

void StatusBar::setSimpleText(const QString &text)
{
    text_->setText(text);
}

void StatusBar::showEvent(QShowEvent *event)
{
    QStatusBar::showEvent(event);
    // Once the window is up: loading a second font would hold up its first
    // frame, and the bar shows no text before the user's first click.
    if (!desktopFontSet_)
        QTimer::singleShot(0, this, &StatusBar::useDesktopFont);
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    text_->setGeometry(rect().adjusted(2, 0, -2, 0));
}

bool StatusBar::event(QEvent *event)
{
    // Qt hands this one to event() only, never to changeEvent().
    if (event->type() == QEvent::ApplicationFontChange)
        useDesktopFont();
    return QStatusBar::event(event);
}

void StatusBar::useDesktopFont()
{
    desktopFontSet_ = true;
    // Every property counts as set, so none is taken from the window's font.
    QFont font = QApplication::font(this);
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
}

} // namespace velumo
