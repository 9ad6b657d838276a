/*
 * Builds the built-in contents URL and opens or closes an owner's help window, keeping no state
 * here: each call looks the viewer up among the owner's direct children.
 */
#include "ui/help/HelpContents.h"

#include "ui/help/HelpLanguage.h"
#include "ui/help/HelpViewer.h"

#include <QWidget>

namespace velumo
{

QString builtInHelpFile()
{
    return QStringLiteral("qrc:/velumo/help/") + helpLanguageFolder() +
           QStringLiteral("contents.html");
}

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

} // namespace velumo
