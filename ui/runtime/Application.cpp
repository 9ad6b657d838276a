#include "ui/runtime/Application.h"

// The icon as compiled-in XPM data, which Qt reads without its image format
// plugins: a PNG, even a resource, makes it load them all first.
#include "res/velumo-32.xpm"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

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
    QApplication::setWindowIcon(QIcon(QPixmap(velumo_32_xpm)));
}

} // namespace velumo::Application
