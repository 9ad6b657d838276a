/*
 * Puts a proxy over the application's style that answers requests for the two toolbar extension
 * icons with deferred ones. The base style is asked for the picture when such an icon is first
 * painted, measured or rendered; other icons pass straight through.
 */
#include "ui/services/StartupStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace velumo
{

namespace
{

// An icon of the base style, read on first use.
class TDeferredIconEngine : public QIconEngine
{
public:
    TDeferredIconEngine(const QStyle *style, QStyle::StandardPixmap pixmap)
        : style_(style), pixmap_(pixmap)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QIconEngine *clone() const override { return new TDeferredIconEngine(style_, pixmap_); }

private:
    const QIcon &Icon()
    {
        // The pointer clears itself when the style is destroyed, so an icon that outlives its
        // style stays empty instead of reading a dead object.
        if (icon_.isNull() && style_)
            icon_ = style_->standardIcon(pixmap_);
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap pixmap_;
    QIcon icon_;
};

class TStartupStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // The engine must ask the base style: asking this one would return another deferred icon,
        // without end. The QIcon owns the engine.
        if (pixmap == SP_ToolBarHorizontalExtensionButton ||
            pixmap == SP_ToolBarVerticalExtensionButton)
            return QIcon(new TDeferredIconEngine(baseStyle(), pixmap));
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

} // namespace

void InstallStartupStyle()
{
    // A second call would otherwise stack one proxy on another.
    if (dynamic_cast<TStartupStyle *>(QApplication::style()))
        return;
    // The proxy takes the current style as its base, and the application the proxy.
    QApplication::setStyle(new TStartupStyle(QApplication::style()->name()));
}

} // namespace velumo
