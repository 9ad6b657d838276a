/*
 * Keeps the title and the help file's path in function-local statics, created on first use and
 * empty until set. The two install functions hand a font and an icon to QApplication; the font is
 * worked out from the resolution read during that call.
 */
#include "ui/services/Application.h"

#include "ui/services/Scaling.h"

#include <QApplication>
#include <QIcon>

namespace velumo::Application
{

namespace
{
QString &TitleSetting()
{
    static QString title;
    return title;
}
QString &HelpFileSetting()
{
    static QString helpFile;
    return helpFile;
}
} // namespace

void SetTitle(const QString &title)
{
    TitleSetting() = title;
}

QString Title()
{
    return TitleSetting();
}

void SetHelpFile(const QString &path)
{
    HelpFileSetting() = path;
}

QString HelpFile()
{
    return HelpFileSetting();
}

void InstallWindowFont()
{
    QApplication::setFont(WindowLayout(ScreenDpi()).WindowFont());
}

void InstallWindowIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velumo/velumo-32.png")));
}

} // namespace velumo::Application
