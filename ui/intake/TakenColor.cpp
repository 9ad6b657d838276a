#include "ui/intake/TakenColor.h"

#include "ui/intake/PageNeedText.h"
#include "ui/runtime/ShownText.h"
#include "ui/widgets/ClipboardReader.h"
#include "ui/widgets/QtColor.h"

#include <array>
#include <cstddef>

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>

namespace velumo
{

namespace
{

// Long enough for any color a person writes, short enough for the status bar.
constexpr qsizetype MaxQuoted = 40;

// The phrases of one way of taking a color in, each a whole sentence, as
// languages word them and place the changes made differently.
struct IntakeWords {
    // "Pasted %1: %2": the color as written, then its rgb(), one sentence for
    // each set of changes made to take it in (see changesMade()).
    std::array<const char *, 4> taken;
    // "Pasted a color without its transparency: %1": a translucent color
    // offered as a color, not as text; its rgb().
    const char *takenColor;
    const char *nothing; // "Nothing pasted: %1": why
    const char *empty;   // why, when the source holds no text
    const char *tooLong; // why, when it holds a text far too long for a color
};

// clang-format off
constexpr IntakeWords Drop{
    {QT_TRANSLATE_NOOP("velumo::TakenColor", "Dropped %1: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Dropped %1 without its transparency: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Dropped %1, mapped into sRGB: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor",
                       "Dropped %1 without its transparency, mapped into sRGB: %2")},
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Dropped a color without its transparency: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Nothing dropped: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the drop holds no color"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the drop holds a text far too long for a color")};
constexpr IntakeWords Entry{
    {QT_TRANSLATE_NOOP("velumo::TakenColor", "Entered %1: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Entered %1 without its transparency: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Entered %1, mapped into sRGB: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor",
                       "Entered %1 without its transparency, mapped into sRGB: %2")},
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Entered a color without its transparency: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Nothing entered: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the line holds no color"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the line holds a text far too long for a color")};
constexpr IntakeWords Paste{
    {QT_TRANSLATE_NOOP("velumo::TakenColor", "Pasted %1: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Pasted %1 without its transparency: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor", "Pasted %1, mapped into sRGB: %2"),
     QT_TRANSLATE_NOOP("velumo::TakenColor",
                       "Pasted %1 without its transparency, mapped into sRGB: %2")},
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Pasted a color without its transparency: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "Nothing pasted: %1"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the clipboard holds no color"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "the clipboard holds a text far too long for a color")};

// The reading of a color that needed changes: its rgb(), then what was changed,
// indexed as IntakeWords::taken (the color as read needs no words of its own).
constexpr std::array<const char *, 4> ChangedReadings{
    nullptr,
    QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 without its transparency"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "%1, mapped into sRGB"),
    QT_TRANSLATE_NOOP("velumo::TakenColor", "%1 without its transparency, mapped into sRGB")};
// clang-format on

const IntakeWords &words(Intake intake)
{
    switch (intake) {
    case Intake::Drop:
        return Drop;
    case Intake::Entry:
        return Entry;
    case Intake::Paste:
        break;
    }
    return Paste;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("velumo::TakenColor", text);
}

QString rgbText(Rgb rgb)
{
    return QString::fromStdString(cssRgb(rgb));
}

// The text as the status bar quotes it, without the quotation marks.
QString shownForStatus(const QString &text)
{
    return shownAsGiven(text.simplified(), MaxQuoted);
}

// What was given up to take the color in, as an index into the sentences
// that name it: none, the transparency, the gamut, both.
std::size_t changesMade(const ParsedCssColor &color)
{
    return (color.alphaDropped ? 1U : 0U) | (color.gamutMapped ? 2U : 0U);
}

// Why a text gave no color, as it follows "Nothing pasted: ".
QString refusal(const QString &text, CssColorError error, Intake intake)
{
    switch (error) {
    case CssColorError::Empty:
        return translated(words(intake).empty);
    case CssColorError::TooLong:
        return translated(words(intake).tooLong);
    case CssColorError::Unsupported:
        return pageNeedText(cssPageNeed(text.toStdString())).arg(quotedForStatus(text));
    case CssColorError::SeveralColors:
        return QCoreApplication::translate("velumo::TakenColor", "%1 holds several colors")
            .arg(quotedForStatus(text));
    case CssColorError::Invalid:
        break;
    }
    return QCoreApplication::translate("velumo::TakenColor", "%1 is not a CSS color")
        .arg(quotedForStatus(text));
}

} // namespace

QString quotedForStatus(const QString &text)
{
    return QLatin1Char('"') + shownForStatus(text) + QLatin1Char('"');
}

TakenColor colorFromText(const QString &text, Intake intake)
{
    const std::string utf8 = text.toStdString();
    const CssColorResult result = parseCssColor(utf8);
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result)) {
        return {parsed->rgb, translated(words(intake).taken.at(changesMade(*parsed)))
                                 .arg(shownForStatus(text), rgbText(parsed->rgb))};
    }
    return {std::nullopt, translated(words(intake).nothing)
                              .arg(refusal(text, *std::get_if<CssColorError>(&result), intake))};
}

TakenColor colorFromMimeData(const QMimeData *data, Intake intake)
{
    const ClipboardReader offered(data);
    if (offered.hasColor()) {
        const QColor color = offered.color().toRgb();
        if (color.isValid()) {
            const Rgb rgb = fromQColor(color);
            if (color.alpha() < 255)
                return {rgb, translated(words(intake).takenColor).arg(rgbText(rgb))};
            return {rgb, translated(words(intake).taken.front()).arg(hexText(rgb), rgbText(rgb))};
        }
    }
    if (offered.hasText())
        return colorFromText(offered.text(), intake);
    return {std::nullopt, translated(words(intake).nothing).arg(translated(words(intake).empty))};
}

bool mayHoldColor(const QMimeData *data)
{
    // A drag's data is at hand: asking twice costs nothing.
    return data && (data->hasColor() || data->hasText());
}

TakenColor pickedColor(const QColor &color)
{
    const Rgb rgb = fromQColor(color);
    return {rgb, QCoreApplication::translate("velumo::TakenColor", "Picked %1").arg(hexText(rgb))};
}

QString hexText(Rgb rgb)
{
    return QString::fromStdString(cssHex(rgb));
}

QString colorReading(const ParsedCssColor &parsed)
{
    const std::size_t changes = changesMade(parsed);
    if (changes == 0)
        return rgbText(parsed.rgb);
    return translated(ChangedReadings.at(changes)).arg(rgbText(parsed.rgb));
}

ColorReading readColorText(const QString &text)
{
    const CssColorResult result = parseCssColor(text.toStdString());
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result))
        return {parsed->rgb, colorReading(*parsed)};
    // The refusal as the status bar words it after its "Nothing entered: ".
    return {std::nullopt, refusal(text, *std::get_if<CssColorError>(&result), Intake::Entry)};
}

} // namespace velumo
