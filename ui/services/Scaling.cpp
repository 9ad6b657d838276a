/*
 * Fits a window laid out for 120 dpi to another dpi. The font's pixel size is scaled first, and
 * lengths then follow the ratio of the two measured font heights, not of the dpi values, so boxes
 * keep pace with their text.
 */
#include "ui/services/Scaling.h"

#include "ui/services/Fonts.h"

#include <cmath>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace velumo
{

namespace
{
constexpr double LayoutDpi = 120.0;

int FontHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}
} // namespace

TLayoutScale::TLayoutScale(const QFont &windowFont, double dpi) : windowFont_(windowFont)
{
    if (dpi == LayoutDpi)
        return;
    // Needs a font sized in pixels; one sized in points gives -1 here.
    const int designPixels = windowFont.pixelSize();
    // 13 pixels at 96 dpi come to 10.4, so 10.
    windowFont_.setPixelSize(
        std::max(1, static_cast<int>(std::lround(designPixels * dpi / LayoutDpi))));
    factor_ = static_cast<double>(FontHeight(windowFont_)) / FontHeight(windowFont);
}

int TLayoutScale::Scale(int pixels) const
{
    return static_cast<int>(std::lround(pixels * factor_));
}

QRect TLayoutScale::Scale(const QRect &rect) const
{
    return {Scale(rect.left()), Scale(rect.top()), Scale(rect.width()), Scale(rect.height())};
}

TLayoutScale WindowLayout(double dpi)
{
    return {MakeFont("MS Sans Serif", 13), dpi};
}

double ScreenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : LayoutDpi;
}

} // namespace velumo
