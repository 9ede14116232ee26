// Runs a test in one of the shipped languages.
#include "inlanguage.h"

#include "platform/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

InLanguage::InLanguage(const QString &language)
{
    QLocale::setDefault(language.isEmpty() ? QLocale::c() : QLocale(language));
    const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
    m_ok = Translations::install(*qApp, language);
    for (QTranslator *t : qApp->findChildren<QTranslator *>())
        if (!before.contains(t))
            m_installed << t;
}

InLanguage::~InLanguage()
{
    // A translator removes itself from the application as it is deleted.
    qDeleteAll(m_installed);
    QLocale::setDefault(QLocale::c());
}

QString InLanguage::fromEnvironment()
{
    return qEnvironmentVariable("SPELLART_TEST_LANGUAGE");
}
