#pragma once

#include "core/CssColor.h"

#include <optional>

#include <QString>

class QColor;
class QMimeData;

namespace velumo
{

// How a color reached the window; it names the status text's verb.
enum class Intake { Paste, Drop, Entry };

// A color taken in from outside the mixer, or why none was, in the words the
// status bar shows.
struct TakenColor {
    std::optional<Rgb> rgb;
    QString status;
};

// The color a text names as CSS.
TakenColor colorFromText(const QString &text, Intake intake);

// What a text names, as a line beside it shows while it is written: the
// color as rgb() and how it was brought into sRGB, or why it is no color.
struct ColorReading {
    std::optional<Rgb> rgb;
    QString reading;
};
ColorReading readColorText(const QString &text);
// The reading of a color read: "rgb(64 177 183)", and what was changed to get it.
QString colorReading(const ParsedCssColor &parsed);

// "#RRGGBB", uppercase as the generated code writes it.
QString hexText(Rgb rgb);

// The color a clipboard or a drag carries: a color of its own
// (application/x-color) first, else its plain text read as CSS.
TakenColor colorFromMimeData(const QMimeData *data, Intake intake);

// Whether a drag carries anything colorFromMimeData reads.
bool mayHoldColor(const QMimeData *data);

// A color picked from the screen.
TakenColor pickedColor(const QColor &color);

// A text from outside, fit to quote in one status line: control characters and
// direction controls as escapes, line breaks as spaces, a right-to-left text
// isolated, and a long one cut with an ellipsis.
QString quotedForStatus(const QString &text);

} // namespace velumo
