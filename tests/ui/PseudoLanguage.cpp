/*
 * Turns an English text into a longer, accented one, and serves it as the translation for contexts
 * under velumo::. Other contexts and empty sources get a null string, at which Qt falls back to
 * the source text.
 */
#include "PseudoLanguage.h"

#include <cmath>

namespace velumo
{

namespace
{

const QString Plain = QStringLiteral("AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz");
// Matched to Plain by position: a letter added to one needs its partner at the same place in the
// other.
const QString Accented = QStringLiteral("ÅáÇçĐđÉéĜĝĤĥÎíĴĵĶķĻļÑñÖöŔŕŜŝŢţÜüŴŵŶŷŽž");
const QString Padding = QStringLiteral("ŵéíöü");

} // namespace

QString PseudoLanguage::widened(const QString &english)
{
    QString wide;
    int letters = 0;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english.at(i);
        // A placeholder stays whole.
        if (c == QLatin1Char('%') && i + 1 < english.size() && english.at(i + 1).isDigit()) {
            wide += c;
            wide += english.at(++i);
            continue;
        }
        const qsizetype at = Plain.indexOf(c);
        wide += at < 0 ? c : Accented.at(at);
        if (c.isLetter())
            ++letters;
    }
    // Ten letters give 4 more characters after a space; a single letter rounds to 0 and gets
    // neither.
    const int extra = static_cast<int>(std::lround(letters * 0.4));
    if (extra > 0)
        wide += QLatin1Char(' ');
    // Starts over after the fifth character.
    for (int i = 0; i < extra; ++i)
        wide += Padding.at(i % Padding.size());
    return wide;
}

QString PseudoLanguage::translate(const char *context, const char *sourceText, const char *,
                                  int) const
{
    if (!QByteArray(context).startsWith("velumo::") || !*sourceText)
        return {};
    return widened(QString::fromUtf8(sourceText));
}

} // namespace velumo
