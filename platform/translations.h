// The player's language: which of the shipped translations the desktop asks
// for, Qt's and our own translators for it, and the help files written in it.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Translations {

// The languages shipped beside the English of the source, as two-letter codes.
QStringList shipped();

// The first of the desktop's languages (most wanted first, as
// QLocale::uiLanguages() gives them) that is shipped, or an empty string for
// English: a wanted English ahead of a shipped language keeps the source.
QString choose(const QStringList &uiLanguages);

// The language chosen from the default locale, which follows the desktop.
QString current();

// Installs Qt's own translation (the standard buttons) and the game's for
// the language, owned by the application; false when the game's is missing.
bool install(QCoreApplication &app, const QString &language);

// The text in the current language where one is shipped beside the
// translation (howto_de.txt for ":/info/howto.txt"), else the path itself.
QString localizedResource(const QString &path);

} // namespace Translations
