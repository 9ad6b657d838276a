#pragma once

#include <QFont>
#include <QString>

namespace velumo
{

// The installed family that stands in for a family the windows were designed
// with; other families are returned as they are.
QString standInFamily(const char *family);

// A font of the given design family, as its stand-in, with the character
// height in pixels.
QFont makeFont(const char *family, int pixelSize, bool bold = false, bool underline = false);

// The font, narrowed as little as it takes for the text to fit the width, or
// as it is where the text fits: a stand-in wider than the design's font keeps
// a caption inside the box it was designed with.
QFont fittedToWidth(const QFont &font, const QString &text, int width);

} // namespace velumo
