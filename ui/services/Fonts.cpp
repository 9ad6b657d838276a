/*
 * Registers substitutes for font families with QFont, for the whole program and once only, and
 * builds fonts sized in pixels, so their height does not vary with the screen's resolution.
 */
#include "ui/services/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace velumo
{

void InstallFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The order counts: where the requested family is missing, the first installed name in its
    // list is taken.
    const QStringList sans{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
}

QFont MakeFont(const char *family, int pixelSize, bool bold, bool underline)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace velumo
