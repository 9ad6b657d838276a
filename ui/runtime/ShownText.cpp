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
        if (c == 0) {
            shown += QStringLiteral("\\0");
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            shown += QStringLiteral("\\x") +
                     QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(2, u'0');
        } else {
            shown += QString::fromUcs4(&c, 1);
        }
        reorders = reorders || changesDirection(c);
    }
    if (reorders)
        shown = QChar(0x2068) + shown + QChar(0x2069); // first-strong isolate ... pop
    return shown;
}

} // namespace velumo
