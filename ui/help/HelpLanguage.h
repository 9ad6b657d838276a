#pragma once

#include <QString>
#include <QStringList>

namespace velumo
{

// The folder, inside the built-in help, of the page set in the first of the user's languages
// that the help is written in: "de/" for German, "" for English, which also serves every
// language the help is not written in. The languages are QLocale::uiLanguages() names, most
// wanted first ("de-DE", "fr", "en-US"...).
QString helpLanguageFolder(const QStringList &uiLanguages);

// The same for the user's languages, which Qt takes from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG: the languages the program's catalogues are picked from, so help and program agree.
QString helpLanguageFolder();

} // namespace velumo
