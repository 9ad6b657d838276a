#pragma once

#include <QFont>
#include <QRect>

namespace velumo
{

// The windows are laid out in pixels at 120 pixels per inch. On another
// resolution the layout is scaled once, when a window is built: the window
// font's height is first scaled by dpi / 120, and the height of that font
// over its height at 120 dpi is the factor for every position, size and font.
// Measuring the stand-in font itself keeps the factor exactly 1 at 120 dpi.
class LayoutScale
{
public:
    LayoutScale(const QFont &windowFont, double dpi);

    int scaled(int pixels) const;
    QRect scaled(const QRect &rect) const;
    // The window font with its height scaled by dpi / 120.
    const QFont &windowFont() const { return windowFont_; }

private:
    QFont windowFont_;
    double factor_ = 1.0;
};

// The layout of the windows as designed: their font is MS Sans Serif of 13 pixels.
LayoutScale windowLayout(double dpi);

// The resolution the layout follows: Qt's logical dots per inch of the primary
// screen. With the device pixel ratio rounded to a whole number, the fraction
// Qt does not scale stays here, and our own scaling does the rest.
double screenDpi();

} // namespace velumo
