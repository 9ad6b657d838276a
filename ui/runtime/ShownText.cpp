#include "ui/runtime/ShownText.h"

#include <QList>

namespace velumo
{

namespace
{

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

// A control character as a visible sign of one character or as its code in
// angle brackets, so it can neither vanish nor run into the characters after
// it; any other character as it is.
QString controlShown(char32_t c)
{
    if (c < 0x20)
        return QChar(static_cast<char16_t>(0x2400 + c)); // the control pictures, NUL to US
    if (c == 0x7F)
        return QChar(0x2421);  // DELETE's picture
    if (c >= 0x80 && c < 0xA0) // no pictures for these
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
    for (const char32_t c : text.toUcs4()) {
        if (count++ == maxCharacters) {
            shown += QChar(0x2026);
            break;
        }
        shown += controlShown(c);
        reorders = reorders || changesDirection(c);
    }
    if (reorders)
        shown = QChar(0x2068) + shown + QChar(0x2069); // first-strong isolate ... pop
    return shown;
}

} // namespace velumo
