#include "ui/runtime/Translations.h"

#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace velumo
{

namespace
{

const QString CatalogueFolder = QStringLiteral(":/velumo/i18n");
const QString CatalogueName = QStringLiteral("velumo");

// The translators installTranslations installed; the application owns them,
// so one that went with an earlier application is null here.
std::vector<QPointer<QTranslator>> &installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (const QPointer<QTranslator> &translator : std::exchange(installed(), {})) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// The catalogue of that language or of its base language ("de" for "de_AT").
std::unique_ptr<QTranslator> load(const QString &name, const QString &language,
                                  const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // QTranslator drops "_AT" and then "_de" itself; the bare name is never a file here.
    if (!translator->load(name + QLatin1Char('_') + language, folder))
        return nullptr;
    return translator;
}

void install(std::unique_ptr<QTranslator> translator)
{
    if (!translator)
        return;
    QTranslator *owned = translator.release();
    owned->setParent(QCoreApplication::instance());
    installed().emplace_back(owned);
    QCoreApplication::installTranslator(owned);
}

} // namespace

QString installTranslations(const QStringList &uiLanguages)
{
    removeInstalled();
    for (QString language : uiLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language == QLatin1String("POSIX") ||
            language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return {};
        std::unique_ptr<QTranslator> own = load(CatalogueName, language, CatalogueFolder);
        if (!own)
            continue;
        // "de" from "velumo_de.qm", where "de_AT" was asked for.
        QString taken = QFileInfo(own->filePath()).completeBaseName().mid(CatalogueName.size() + 1);
        // Qt's own texts (a field's context menu, --help) in the same language,
        // where Qt's catalogues are installed.
        install(load(QStringLiteral("qtbase"), taken,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        install(std::move(own));
        return taken;
    }
    return {};
}

} // namespace velumo
