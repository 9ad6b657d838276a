#pragma once

#include <QString>
#include <QStringList>

namespace velumo
{

// Installs the catalogues of the first of the user's languages (as
// QLocale::uiLanguages() lists them from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that the program speaks: its own, built in, and Qt's own for the same
// language from Qt's translations folder. English, the language of the source
// texts, needs none and ends the search. Catalogues installed by an earlier
// call are removed first. Returns the language taken, as its catalogue names
// it ("de"), or an empty text for English.
QString installTranslations(const QStringList &uiLanguages);

} // namespace velumo
