#pragma once

class QCoreApplication;

namespace velumo
{

// Answers --help and --version, and then ends the program, before a display is
// looked for: neither needs a window, so neither needs a display server. Ends
// the program with status 1 on an option that neither the program nor any of
// Qt's platforms takes, or on an argument, so that a mistyped option is named
// even where no display server answers.
void answerOrRefuseArguments(int argc, char *argv[]);

// Ends the program with status 1 on an option or argument that Qt has not
// taken, such as an option of another platform than the one started;
// --help-all is answered here, once Qt can list its own options.
void rejectUnknownArguments(const QCoreApplication &app);

} // namespace velumo
