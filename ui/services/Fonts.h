#pragma once

#include <QFont>

namespace velumo
{

// The windows name the families they were designed with; these are mapped
// once to installed stand-ins of similar metrics.
void InstallFontSubstitutions();

// A font of the given family and character height in pixels.
QFont MakeFont(const char *family, int pixelSize, bool bold = false, bool underline = false);

} // namespace velumo
