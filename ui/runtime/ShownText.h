#pragma once

#include <QString>

namespace velumo
{

// A text from outside (typed, pasted, dropped) as it may be shown inside a
// sentence of ours: a control character as its picture (a tab as U+2409, ESC
// as U+241B) rather than as nothing, one with no picture and a direction
// control as its code ("<U+009B>", "<U+202E>") rather than applied, and the
// whole set apart in a first-strong isolate when it holds right-to-left
// characters, so it cannot reorder the words around it. Past maxCharacters
// (when not negative) the text is cut and ends in an ellipsis.
QString shownAsGiven(const QString &text, qsizetype maxCharacters = -1);

} // namespace velumo
