/*
 * Derives one factor from measured font heights when a LayoutScale is built, then multiplies and
 * rounds each pixel value by it.
 */
#include "ui/layout/Scaling.h"

#include "ui/layout/Fonts.h"

#include <cmath>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace velumo
{

namespace
{
constexpr double LayoutDpi = 120.0;

int fontHeight(const QFont &font)
{
    return QFontMetrics(font).height();
}
} // namespace

LayoutScale::LayoutScale(const QFont &windowFont, double dpi) : windowFont_(windowFont)
{
    if (dpi == LayoutDpi)
        return;
    const int designPixels = windowFont.pixelSize();
    // At 96 dpi, 13 pixels become 10.4, so 10; a pixel size must stay above zero.
    windowFont_.setPixelSize(
        std::max(1, static_cast<int>(std::lround(designPixels * dpi / LayoutDpi))));
    factor_ = static_cast<double>(fontHeight(windowFont_)) / fontHeight(windowFont);
}

int LayoutScale::scaled(int pixels) const
{
    return static_cast<int>(std::lround(pixels * factor_));
}

QRect LayoutScale::scaled(const QRect &rect) const
{
    // Sizes round apart from positions: at factor 0.8, left 3 and width 3 both give 2, ending at
    // 4, though 6 alone scales to 5.
    return {scaled(rect.left()), scaled(rect.top()), scaled(rect.width()), scaled(rect.height())};
}

LayoutScale windowLayout(double dpi)
{
    return {makeFont("MS Sans Serif", 13), dpi};
}

double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : LayoutDpi;
}

} // namespace velumo
