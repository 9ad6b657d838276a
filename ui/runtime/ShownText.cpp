#include "ui/runtime/ShownText.h"

#include <QList>

namespace velumo
{

namespace
{

// Strong right-to-left characters, which the text may show as they are.
bool isRightToLeft(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

// Marks, embeddings, overrides and isolates: invisible, yet they reorder what
// follows, so they are shown rather than applied.
bool isDirectionControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// A control character as a visible sign of one character, a direction control
// or one with no picture as its code, so none can vanish, act or run into the
// characters after it; any other character as it is.
QString controlShown(char32_t c)
{
    if (c < 0x20)
        return QChar(static_cast<char16_t>(0x2400 + c)); // the control pictures, NUL to US
    if (c == 0x7F)
        return QChar(0x2421); // DELETE's picture
    if ((c >= 0x80 && c < 0xA0) || isDirectionControl(c))
        return QStringLiteral("<U+%1>")
            .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
            .toUpper();
    return QString::fromUcs4(&c, 1);
}

} // namespace

QString shownAsGiven(const QString &text, qsizetype maxCharacters)
{
    QString shown;
    bool reorders = false;
    qsizetype count = 0;
    // A code point takes at most two units, so this holds one past the limit.
    const QString considered = maxCharacters < 0 ? text : text.left(2 * maxCharacters + 2);
    for (const char32_t c : considered.toUcs4()) {
        if (count++ == maxCharacters) {
            shown += QChar(0x2026);
            break;
        }
        shown += controlShown(c);
        reorders = reorders || (!isDirectionControl(c) && isRightToLeft(c));
    }
    if (reorders)
        shown = QChar(0x2068) + shown + QChar(0x2069); // first-strong isolate ... pop
    return shown;
}

} // namespace velumo
