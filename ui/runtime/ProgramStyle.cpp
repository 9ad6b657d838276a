#include "ui/runtime/ProgramStyle.h"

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
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap pixmap)
        : style_(style), pixmap_(pixmap)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine(style_, pixmap_); }

private:
    const QIcon &icon()
    {
        if (icon_.isNull() && style_)
            icon_ = style_->standardIcon(pixmap_);
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap pixmap_;
    QIcon icon_;
};

class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (pixmap == SP_ToolBarHorizontalExtensionButton ||
            pixmap == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), pixmap));
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void installProgramStyle()
{
    if (dynamic_cast<ProgramStyle *>(QApplication::style()))
        return;
    // The proxy takes the current style as its base, and the application the proxy.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace velumo
