#include "ui/runtime/Application.h"

#include <QApplication>
#include <QIcon>

namespace velumo::Application
{

namespace
{
QString &titleSetting()
{
    static QString title;
    return title;
}
QString &helpFileSetting()
{
    static QString helpFile;
    return helpFile;
}
} // namespace

void setTitle(const QString &title)
{
    titleSetting() = title;
}

QString title()
{
    return titleSetting();
}

void setHelpFile(const QString &path)
{
    helpFileSetting() = path;
}

QString helpFile()
{
    return helpFileSetting();
}

void installWindowIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velumo/velumo-32.png")));
}

} // namespace velumo::Application
