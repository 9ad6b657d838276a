#include "ui/help/HelpContents.h"

#include "ui/help/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace velumo
{

bool showHelpContents(QWidget *owner, const QString &helpFile)
{
    if (!owner)
        return false;
    HelpViewer::forOwner(owner)->showContents(helpFile);
    return true;
}

void closeHelp(QWidget *owner)
{
    if (HelpViewer *viewer = owner ? HelpViewer::existingFor(owner) : nullptr)
        viewer->close();
}

QString helpFileFor(const QString &exeDir)
{
    const QString dir = QFileInfo(exeDir).absoluteFilePath();
    QString installed =
        QDir::cleanPath(dir + QStringLiteral("/../share/velumo/help/contents.html"));
    if (QFileInfo(installed).isFile())
        return installed;
    return QDir::cleanPath(dir + QStringLiteral("/../res/help/contents.html"));
}

QString defaultHelpFile()
{
    return helpFileFor(QCoreApplication::applicationDirPath());
}

} // namespace velumo
