#include "ui/intake/TakenColor.h"

#include "ui/runtime/ShownText.h"
#include "ui/widgets/QtColor.h"

#include <QColor>
#include <QMimeData>

namespace velumo
{

namespace
{

// Long enough for any color a person writes, short enough for the status bar.
constexpr qsizetype MaxQuoted = 40;

QString verb(Intake intake)
{
    return intake == Intake::Paste ? QStringLiteral("Pasted") : QStringLiteral("Dropped");
}

QString nothing(Intake intake)
{
    return intake == Intake::Paste ? QStringLiteral("Nothing pasted: ")
                                   : QStringLiteral("Nothing dropped: ");
}

QString source(Intake intake)
{
    return intake == Intake::Paste ? QStringLiteral("the clipboard") : QStringLiteral("the drop");
}

QString rgbText(Rgb rgb)
{
    return QString::fromStdString(cssRgb(rgb));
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
        if (parsed->alphaDropped)
            return {parsed->rgb, QStringLiteral("%1 %2 without its transparency: %3")
                                     .arg(verb(intake), written, rgbText(parsed->rgb))};
        return {parsed->rgb,
                QStringLiteral("%1 %2: %3").arg(verb(intake), written, rgbText(parsed->rgb))};
    }
    switch (std::get<CssColorError>(result)) {
    case CssColorError::Empty:
        return {std::nullopt, nothing(intake) + source(intake) + QStringLiteral(" holds no color")};
    case CssColorError::TooLong:
        return {std::nullopt, nothing(intake) + source(intake) +
                                  QStringLiteral(" holds a text far too long for a color")};
    case CssColorError::Unsupported:
        return {std::nullopt,
                nothing(intake) + quotedForStatus(text) +
                    QStringLiteral(" has no fixed sRGB color without a page around it")};
    case CssColorError::Invalid:
        break;
    }
    return {std::nullopt,
            nothing(intake) + quotedForStatus(text) + QStringLiteral(" is not a CSS color")};
}

TakenColor colorFromMimeData(const QMimeData *data, Intake intake)
{
    // On X11 every question to the clipboard is a request to its owner, which
    // may never answer: Qt then waits 5 s. The list of formats is asked for once
    // and kept by Qt once it came, so an owner that answers nothing costs one wait.
    const QStringList formats = data ? data->formats() : QStringList();
    if (!data || formats.isEmpty())
        return {std::nullopt, nothing(intake) + source(intake) + QStringLiteral(" holds no color")};
    if (formats.contains(QLatin1String("application/x-color"))) {
        const QColor color = data->colorData().value<QColor>().toRgb();
        if (color.isValid()) {
            const Rgb rgb = fromQColor(color);
            const QString hex = QString::fromStdString(cssHex(rgb));
            if (color.alpha() < 255)
                return {rgb, QStringLiteral("%1 a color without its transparency: %2")
                                 .arg(verb(intake), rgbText(rgb))};
            return {rgb, QStringLiteral("%1 %2: %3").arg(verb(intake), hex, rgbText(rgb))};
        }
    }
    // As hasText() would say, which counts links as text.
    if (formats.contains(QLatin1String("text/plain")) ||
        formats.contains(QLatin1String("text/uri-list")))
        return colorFromText(data->text(), intake);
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
    return {rgb, QStringLiteral("Picked ") + QString::fromStdString(cssHex(rgb))};
}

} // namespace velumo
