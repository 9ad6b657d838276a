/*
 * Maps help commands onto the owner's help viewer and finds the help file relative to the
 * executable's directory.
 */
#include "ui/services/WinHelp.h"

#include "ui/services/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace velumo
{

bool WinHelp(QWidget *owner, const QString &helpFile, unsigned command, quintptr data)
{
    Q_UNUSED(data);
    if (!owner)
        return false;
    switch (command) {
    case HELP_CONTENTS:
        HelpViewer::forOwner(owner)->showContents(helpFile);
        return true;
    case HELP_QUIT:
        // With no viewer open there is nothing to close, and the command still succeeds.
        if (HelpViewer *viewer = HelpViewer::existingFor(owner))
            viewer->close();
        return true;
    default:
        return false;
    }
}

QString HelpFileFor(const QString &exeDir)
{
    const QString dir = QFileInfo(exeDir).absoluteFilePath();
    // From /opt/app/bin this gives /opt/app/share/velumo/help/Help.hlp.
    QString installed = QDir::cleanPath(dir + QStringLiteral("/../share/velumo/help/Help.hlp"));
    if (QFileInfo(installed).isFile())
        return installed;
    // Returned without a check, so the path may name no file.
    return QDir::cleanPath(dir + QStringLiteral("/../res/help/Help.hlp"));
}

QString DefaultHelpFile()
{
    return HelpFileFor(QCoreApplication::applicationDirPath());
}

} // namespace velumo
