#include "ui/widgets/StatusBar.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace velumo
{

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), text_(new QLabel(this))
{
    setSizeGripEnabled(false);
    text_->setObjectName(QStringLiteral("statusText"));
    // Laid out by hand: QStatusBar keeps a strip above its widgets that, in a
    // bar as low as the window's, cuts the descenders of the text.
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Texts from outside (a pasted color) are quoted as they are, never read as markup.
    text_->setTextFormat(Qt::PlainText);
}

QString StatusBar::simpleText() const
{
    return fullText_;
}

void StatusBar::setSimpleText(const QString &text)
{
    fullText_ = text;
    // What is shown may be shortened; a screen reader reads it all.
    text_->setAccessibleName(text);
    showFitted();
}

void StatusBar::showFitted()
{
    // The bar's own font: the label takes it, but may hear of a change after the bar.
    const QFontMetrics metrics(font());
    const int room = text_->contentsRect().width();
    const qsizetype open = fullText_.indexOf(QLatin1Char('"'));
    const qsizetype close = fullText_.lastIndexOf(QLatin1Char('"'));
    if (metrics.horizontalAdvance(fullText_) <= room || open < 0 || close <= open) {
        text_->setText(fullText_);
        text_->setToolTip(QString());
        return;
    }
    const QString before = fullText_.left(open + 1);
    const QString after = fullText_.mid(close);
    QString quoted = fullText_.mid(open + 1, close - open - 1);
    // A right-to-left quote keeps its isolate closed, or it would take in our words after it.
    const QChar isolate(0x2068), popIsolate(0x2069);
    const bool isolated = quoted.startsWith(isolate) && quoted.endsWith(popIsolate);
    if (isolated)
        quoted = quoted.mid(1, quoted.size() - 2);
    if (quoted.endsWith(QChar(0x2026)))
        quoted.chop(1);
    // Measured as a whole: a quote in another script is drawn in a fallback
    // font, and the parts measured apart can add up to less than the line.
    QString shown;
    for (int width = room - metrics.horizontalAdvance(before + after);;) {
        QString shortened =
            metrics.elidedText(quoted + QChar(0x2026), Qt::ElideRight, std::max(width, 0));
        if (shortened.isEmpty())
            shortened = QChar(0x2026);
        if (isolated)
            shortened = isolate + shortened + popIsolate;
        shown = before + shortened + after;
        const int over = metrics.horizontalAdvance(shown) - room;
        if (over <= 0 || width <= 0)
            break;
        width -= over;
    }
    text_->setText(shown);
    text_->setToolTip(fullText_);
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
    // A resize of its own to hold a line may reach it only when it is shown.
    if (height() != heldHeight_) {
        laidOutHeight_ = height();
        heldHeight_ = 0;
        holdALine(font());
    }
    showFitted();
}

void StatusBar::holdALine(const QFont &font)
{
    // A pixel above and below the line, so descenders stay clear of the window's edge.
    // Measured at this bar's resolution, as its own font will be: the desktop's
    // font before it is the bar's keeps the resolution it was made at, and a
    // line measured at that one would resize the window once it is up.
    const int wanted = std::max(laidOutHeight_, QFontMetrics(font, this).height() + 2);
    const int growth = wanted - height();
    if (laidOutHeight_ == 0 || growth == 0)
        return;
    heldHeight_ = wanted;
    QWidget *area = parentWidget();
    if (area && !isWindow() && geometry().bottom() >= area->height() - 1)
        area->setFixedHeight(area->height() + growth);
    resize(width(), wanted);
}

bool StatusBar::event(QEvent *event)
{
    // Qt hands this one to event() only, never to changeEvent().
    if (event->type() == QEvent::ApplicationFontChange)
        useDesktopFont();
    // Before its window is first laid out and shown: the desktop's font comes
    // later, but the window takes the height it needs at once, and is not
    // resized under the window manager's or the user's hands.
    if (event->type() == QEvent::Polish && !desktopFontSet_) {
        laidOutHeight_ = height();
        holdALine(QApplication::font(this));
    }
    const bool handled = QStatusBar::event(event);
    if (event->type() == QEvent::FontChange) {
        holdALine(font());
        showFitted();
    }
    return handled;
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
