#include "ui/help/HelpLanguage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QResource>

namespace velumo
{

namespace
{

// Whether the built-in help has a page set in a language: its contents page is the sign. Only a
// language's name can name a folder, so none leads elsewhere in the help.
bool hasPageSet(const QString &language)
{
    static const QRegularExpression name(QStringLiteral("^[a-z]{2,3}(_[A-Za-z0-9]+)?$"));
    return name.match(language).hasMatch() &&
           QResource(QStringLiteral(":/velumo/help/%1/contents.html").arg(language)).isValid();
}

} // namespace

QString helpLanguageFolder(const QStringList &uiLanguages)
{
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // A set for the language as the user names it ("pt_BR"), else for its language alone.
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        // English, and the C locale's language, are the pages at the top of the help.
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        for (const QString &folder : {name, language}) {
            if (hasPageSet(folder))
                return folder + QLatin1Char('/');
        }
    }
    return {};
}

QString helpLanguageFolder()
{
    return helpLanguageFolder(QLocale::system().uiLanguages());
}

} // namespace velumo
