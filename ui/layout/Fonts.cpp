#include "ui/layout/Fonts.h"

#include <cstring>

#include <QFont>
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

} // namespace velumo
