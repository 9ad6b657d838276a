#include "ui/runtime/ProgramStyle.h"

#include "core/Contrast.h"
#include "ui/widgets/QtColor.h"

#include <map>

#include <QApplication>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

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

// Light text on a dark window: a dark palette.
bool isDark(const QPalette &palette)
{
    return relativeLuminance(fromQColor(palette.color(QPalette::Window))) <
           relativeLuminance(fromQColor(palette.color(QPalette::WindowText)));
}

// The window's color moved towards its text's, just far enough to stand out from the window at
// 3:1, the contrast a control's outline needs to be seen.
QColor outlineOn(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const auto towardsText = [&](float a, float b, float t) {
        return a + t * (b - a);
    };
    for (int percent = 50; percent < 100; percent += 5) {
        const float t = float(percent) / 100.0f;
        const QColor mixed = QColor::fromRgbF(towardsText(window.redF(), text.redF(), t),
                                              towardsText(window.greenF(), text.greenF(), t),
                                              towardsText(window.blueF(), text.blueF(), t));
        if (contrastRatio(fromQColor(mixed), fromQColor(window)) >= 3.0)
            return mixed;
    }
    return text;
}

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
        if (isBoxIcon(pixmap)) {
            // Every message box asks for its icon and its buttons' icons anew,
            // and the base style reads new ones each time, whose scaled
            // pixmaps then take new places in Qt's pixmap cache: about 2 kB
            // more for every error box. One icon of each kind instead, drawn
            // from the cache after the first box.
            QIcon &icon = boxIcons_[pixmap];
            if (icon.isNull())
                icon = QProxyStyle::standardIcon(pixmap, option, widget);
            return icon;
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected) &&
            qobject_cast<const QMenuBar *>(widget) && widget->hasFocus()) {
            // While the menu bar has the keyboard (Alt alone, F10), its active
            // title is drawn as when its menu is open; styles that highlight
            // a title only while it is pressed would otherwise show nothing.
            // The mouse passing over a title leaves the focus where it was.
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem active(*item);
                active.state |= State_Sunken;
                QProxyStyle::drawControl(element, &active, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Styles outline radio buttons and check boxes in a shade of the window, which a dark
        // window makes all but invisible; there the outline is drawn again, as a light line.
        const bool indicator =
            element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
        if (!indicator || !isDark(option->palette))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outlineOn(option->palette), 1.0));
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(box);
        else
            painter->drawRect(box);
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static bool isBoxIcon(StandardPixmap pixmap)
    {
        return (pixmap >= SP_MessageBoxInformation && pixmap <= SP_MessageBoxQuestion) ||
               (pixmap >= SP_DialogOkButton && pixmap <= SP_DialogNoButton) ||
               (pixmap >= SP_DialogYesToAllButton && pixmap <= SP_DialogIgnoreButton);
    }

    mutable std::map<StandardPixmap, QIcon> boxIcons_;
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
