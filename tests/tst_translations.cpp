// The player's language: which translation the desktop's languages choose,
// what comes in it (speech, the help, the notice, the memory figure) and what
// must not change with it (the settings file, the date it stores, the
// letters spelled one by one).
#include "app/composition.h"
#include "app/qtruntime.h"
#include "core/keyboardplayer.h"
#include "core/mainwindow.h"
#include "core/speaker.h"
#include "filebytes.h"
#include "gamefixture.h"
#include "info/howtowindow.h"
#include "info/moreinfowindow.h"
#include "info/systeminfo.h"
#include "inlanguage.h"
#include "platform/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Plays a round that enters the top ten and sets the longest-word record,
// with the names the boxes offer, and saves.
QByteArray fileAfterARound(bool fiveMinutes)
{
    // A new fixture for each call keeps one round's records out of the next, so two results can be
    // compared byte for byte.
    GameFixture f;
    Game &game = f.startRound();
    // One switch is on and the other off, and the minutes vary by row, so the saved file holds
    // settings of different kinds that a translation might have touched.
    game.records.CloseLinks = true;
    game.records.MultiLetters = false;
    game.records.GameMinutes = fiveMinutes ? 5 : 3;
    // The words go straight into the list instead of being played on the board. PLAYGROUND, with
    // ten letters, is the longest and is looked for in the file later.
    game.lst_words.items = {QStringLiteral("CAT"), QStringLiteral("HOME"), QStringLiteral("PLAYGROUND")};
    // When tick gives false with the round still active, the loop would never end by itself. The
    // text returned instead has none of the marks the caller looks for, so the test fails and
    // prints it.
    while (game.RoundActive)
        if (!f.rt.tick())
            return "<the round did not end>";
    game.saveWithoutAsking();
    return fileBytes(f.settingsPath());
}

} // namespace

// Runs the game under each language and compares what the player sees or hears, then shows that
// the saved file stays the same. An InLanguage object puts a language in force for its scope, so
// the tests create it before the game or window whose texts they read. The tables carry the
// expected texts, and a newly shipped language needs its own rows there.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void eachShippedLanguageLoads();
    void menusInTheLanguage_data();
    void menusInTheLanguage();
    void helpAndNoticeInTheLanguage_data();
    void helpAndNoticeInTheLanguage();
    void speechInTheLanguage_data();
    void speechInTheLanguage();
    void memoryFigureInTheLanguage_data();
    void memoryFigureInTheLanguage();
    void fileBytesDoNotDependOnLanguage_data();
    void fileBytesDoNotDependOnLanguage();
};

void TestTranslations::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    // The list is in order of preference. With pt-BR and es-ES, the first matches nothing shipped,
    // so the search goes on and gives es.
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("glibc spelling") << QStringList{"es_ES"} << "es";
    QTest::newRow("an unshipped language first") << QStringList{"pt-BR", "es-ES"} << "es";
    // English is not among the shipped translations, yet it has to end the search. Passing over it
    // as pt-BR is passed over would give German to a player who prefers English.
    QTest::newRow("English before a shipped one") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing shipped") << QStringList{"ja-JP", "ko"} << "";
    QTest::newRow("no languages") << QStringList{} << "";
}

void TestTranslations::choose()
{
    QFETCH(QStringList, uiLanguages);
    QTEST(Translations::choose(uiLanguages), "expected");
}

void TestTranslations::eachShippedLanguageLoads()
{
    // The order is compared too, so adding or moving a language means changing this line.
    QCOMPARE(Translations::shipped(), (QStringList{"de", "fr", "es"}));
    for (const QString &language : Translations::shipped()) {
        InLanguage in(language);
        QVERIFY2(in.ok(), qPrintable(language));
        QCOMPARE(Translations::current(), language);
        // The game's own texts and Qt's standard buttons both come in it.
        QVERIFY2(QCoreApplication::translate("MainWindow", "&File") != QLatin1String("&File"), qPrintable(language));
        // translate hands back the source text when no translation is found, so a result that
        // differs proves the catalogue is loaded. This context belongs to Qt, whose texts come
        // from a catalogue apart from the game's.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"), qPrintable(language));
    }
    // The last InLanguage ended with the loop, so the source text must be back. A translator left
    // installed would leak into the tests that follow.
    QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), QStringLiteral("&File"));
}

void TestTranslations::menusInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("duringTheDemo");
    QTest::addColumn<QString>("stopRound");
    // Each string is one menu: its title, a colon, then its items in order, with a dash for a
    // separator. The & marks are compared as well, so moving a shortcut letter changes a row.
    // Within each menu here the letters differ, as N, t and B do in the German file menu.
    QTest::newRow("English") << ""
                             << QStringList{"&File: &New Game, &High Scores, -, E&xit", "&Game: &Stop Demo, &Options",
                                            "&Help: &How to Play, &About Spellart..."}
                             << "&Stop Round";
    QTest::newRow("German") << "de"
                            << QStringList{"&Datei: &Neues Spiel, Bes&tenliste, -, &Beenden",
                                           "&Spiel: Vorführung &abbrechen, &Optionen",
                                           "&Hilfe: &Spielanleitung, Ü&ber Spellart..."}
                            << "Runde &abbrechen";
    QTest::newRow("French") << "fr"
                            << QStringList{"&Fichier: &Nouvelle partie, &Meilleurs scores, -, &Quitter",
                                           "&Jeu: &Arrêter la démo, &Options",
                                           "&Aide: &Règles du jeu, À &propos de Spellart..."}
                            << "&Arrêter la manche";
    QTest::newRow("Spanish") << "es"
                             << QStringList{"&Archivo: &Nueva partida, &Mejores puntuaciones, -, &Salir",
                                            "&Juego: &Detener la demostración, &Opciones",
                                            "Ay&uda: &Cómo jugar, &Acerca de Spellart..."}
                             << "&Detener la ronda";
}

// The menus as the player finds them at start-up, the Stop item still that of
// the demo, and once a round has begun.
void TestTranslations::menusInTheLanguage()
{
    QFETCH(QString, language);
    // Created first, so the captions are built in the language, and destroyed last, after the
    // window and the game.
    InLanguage in(language);
    GameFixture f;
    // Declared after the fixture, so the window is destroyed before the game it was composed from.
    const std::unique_ptr<MainWindow> window = composeMainWindow(*f.game);
    f.game->Form_Initialize();
    QCoreApplication::processEvents();
    QStringList captions;
    for (QAction *menu : window->menuBar()->actions()) {
        QStringList items;
        // menu() is null for an action without a submenu, so this walk relies on each entry of the
        // bar being a menu.
        for (QAction *item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        captions << menu->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    QTEST(captions, "duringTheDemo");
    f.game->mnu_NewGame_Click();
    QCoreApplication::processEvents();
    // The lookup goes by object name, which is not translated, so one name finds the item in each
    // language. Its caption has to change from the demo's to the round's after the click above.
    QTEST(window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->text(), "stopRound");
}

void TestTranslations::helpAndNoticeInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("notice");
    // Only the first line of each text is compared, and in full. Some rows stop in mid-sentence
    // because the text breaks there, so moving that line break in a translation changes the
    // expected value.
    QTest::newRow("English") << "" << "Welcome to Spellart, the word game against the clock!"
                             << "Spellart is free software under the MIT licence:";
    QTest::newRow("German") << "de" << "Willkommen bei Spellart, dem Wortspiel gegen die Uhr!"
                            << "Spellart ist freie Software unter der";
    QTest::newRow("French") << "fr" << "Bienvenue dans Spellart, le jeu de mots contre la montre !"
                            << "Spellart est un logiciel libre sous licence";
    QTest::newRow("Spanish") << "es" << "¡Te damos la bienvenida a Spellart, el juego de palabras"
                             << "Spellart es software libre bajo la licencia";
}

void TestTranslations::helpAndNoticeInTheLanguage()
{
    QFETCH(QString, language);
    InLanguage in(language);
    QTEST(HowToWindow::helpText().section(QLatin1Char('\n'), 0, 0), "help");
    QTEST(MoreInfoWindow::noticeText().section(QLatin1Char('\n'), 0, 0), "notice");
}

void TestTranslations::speechInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("timeLeft");
    QTest::addColumn<QString>("lastSecond");
    QTest::addColumn<QString>("notNext");
    QTest::addColumn<QString>("second");
    // The English of the source, word for word.
    QTest::newRow("English") << "" << "New game, 3 minutes" << "1 minute 30 seconds left" << "1 second left"
                             << "No G next to E" << "No second P";
    QTest::newRow("German") << "de" << "Neues Spiel, 3 Minuten" << "Noch 1 Minute 30 Sekunden" << "Noch 1 Sekunde"
                            << "Kein G neben E" << "Kein zweites P";
    QTest::newRow("French") << "fr" << "Nouvelle partie, 3 minutes" << "Il reste 1 minute 30 secondes"
                            << "Il reste 1 seconde" << "Pas de G à côté du E" << "Pas de deuxième P";
    QTest::newRow("Spanish") << "es" << "Partida nueva, 3 minutos" << "Tiempo restante: 1 minuto 30 segundos"
                             << "Tiempo restante: 1 segundo" << "No hay ninguna G junto a la E"
                             << "No hay una segunda P";
}

void TestTranslations::speechInTheLanguage()
{
    QFETCH(QString, language);
    InLanguage in(language);
    GameFixture f;
    KeyboardPlayer player(*f.game);
    Speaker speaker(*f.game, player);
    // The spy records only what is emitted after it is made, so it and the speaker have to exist
    // before the round starts.
    QSignalSpy said(&speaker, &Speaker::say);
    f.startRound();
    // last() may not be called on an empty list, so silence has to fail here first.
    QVERIFY(!said.isEmpty());
    QTEST(said.last().at(0).toString(), "newGame");
    // 90 seconds split into 1 minute and 30 seconds, which takes a singular and a plural in one
    // text. The call with 1 checks the singular second alone.
    QTEST(Speaker::timeLeftText(90), "timeLeft");
    QTEST(Speaker::timeLeftText(1), "lastSecond");
    using Failure = PathFinder::Failure;
    // The values follow the order of the struct's fields: failure, refused letter, letter before
    // it, copies used. Reordering those fields would change what these two calls mean.
    QTEST(Speaker::refusalText({Failure::NotNext, QLatin1Char('G'), QLatin1Char('E'), 0}), "notNext");
    QTEST(Speaker::refusalText({Failure::NoMore, QLatin1Char('P'), QChar(), 1}), "second");
    // The letters are still said one by one, whatever the language.
    QCOMPARE(Speaker::spelled(QStringLiteral("PEN")), QStringLiteral("P E N"));
}

void TestTranslations::memoryFigureInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "" << "24,680,652 KB";
    QTest::newRow("German") << "de" << "24.680.652 KB";
    // U+202F is a narrow no-break space. An ordinary space looks much the same in an editor but
    // would fail the comparison, hence the escape.
    QTest::newRow("French") << "fr" << QStringLiteral("24\u202F680\u202F652 Ko");
    QTest::newRow("Spanish") << "es" << "24.680.652 KB";
}

void TestTranslations::memoryFigureInTheLanguage()
{
    QFETCH(QString, language);
    InLanguage in(language);
    // The argument is in bytes and the caption in units of 1024. The cast comes before the
    // multiplication because the product, 25,272,987,648, does not fit in 32 bits.
    QTEST(SystemInfo::physMemCaption(quint64(24'680'652) * 1024), "expected");
}

void TestTranslations::fileBytesDoNotDependOnLanguage_data()
{
    QTest::addColumn<bool>("fiveMinutes");
    QTest::newRow("3 minutes") << false;
    QTest::newRow("5 minutes") << true;
}

void TestTranslations::fileBytesDoNotDependOnLanguage()
{
    QFETCH(bool, fiveMinutes);
    // Made before any InLanguage exists in this test, so it is the reference the translated runs
    // are held to.
    const QByteArray source = fileAfterARound(fiveMinutes);
    // Shows that a finished round really reached the file. Without this, a round that failed alike
    // in each language would give equal bytes and pass.
    QVERIFY2(source.contains("True\r\n") && source.contains("Zoduziradi") && source.contains("PLAYGROUND"),
             source.constData());
    QVERIFY(source.contains(fiveMinutes ? "\r\n 5 \r\n" : "\r\n 3 \r\n"));
    for (const QString &language : Translations::shipped()) {
        InLanguage in(language);
        QVERIFY(in.ok());
        QCOMPARE(fileAfterARound(fiveMinutes), source);
        // The program's own clock gives the date in the file's form too.
        QtRuntime runtime;
        // The pattern accepts a date such as 12-21-2026 and refuses one with dots or slashes, or
        // with a two-digit year. It checks the shape only, not which pair of digits is the month.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$")).match(runtime.today()).hasMatch(),
                 qPrintable(runtime.today()));
    }
}

// The menu test builds real widgets, which need a full application object. QTEST_MAIN creates it
// before the slots run, where the guiless form would not do.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
