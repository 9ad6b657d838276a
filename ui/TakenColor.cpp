/*
 * Turns what was pasted, dropped or picked into an Rgb together with a sentence for the status
 * bar. A colour object in the data is preferred to text, which goes through the CSS parser;
 * refused input gives no colour but still a sentence with the reason. Text quoted in a sentence is
 * first shortened and escaped. The functions share no state and can be called in any order.
 */
#include "ui/TakenColor.h"

#include <QColor>
#include <QMimeData>

namespace velumo
{

namespace
{

// Long enough for any colour a person writes, short enough for the status bar.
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

// True for right-to-left letters and Arabic digits, and also for the invisible embedding, override
// and isolate marks, since both kinds can change the order in which neighbouring text is shown.
bool changesDirection(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

QString quotedForStatus(const QString &text)
{
    // simplified() has already turned line breaks and tabs into single spaces, so the escape below
    // is left for other control characters: U+0007 is shown as \x07. Counting in UCS-4 keeps the
    // cut from splitting a surrogate pair.
    const QList<uint> chars = text.simplified().toUcs4();
    QString shown;
    bool reorders = false;
    qsizetype count = 0;
    for (const char32_t c : chars) {
        // Tested before the character is added: a text of exactly 40 stays whole, and a 41st
        // character becomes the ellipsis. An escape counts as one, though it shows as four.
        if (count == MaxQuoted) {
            shown += QChar(0x2026);
            break;
        }
        ++count;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            shown += QStringLiteral("\\x") +
                     QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(2, u'0');
        } else {
            shown += QString::fromUcs4(&c, 1);
        }
        reorders = reorders || changesDirection(c);
    }
    if (reorders)
        shown = QChar(0x2068) + shown + QChar(0x2069); // first-strong isolate ... pop
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

TakenColor colorFromText(const QString &text, Intake intake)
{
    const std::string utf8 = text.toStdString();
    const CssColorResult result = parseCssColor(utf8);
    if (const auto *parsed = std::get_if<ParsedCssColor>(&result)) {
        // Drops only the two quotation marks; the shortening, the escapes and any isolate marks
        // stay.
        const QString written = quotedForStatus(text).mid(1).chopped(1);
        if (parsed->alphaDropped)
            return {parsed->rgb, QStringLiteral("%1 %2 without its transparency: %3")
                                     .arg(verb(intake), written, rgbText(parsed->rgb))};
        // One arg() call fills all three places in a single pass, so percent signs in the written
        // text, as in rgb(10%20%30%), are not taken for places.
        return {parsed->rgb,
                QStringLiteral("%1 %2: %3").arg(verb(intake), written, rgbText(parsed->rgb))};
    }
    switch (std::get<CssColorError>(result)) {
    case CssColorError::Empty:
        return {std::nullopt,
                nothing(intake) + source(intake) + QStringLiteral(" holds no colour")};
    case CssColorError::TooLong:
        return {std::nullopt, nothing(intake) + source(intake) +
                                  QStringLiteral(" holds a text far too long for a colour")};
    case CssColorError::Unsupported:
        return {std::nullopt,
                nothing(intake) + quotedForStatus(text) +
                    QStringLiteral(" has no fixed sRGB colour without a page around it")};
    case CssColorError::Invalid:
        break;
    }
    return {std::nullopt,
            nothing(intake) + quotedForStatus(text) + QStringLiteral(" is not a CSS colour")};
}

TakenColor colorFromMimeData(const QMimeData *data, Intake intake)
{
    if (data && data->hasColor()) {
        const QColor color = data->colorData().value<QColor>().toRgb();
        // An invalid colour is not the end: the data may still carry text, which is tried next.
        if (color.isValid()) {
            const Rgb rgb{static_cast<std::uint8_t>(color.red()),
                          static_cast<std::uint8_t>(color.green()),
                          static_cast<std::uint8_t>(color.blue())};
            const QString hex = QString::fromStdString(cssHex(rgb));
            if (color.alpha() < 255)
                return {rgb, QStringLiteral("%1 a colour without its transparency: %2")
                                 .arg(verb(intake), rgbText(rgb))};
            return {rgb, QStringLiteral("%1 %2: %3").arg(verb(intake), hex, rgbText(rgb))};
        }
    }
    if (data && data->hasText())
        return colorFromText(data->text(), intake);
    // Null data ends here too, as does data with neither a usable colour nor text.
    return {std::nullopt, nothing(intake) + source(intake) + QStringLiteral(" holds no colour")};
}

// Looks only at the kinds of data on offer, without parsing: the text "hello" passes here and is
// refused later by colorFromText.
bool mayHoldColor(const QMimeData *data)
{
    return data && (data->hasColor() || data->hasText());
}

TakenColor pickedColor(const QColor &color)
{
    const QColor rgbColor = color.toRgb();
    const Rgb rgb{static_cast<std::uint8_t>(rgbColor.red()),
                  static_cast<std::uint8_t>(rgbColor.green()),
                  static_cast<std::uint8_t>(rgbColor.blue())};
    return {rgb, QStringLiteral("Picked ") + QString::fromStdString(cssHex(rgb))};
}

} // namespace velumo
