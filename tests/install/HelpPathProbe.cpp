// Prints where the program looks for its help file when its executable stands
// in the given folder, so the install test can hold that against the files an
// install really puts down.
#include "ui/help/HelpContents.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: help_path_probe <folder of the executable>\n";
        return 2;
    }
    QTextStream(stdout) << velumo::helpFileFor(QString::fromLocal8Bit(argv[1])) << '\n';
    return 0;
}
