#include "ui/help/HelpColors.h"

#include "core/Contrast.h"
#include "ui/widgets/QtColor.h"

#include <QColor>
#include <QPalette>

namespace velumo
{

namespace
{

// The headings' accent, kept where it reads well on the page.
const QColor HeadingAccent(0x7a, 0x1f, 0x1f);

constexpr double ReadableRatio = 4.5;

bool readable(const QColor &text, const QColor &background)
{
    return contrastRatio(fromQColor(text), fromQColor(background)) >= ReadableRatio;
}

// A text color for the page's base: the one wished for where it is readable, else the text color.
QColor onBase(const QColor &wished, const QPalette &palette)
{
    return readable(wished, palette.color(QPalette::Base)) ? wished : palette.color(QPalette::Text);
}

// A rule that sets a text color and its background together, or, where the palette's pair is not
// readable, the page's own base and text.
QByteArray boxRule(const char *selector, const QPalette &palette, QPalette::ColorRole background,
                   QPalette::ColorRole text)
{
    QColor back = palette.color(background);
    QColor front = palette.color(text);
    if (!readable(front, back)) {
        back = palette.color(QPalette::Base);
        front = palette.color(QPalette::Text);
    }
    return QByteArray(selector) + " { background-color: " + back.name().toLatin1() +
           "; color: " + front.name().toLatin1() + "; }\n";
}

QByteArray colorRule(const char *selector, const QColor &color)
{
    return QByteArray(selector) + " { color: " + color.name().toLatin1() + "; }\n";
}

} // namespace

QByteArray helpColorRules(const QPalette &palette)
{
    return colorRule("h1, h2, h3", onBase(HeadingAccent, palette)) +
           colorRule("a", onBase(palette.color(QPalette::Link), palette)) +
           boxRule("pre", palette, QPalette::AlternateBase, QPalette::Text) +
           boxRule("th", palette, QPalette::Button, QPalette::ButtonText);
}

} // namespace velumo
