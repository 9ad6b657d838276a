/*
 * Holds the six element colors and the mixed color, and tells listeners of them by signals. Each
 * setter stores the color before it emits, so a slot that reads back through sample() or mixed()
 * gets the new value. The change signals go out only for a color that differs, while colorGiven
 * ends every giveSample and giveMixed call.
 */
#include "ui/window/PageColors.h"

namespace velumo
{

namespace
{

// The field of the element, of a const or a changeable SampleColors.
template <class Samples> auto &colorOfElement(Samples &samples, SampleElement element)
{
    switch (element) {
    case SampleElement::PlainText:
        return samples.text;
    case SampleElement::NormalLink:
        return samples.link;
    case SampleElement::VisitedLink:
        return samples.visitedLink;
    case SampleElement::ActiveLink:
        return samples.activeLink;
    case SampleElement::HoverLink:
        return samples.hoverLink;
    case SampleElement::Background:
        break;
    }
    // Background comes here through its break, so that every path ends in a return.
    return samples.background;
}

} // namespace

PageColors::PageColors(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pageColors"));
}

Color PageColors::sample(SampleElement element) const
{
    return colorOfElement(samples_, element);
}

void PageColors::giveSample(SampleElement element, Color color)
{
    Color &held = colorOfElement(samples_, element);
    if (held != color) {
        held = color;
        Q_EMIT sampleChanged(element);
    }
    Q_EMIT colorGiven(rgbOf(color));
}

void PageColors::setMixed(Color color)
{
    if (mixed_ == color)
        return;
    mixed_ = color;
    Q_EMIT mixedChanged();
}

void PageColors::giveMixed(Rgb color)
{
    setMixed(colorOf(color));
    Q_EMIT colorGiven(color);
}

} // namespace velumo
