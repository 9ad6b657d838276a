#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace velumo
{

// Commands of the help layer; the values are those of the platform's help API it stands in for.
enum : unsigned {
    HELP_QUIT = 2,     // close the owner's help viewer
    HELP_CONTENTS = 3, // show the help file's contents page
};

// Carries out a help command for the help file. The viewer belongs to owner, so it closes with it
// and one owner never gets a second viewer. Returns false for a command it does not know or when
// there is no owner; the help file's own faults are shown inside the viewer.
bool WinHelp(QWidget *owner, const QString &helpFile, unsigned command, quintptr data);

// Where the help file stands beside a program installed in or built into exeDir: the installed
// share/velumo/help when it holds the file, otherwise the build tree's res/help. Absolute and
// clean.
QString HelpFileFor(const QString &exeDir);

// The help file of this program, from where its executable stands.
QString DefaultHelpFile();

} // namespace velumo
