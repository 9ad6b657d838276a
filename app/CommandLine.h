#pragma once

class QCoreApplication;

namespace velumo
{

// Answers --help and --version, and then ends the program, before a display is
// looked for: neither needs a window, so neither needs a display server.
void answerHelpAndVersion(int argc, char *argv[]);

// Ends the program with status 1 on an option or argument that Qt has not
// taken; --help-all is answered here, once Qt can list its own options.
void rejectUnknownArguments(const QCoreApplication &app);

} // namespace velumo
