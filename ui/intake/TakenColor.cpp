#include "ui/intake/TakenColor.h"

#include "ui/intake/PageNeedText.h"
#include "ui/runtime/ShownText.h"
#include "ui/widgets/ClipboardReader.h"
#include "ui/widgets/QtColor.h"

#include <QColor>
#include <QMimeData>

namespace velumo
{

namespace
{

// Long enough for any color a person writes, short enough for the status bar.
constexpr qsizetype MaxQuoted = 40;

struct IntakeWords {
    const char *verb;
    const char *nothing;
    const char *source;
};

IntakeWords words(Intake intake)
{
    switch (intake) {
    case Intake::Drop:
        return {"Dropped", "Nothing dropped: ", "the drop"};
    case Intake::Entry:
        return {"Entered", "Nothing entered: ", "the line"};
    case Intake::Paste:
        break;
    }
    return {"Pasted", "Nothing pasted: ", "the clipboard"};
}

QString verb(Intake intake)
{
    return QLatin1String(words(intake).verb);
}

QString nothing(Intake intake)
{
    return QLatin1String(words(intake).nothing);
}

QString source(Intake intake)
{
    return QLatin1String(words(intake).source);
}

QString rgbText(Rgb rgb)
{
    return QString::fromStdString(cssRgb(rgb));
}

// What was given up to take the color in, as it follows the color in the
// status bar and in the reading alike: " without its transparency, mapped into sRGB".
QString changesMade(const ParsedCssColor &color)
{
    QString changes;
    if (color.alphaDropped)
        changes += QStringLiteral(" without its transparency");
    if (color.gamutMapped)
        changes += QStringLiteral(", mapped into sRGB");
    return changes;
}

} // namespace

QString quotedForStatus(const QString &text)
{
    return QLatin1Char('"') + shownAsGiven(text.simplified(), MaxQuoted) + QLatin1Char('"');
}

TakenColor colorFromText(const QString &text, Intake intake)
{
    const std::string utf8 = text.toStdString();
    const CssColorResult result = parseCssColor(utf8);
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result)) {
        const QString written = quotedForStatus(text).mid(1).chopped(1);
        return {parsed->rgb,
                QStringLiteral("%1 %2%3: %4")
                    .arg(verb(intake), written, changesMade(*parsed), rgbText(parsed->rgb))};
    }
    switch (std::get<CssColorError>(result)) {
    case CssColorError::Empty:
        return {std::nullopt, nothing(intake) + source(intake) + QStringLiteral(" holds no color")};
    case CssColorError::TooLong:
        return {std::nullopt, nothing(intake) + source(intake) +
                                  QStringLiteral(" holds a text far too long for a color")};
    case CssColorError::Unsupported:
        return {std::nullopt,
                nothing(intake) + pageNeedText(cssPageNeed(utf8)).arg(quotedForStatus(text))};
    case CssColorError::SeveralColors:
        return {std::nullopt,
                nothing(intake) + quotedForStatus(text) + QStringLiteral(" holds several colors")};
    case CssColorError::Invalid:
        break;
    }
    return {std::nullopt,
            nothing(intake) + quotedForStatus(text) + QStringLiteral(" is not a CSS color")};
}

TakenColor colorFromMimeData(const QMimeData *data, Intake intake)
{
    const ClipboardReader offered(data);
    if (offered.hasColor()) {
        const QColor color = offered.color().toRgb();
        if (color.isValid()) {
            const Rgb rgb = fromQColor(color);
            const QString hex = hexText(rgb);
            if (color.alpha() < 255)
                return {rgb, QStringLiteral("%1 a color%2: %3")
                                 .arg(verb(intake), changesMade({rgb, true}), rgbText(rgb))};
            return {rgb, QStringLiteral("%1 %2: %3").arg(verb(intake), hex, rgbText(rgb))};
        }
    }
    if (offered.hasText())
        return colorFromText(offered.text(), intake);
    return {std::nullopt, nothing(intake) + source(intake) + QStringLiteral(" holds no color")};
}

bool mayHoldColor(const QMimeData *data)
{
    // A drag's data is at hand: asking twice costs nothing.
    return data && (data->hasColor() || data->hasText());
}

TakenColor pickedColor(const QColor &color)
{
    const Rgb rgb = fromQColor(color);
    return {rgb, QStringLiteral("Picked ") + hexText(rgb)};
}

QString hexText(Rgb rgb)
{
    return QString::fromStdString(cssHex(rgb));
}

QString colorReading(const ParsedCssColor &parsed)
{
    return rgbText(parsed.rgb) + changesMade(parsed);
}

ColorReading readColorText(const QString &text)
{
    const CssColorResult result = parseCssColor(text.toStdString());
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result))
        return {parsed->rgb, colorReading(*parsed)};
    // The refusal as the status bar words it, after its "Nothing entered: ".
    const QString refusal = colorFromText(text, Intake::Entry).status;
    return {std::nullopt, refusal.mid(nothing(Intake::Entry).size())};
}

} // namespace velumo
