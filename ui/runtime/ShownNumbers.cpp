#include "ui/runtime/ShownNumbers.h"

#include "core/Contrast.h"

#include <QLocale>

namespace velumo
{

QString shownContrastRatio(double ratio)
{
    // The cut digits come from the ratio's one text; only its decimal point is the locale's.
    QString text = QString::fromStdString(contrastRatioText(ratio));
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace velumo
