#pragma once

// How an error reaches the user: the error box and its texts. A handler whose
// conversion fails reports it here and returns; GuardedApplication is the one
// safety net, for an exception no handler should ever raise.

#include "core/IntSyntax.h"

#include <functional>

#include <QString>

namespace velumo
{

// Shows one error to the user. Replaceable so tests can record errors instead
// of blocking on a modal box.
using ErrorReporter = std::function<void(const QString &message)>;

// Installs a reporter and returns the previous one; an empty one restores the
// error box.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// The error box: modal, error icon, one OK button, the application title as
// its caption, the message as plain text. It stands over the window that was
// active, and gives that window the keyboard back when it closes.
void showErrorBox(const QString &message);

// The text shown for an error message: a period is appended when the last
// character's code is above that of ".".
QString errorBoxText(const QString &message);

// The conversion error's message as the box shows it. A text holding
// right-to-left characters is set apart in a first-strong isolate, so it
// cannot reorder the words around it; a control character, a direction
// control among them, shows as an escape ("\0", "\x1B", "\u202E") rather than
// as nothing; past 40 characters the text is cut with an ellipsis.
QString conversionErrorText(const ConversionError &error);

// Reports an error to the user: breaks off any press or drag in progress, then
// hands the text, period appended, to the reporter.
void reportError(const QString &message);

} // namespace velumo
