#pragma once

#include <QString>

class QWidget;

namespace velumo
{

// Shows the contents page of a help file in the owner's help viewer. The viewer belongs to the
// owner, so it closes with it and one owner never gets a second viewer. Returns false when there
// is no owner; the help file's own faults are shown inside the viewer.
bool showHelpContents(QWidget *owner, const QString &helpFile);

// Closes the owner's help viewer, if it has one open.
void closeHelp(QWidget *owner);

// Where the help file stands beside a program installed in or built into exeDir: the installed
// share/velumo/help when it holds the file, otherwise the build tree's res/help. Absolute and
// clean.
QString helpFileFor(const QString &exeDir);

// The help file of this program, from where its executable stands.
QString defaultHelpFile();

} // namespace velumo
