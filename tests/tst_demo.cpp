// The demo: its script tick by tick, the welcome message and every early end.
#include "filebytes.h"
#include "gamefixture.h"

#include "platform/palette.h"
#include "records/gameoptionsform.h"

#include <QFile>
#include <QMap>
#include <QTest>

using Kind = ScriptedRuntime::Kind;

// The tests drive the demo through the scripted clock, in which a tick takes half a second:
// advance(1.0) runs ticks 1 and 2. The script spells five words over ticks 1 to 31, and tick 32
// shows the welcome and starts the round.
class TestDemo : public QObject
{
    Q_OBJECT

private slots:
    void scriptTickByTick_data();
    void scriptTickByTick();
    void welcomeMessageStopsTheClock();
    void earlyEnds_data();
    void earlyEnds();
    void playersClickDuringDemoIsRefused();
    void demoNeverReachesTheRecords();
};

// Compared as a whole, so the blank before the line break counts too.
static const QString WelcomeText = QStringLiteral(
    "Welcome to Spellart. Click to start a new Game. \r\nIf you don't know what to do, use the on-line help.");

void TestDemo::scriptTickByTick_data()
{
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<float>("minutes");
    QTest::addColumn<QString>("finalScore");
    // This row writes no settings file, so it checks the defaults: single, close link, 3 minutes.
    QTest::newRow("no settings file") << false << true << 3.0f << "74";
    QTest::newRow("mutli, far link, 3 minutes") << true << false << 3.0f << "29";
    QTest::newRow("single, far link, 5 minutes") << false << false << 5.0f << "27";
}

void TestDemo::scriptTickByTick()
{
    QFETCH(bool, multiLetters);
    QFETCH(bool, closeLinks);
    QFETCH(float, minutes);
    GameFixture f(7200.1);
    Game &game = *f.game;
    if (!(multiLetters == false && closeLinks && minutes == 3)) {
        // Lines 3 to 5 of the file: the minutes, Close Link, Mutli.
        QVERIFY(writeFileBytes(f.settingsPath(), QStringLiteral("\r\n\r\n %1 \r\n%2\r\n%3\r\n")
                                                     .arg(minutes)
                                                     .arg(closeLinks ? "True" : "False", multiLetters ? "True" : "False")
                                                     .toLatin1()));
    }
    bool welcomeSeen = false;
    int welcomeTick = 0;
    int tick = 0;
    // Runs while the message is being shown, so it records the tick during which that happened.
    f.rt.reply([&](const ScriptedRuntime::Shown &s) {
        welcomeSeen = s.title == QLatin1String("Welcome!");
        welcomeTick = tick;
        return QString();
    });
    game.Form_Initialize();
    QCOMPARE(game.records.MultiLetters, multiLetters);

    // What the list holds after each tick, and the word being formed.
    const QMap<int, QString> entered = {{4, "SAT"}, {9, "ART"}, {15, "PART"}, {21, "STEP"}, {31, "SPELLART"}};
    QStringList expectedList;
    QString forming;
    const QString letters = QStringLiteral("SAT" "ART" "PART" "STEP" "SPELLART");
    int letter = 0;
    // 22 ticks for the 22 letters of the five words. SAT takes ticks 1 to 3 and is entered on 4;
    // tick 5 belongs to neither list, so nothing may change on it, and likewise on 10, 16 and 22.
    const QList<int> letterTicks = {1, 2, 3, 6, 7, 8, 11, 12, 13, 14, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30};
    // The counter is declared outside the loop because the reply above reads it. The loop leaves
    // it at 32, the right number for the last tick below.
    for (tick = 1; tick <= 31; ++tick) {
        QVERIFY(f.rt.tick());
        QVERIFY(game.DemoMode);
        if (letterTicks.contains(tick)) {
            forming += letters.at(letter++);
        } else if (entered.contains(tick)) {
            QCOMPARE(forming, entered.value(tick));
            expectedList << forming;
            forming.clear();
        }
        QCOMPARE(game.txt_word, forming);
        QCOMPARE(game.lst_words.items, expectedList);
        QCOMPARE(game.LastLetter == -1, forming.isEmpty());
        // The flag may not stay up between ticks, or it would still be set when a player's click
        // arrives.
        QVERIFY(!game.ScriptedClick);
        QCOMPARE(game.lbl_timer.BackColor, Palette::Black);
    }
    QTEST(game.lbl_Score, "finalScore");
    QCOMPARE(f.rt.beeps, 0);
    // Tick 31 enters the last word but must not end the demo yet.
    QVERIFY(!welcomeSeen);

    QVERIFY(f.rt.tick()); // tick 32
    QVERIFY(welcomeSeen);
    QCOMPARE(welcomeTick, 32);
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, WelcomeText);
    QCOMPARE(f.rt.shown[0].buttons, Runtime::Buttons::Ok);
    QVERIFY(!game.DemoMode);
    QVERIFY(game.RoundActive);
    QCOMPARE(game.lbl_Score, QStringLiteral("0"));
    QVERIFY(game.lst_words.items.isEmpty());
    QCOMPARE(game.mnu_StopRound.Caption, QStringLiteral("&Stop Round"));
    // The clock step of the same tick ran on the new round.
    QCOMPARE(game.ElapsedSeconds, 1.0f);
}

void TestDemo::welcomeMessageStopsTheClock()
{
    GameFixture f;
    Game &game = *f.game;
    game.Form_Initialize();
    // Six ticks, which leaves the demo in the middle of its second word.
    f.rt.advance(3);
    bool timerWasOff = false;
    bool barStoodStill = false;
    float top = 0;
    f.rt.reply([&](const ScriptedRuntime::Shown &) {
        timerWasOff = !game.Timer1->isEnabled();
        top = game.lbl_timer.Top;
        // Time passes inside the reply, while the message is open. A timer still running would
        // fire here and could move the bar.
        f.rt.advance(20); // the message stays open a while
        barStoodStill = game.lbl_timer.Top == top;
        return QString();
    });
    game.cmd_enter_KeyPress('x');
    QVERIFY(timerWasOff);
    QVERIFY(barStoodStill);
    QVERIFY(game.Timer1->isEnabled());
    // The 20 seconds spent on the message are not taken from the new round.
    QCOMPARE(game.lbl_timer.Top, 120.0f);
}

void TestDemo::earlyEnds_data()
{
    // "how" names the action that cuts the demo short, "welcome" whether the message appears. New
    // Game goes straight to the round without it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("welcome");
    QTest::newRow("key on Enter Word") << "key" << true;
    QTest::newRow("Stop Demo") << "stop" << true;
    QTest::newRow("Options") << "options" << true;
    QTest::newRow("New Game") << "newgame" << false;
}

void TestDemo::earlyEnds()
{
    QFETCH(QString, how);
    QFETCH(bool, welcome);
    GameFixture f;
    Game &game = *f.game;
    game.Form_Initialize();
    // Tick 4 entered SAT, ticks 6 to 8 spelled ART, and tick 9 would enter it. The demo thus ends
    // with both a list and a word that have to be cleared.
    f.rt.advance(4.2); // eight ticks in: SAT entered, ART under way
    QCOMPARE(game.lst_words.items, QStringList{"SAT"});
    QVERIFY(!game.txt_word.isEmpty());
    // Kept to show below that ending the demo leaves DemoWord where it was.
    const float demoWord = game.DemoWord;

    if (how == "key")
        game.cmd_enter_KeyPress(' ');
    else if (how == "stop")
        game.mnu_StopRound_Click();
    else if (how == "options")
        game.mnu_options_Click();
    else
        game.mnu_NewGame_Click();

    QStringList titles;
    for (const auto &s : f.rt.shown)
        titles << s.title;
    QStringList expected;
    if (welcome)
        expected << "Welcome!";
    // The titles are compared in order: the welcome has to come before the options.
    if (how == "options")
        expected << "Game Options";
    QCOMPARE(titles, expected);
    QVERIFY(!game.DemoMode);
    QVERIFY(game.RoundActive);
    QVERIFY(game.txt_word.isEmpty());
    QVERIFY(game.lst_words.items.isEmpty());
    QCOMPARE(game.lbl_Score, QStringLiteral("0"));
    QCOMPARE(game.mnu_StopRound.Caption, QStringLiteral("&Stop Round"));
    QCOMPARE(game.DemoWord, demoWord);
    // Never again: the next ticks play the round, and the item stops it.
    f.rt.advance(20);
    QCOMPARE(f.rt.shown.size(), expected.size());
    QVERIFY(game.lst_words.items.isEmpty());
    game.mnu_StopRound_Click();
    QVERIFY(!game.RoundActive);
    QVERIFY(!game.mnu_StopRound.Enabled);
    // A key on Enter Word does nothing once the demo is over.
    game.cmd_enter_KeyPress('x');
    QCOMPARE(f.rt.shown.size(), expected.size());
}

void TestDemo::playersClickDuringDemoIsRefused()
{
    GameFixture f;
    Game &game = *f.game;
    game.Form_Initialize();
    f.rt.advance(1.0); // ticks 1 and 2: "SA"
    QCOMPARE(game.txt_word, QStringLiteral("SA"));
    // Seven handlers are called, and each must beep once, show nothing and leave the word alone.
    game.cmd_Letter_Click(0);
    game.cmd_clear_Click();
    game.cmd_enter_Click();
    game.lst_words_DblClick();
    game.mnu_HighScores_Click();
    game.mnu_HowTo_Click();
    game.mnu_AboutAuthor_Click();
    QCOMPARE(f.rt.beeps, 7);
    QVERIFY(f.rt.shown.isEmpty());
    QCOMPARE(game.txt_word, QStringLiteral("SA"));
    // Cell 7 is where the script found the "A" of "SA".
    QCOMPARE(game.LastLetter, 7.0f);
    // 1.0 + 14.5 seconds make 31 ticks: SPELLART has just been entered, and the welcome, which
    // would clear the list, is one tick away.
    f.rt.advance(14.5); // the rest of the script runs unharmed
    QCOMPARE(game.lst_words.items, (QStringList{"SAT", "ART", "PART", "STEP", "SPELLART"}));
    QCOMPARE(f.rt.beeps, 7);
}

void TestDemo::demoNeverReachesTheRecords()
{
    GameFixture f;
    Game &game = *f.game;
    game.Form_Initialize();
    // 16 seconds are exactly 32 ticks.
    f.rt.advance(16); // the whole demo and its welcome
    QCOMPARE(f.rt.shown.size(), 1);
    // With no settings file the records start out blank, so a demo word such as SPELLART would
    // show here if it were counted.
    QCOMPARE(game.records.LongestWord, QString());
    for (const auto &rank : game.records.HighScores)
        for (const QString &field : rank)
            QVERIFY(field.isEmpty());
    QVERIFY(!game.HighScoreWindow);
}

// The game runs on the scripted runtime without a widget, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
