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

QString escaped(char32_t c, int digits)
{
    return (digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(digits, u'0');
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
        if (c == 0) {
            shown += QStringLiteral("\\0");
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            shown += escaped(c, 2);
        } else if (isDirectionControl(c)) {
            shown += escaped(c, 4);
        } else {
            shown += QString::fromUcs4(&c, 1);
            reorders = reorders || isRightToLeft(c);
        }
    }
    if (reorders)
        shown = QChar(0x2068) + shown + QChar(0x2069); // first-strong isolate ... pop
    return shown;
}

} // namespace velumo
