// Runs a test in one of the shipped languages, as the program starts in the
// desktop's: the default locale and the translators, Qt's and the game's.
#pragma once

#include <QList>
#include <QString>

class QTranslator;

class InLanguage
{
public:
    // An empty language is the English of the source, under the C locale.
    explicit InLanguage(const QString &language);
    ~InLanguage();
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

    // Whether the game's translation was found and installed.
    bool ok() const { return m_ok; }

    // The language a suite is run in: SPELLART_TEST_LANGUAGE, or English.
    static QString fromEnvironment();

private:
    QList<QTranslator *> m_installed;
    bool m_ok = false;
};
