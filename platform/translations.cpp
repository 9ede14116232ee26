// The player's language: chosen from the desktop's list, loaded from beside
// the program (installed, or the build folder's own translations), with the
// help texts written in the language.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

QStringList shipped()
{
    return QString::fromLatin1(SPELLART_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString choose(const QStringList &uiLanguages)
{
    const QStringList languages = shipped();
    for (const QString &wanted : uiLanguages) {
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("en") || code == QLatin1String("c"))
            return {};
        if (languages.contains(code))
            return code;
    }
    return {};
}

QString current()
{
    return choose(QLocale().uiLanguages());
}

namespace {

// Installed, the translations sit in the data folder; in a build, the
// program and the tests are one folder below the build's translations.
QStringList folders()
{
    const QString beside = QCoreApplication::applicationDirPath();
    return {beside + QStringLiteral("/" SPELLART_TRANSLATIONS_FROM_PROGRAM), beside + QStringLiteral("/../translations")};
}

} // namespace

bool install(QCoreApplication &app, const QString &language)
{
    if (language.isEmpty())
        return true;
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    for (const QString &folder : folders()) {
        if (own->load(QStringLiteral("spellart_") + language, folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
    }
    delete own;
    return false;
}

QString localizedResource(const QString &path)
{
    const QString language = current();
    if (language.isEmpty())
        return path;
    const QFileInfo info(path);
    const QString name = info.completeBaseName() + QLatin1Char('_') + language + QLatin1Char('.') + info.suffix();
    for (const QString &folder : folders()) {
        const QString localized = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(localized))
            return localized;
    }
    return path;
}

} // namespace Translations
