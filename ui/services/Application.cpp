#include "ui/services/Application.h"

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

} // namespace velumo::Application
