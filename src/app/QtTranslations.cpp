/*
 * Loads Qt's own qtbase translation for Brazilian Portuguese (a file such as qtbase_pt_BR.qm) and
 * installs it on the application, reporting whether both steps succeeded.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kivo {

bool installQtTranslations(QCoreApplication &application)
{
    // Parented to the application so it lives as long as the application does, and deleted at once
    // when loading fails.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace kivo
