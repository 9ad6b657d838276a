#include "ui/layout/Fonts.h"

#include <algorithm>
#include <cstring>

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace velumo
{

namespace
{

// The installed stand-ins of similar metrics for the families the windows
// were designed with. Asking for them directly, rather than through Qt's
// substitution of a missing family, spares a font fallback search per family.
struct StandIn {
    const char *design;
    const char *installed;
};

constexpr StandIn StandIns[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Courier New", "Liberation Mono"},
};

// Narrower than this reads as another font.
constexpr int NarrowestStretch = QFont::Condensed;

int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).size(0, text).width();
}

} // namespace

QString standInFamily(const char *family)
{
    for (const StandIn &standIn : StandIns) {
        if (std::strcmp(standIn.design, family) == 0)
            return QString::fromLatin1(standIn.installed);
    }
    return QString::fromLatin1(family);
}

QFont makeFont(const char *family, int pixelSize, bool bold, bool underline)
{
    QFont font(standInFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont fittedToWidth(const QFont &font, const QString &text, int width)
{
    const int natural = textWidth(font, text);
    if (natural <= width || natural == 0)
        return font;
    QFont narrowed = font;
    // Glyphs are not narrowed in exact proportion: from the estimate, one step at a time.
    for (int stretch = std::min(99, 100 * width / natural); stretch >= NarrowestStretch;
         --stretch) {
        narrowed.setStretch(stretch);
        if (textWidth(narrowed, text) <= width)
            break;
    }
    return narrowed;
}

} // namespace velumo
