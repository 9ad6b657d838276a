#pragma once

#include <QString>

class QWidget;

namespace velumo
{

// The contents page of the help built into the program, in the user's language where the help
// is written in it, else in English, as a resource URL.
QString builtInHelpFile();

// Shows the contents page of a help file in the owner's help viewer. The viewer belongs to the
// owner, so it closes with it and one owner never gets a second viewer. Returns false when there
// is no owner. Only the built-in help is shown; any other file gives a message inside the viewer.
bool showHelpContents(QWidget *owner, const QString &helpFile);

// Closes the owner's help viewer, if it has one open.
void closeHelp(QWidget *owner);

} // namespace velumo
