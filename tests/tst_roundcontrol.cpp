// Round control: start-up, and what each player action does in the demo,
// while a round runs and once it is over.
#include "filebytes.h"
#include "gamefixture.h"

#include "records/gameoptionsform.h"
#include "records/highscoresform.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using Kind = ScriptedRuntime::Kind;

// Each case calls the handlers of Game directly, as the menus and buttons would, and reads the
// result from its public fields. Windows and messages go to ScriptedRuntime, which logs them in
// shown and answers them from replies queued beforehand.
class TestRoundControl : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void stateTable_data();
    void stateTable();
    void newGameDuringRoundStartsAfresh();
    void stopRoundKeepsWordsAndScore();
    void highScoresTwiceGivesFreshWindows();
    void optionsHaltsRoundBeforeItsWindow();
    void closingTheWindowSavesLikeExit();
    void wordBoxFocusMovesOn();
};

void TestRoundControl::startUp()
{
    GameFixture f;
    Game &game = f.game.operator*();
    game.Form_Initialize();
    // The demo is not a round: RoundActive is false although Timer1 runs and the Stop item is
    // enabled under its demo caption.
    QVERIFY(game.DemoMode);
    QVERIFY(!game.RoundActive);
    QCOMPARE(game.LastLetter, -1.0f);
    QCOMPARE(game.MinWordLength, 3.0f);
    QCOMPARE(game.TimerTop, 120.0f);
    QCOMPARE(game.TimerHeight, 3255.0f);
    QVERIFY(game.Timer1->isEnabled());
    QCOMPARE(game.Timer1->interval(), 500);
    QCOMPARE(game.mnu_StopRound.Caption, QStringLiteral("&Stop Demo"));
    QVERIFY(game.mnu_StopRound.Enabled);
    QCOMPARE(game.lbl_Score, QStringLiteral("0"));
    QVERIFY(game.lbl_timer.Visible);
    QVERIFY(game.txt_word.isEmpty());
    QVERIFY(game.lst_words.items.isEmpty());
    QString board;
    for (const auto &cell : game.cmd_Letter) {
        board += cell.Caption;
        QVERIFY(cell.Enabled);
        QVERIFY(cell.letterCursor);
    }
    // The captions are joined in index order, so this fixes both the demo's letters and their
    // places.
    QCOMPARE(board, QStringLiteral("TITSKGRATPKLPEGOLLFU"));
    // No settings file: 3 minutes, Close Link, Single, and none is written yet.
    QCOMPARE(game.records.GameMinutes, 3.0f);
    QVERIFY(game.records.CloseLinks);
    QVERIFY(!game.records.MultiLetters);
    QCOMPARE(game.RoundSeconds, 180.0f);
    QVERIFY(!QFile::exists(f.settingsPath()));
}

// Demo is the state straight after Form_Initialize, Running a round in progress, and Over a round
// ended through Stop Round.
enum class State { Demo, Running, Over };
// Lets the enum be used as a test data column and fetched back with QFETCH.
Q_DECLARE_METATYPE(State)

void TestRoundControl::stateTable_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    // One row per player action, with the expected outcome in each state. The outcome words are
    // keys for the chain of checks at the end of stateTable, so a new word needs a branch there or
    // the case fails as unknown.
    const struct
    {
        const char *action;
        const char *demo, *running, *over;
    } table[] = {
        {"letter", "beep", "accepted", "beep"},
        {"enter", "beep", "accepted", "beep"},
        {"clear", "beep", "accepted", "beep"},
        {"dblclick", "beep", "question", "beep"},
        {"newgame", "round", "round", "round"},
        {"stop", "welcome-round", "stopped", "disabled"},
        {"options", "welcome-options", "halted-options", "options"},
        {"highscores", "beep", "highscores", "highscores"},
        {"howto", "beep", "howto", "howto"},
        {"about", "beep", "about", "about"},
        {"exit", "saved", "saved", "saved"},
    };
    for (const auto &row : table) {
        QTest::addRow("demo: %s", row.action) << State::Demo << row.action << row.demo;
        QTest::addRow("running: %s", row.action) << State::Running << row.action << row.running;
        QTest::addRow("over: %s", row.action) << State::Over << row.action << row.over;
    }
}

// Brings the game into the wanted state, takes a snapshot, performs one action and then checks the
// outcome named by the table against that snapshot.
void TestRoundControl::stateTable()
{
    QFETCH(State, state);
    QFETCH(QString, action);
    QFETCH(QString, expected);

    GameFixture f;
    Game &game = *f.game;
    game.Form_Initialize();
    if (state != State::Demo) {
        game.mnu_NewGame_Click();
        // Must come after New Game, which deals its own letters. It puts known ones on the board,
        // so that index 0 is A, 5 is F and 11 is L.
        f.alphabetBoard();
        f.click(0);
        f.click(1);
        f.click(2); // "ABC" in the word box
        // The finished round keeps ABC unentered in the word box, so Enter, Clear and a letter are
        // refused because of the state and not for want of a word.
        if (state == State::Over) {
            game.mnu_StopRound_Click();
        } else {
            game.cmd_enter_Click();
            f.click(5);
            f.click(6);
            f.click(7); // "FGH" waits
        }
        // A running round has ABC in the list and selects it, so the double click has a word to
        // ask about. In the finished round the list is empty and nothing is selected.
        game.lst_words.ListIndex = game.lst_words.items.isEmpty() ? -1 : 0;
    }
    // Taken after the set-up, so the checks below see only what the action itself changed.
    const QString wordBefore = game.txt_word;
    const QStringList listBefore = game.lst_words.items;
    const int beeps = f.rt.beeps;
    const int shown = f.rt.shown.size();
    bool roundBehind = false;

    if (action == "letter")
        game.cmd_Letter_Click(state == State::Demo ? 19 : 11);
    else if (action == "enter")
        game.cmd_enter_Click();
    else if (action == "clear")
        game.cmd_clear_Click();
    else if (action == "dblclick") {
        // The answer has to be queued before the call that asks. With No the word must stay in the
        // list.
        f.rt.replyText(QStringLiteral("No"));
        game.lst_words_DblClick();
    } else if (action == "newgame")
        game.mnu_NewGame_Click();
    else if (action == "stop") {
        // A disabled menu item cannot be chosen, so the handler is not called for a finished round
        // and only the disabled state is checked.
        if (game.mnu_StopRound.Enabled)
            game.mnu_StopRound_Click();
    } else if (action == "options") {
        // Leaving the demo shows the welcome message before the options window, so its reply must
        // be first in the queue.
        if (state == State::Demo)
            f.rt.replyText(QString()); // the welcome message
        // This reply runs while the options window is open, the only moment at which the state of
        // the round behind it can be seen.
        f.rt.reply([&](const ScriptedRuntime::Shown &s) {
            if (s.kind == Kind::GameOptions) {
                // Ending the demo starts a round that runs behind the window;
                // otherwise the round has been halted first.
                roundBehind = game.RoundActive && game.Timer1->isEnabled();
                // Closes the visit by starting a round, so all three states finish with
                // RoundActive true.
                s.gameOptions->cmd_StartNewGame_Click();
            }
            return QString();
        });
        game.mnu_options_Click();
        QCOMPARE(roundBehind, state == State::Demo);
    } else if (action == "highscores")
        game.mnu_HighScores_Click();
    else if (action == "howto")
        game.mnu_HowTo_Click();
    else if (action == "about")
        game.mnu_AboutAuthor_Click();
    else if (action == "exit") {
        bool ended = false;
        // The scripted runtime reports the end of the program by throwing. Catching it here lets
        // the test go on to look at the saved file.
        try {
            game.mnu_exit_Click();
        } catch (const ScriptedRuntime::ProgramEnded &) {
            ended = true;
        }
        QVERIFY(ended);
    }

    // Only the windows opened by the action, without those of the set-up.
    const QList<ScriptedRuntime::Shown> opened = f.rt.shown.mid(shown);
    if (expected == "beep") {
        // A refused action gives exactly one beep and leaves the word, the list and the screen as
        // they were.
        QCOMPARE(f.rt.beeps, beeps + 1);
        QCOMPARE(game.txt_word, wordBefore);
        QCOMPARE(game.lst_words.items, listBefore);
        QVERIFY(opened.isEmpty());
    } else if (expected == "accepted") {
        QCOMPARE(f.rt.beeps, beeps);
        if (action == "letter")
            QCOMPARE(game.txt_word, wordBefore + "L");
        else if (action == "enter")
            QCOMPARE(game.lst_words.items, listBefore + QStringList{wordBefore});
        else
            QVERIFY(game.txt_word.isEmpty());
    } else if (expected == "question") {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].title, QStringLiteral("Delete Word?"));
        QCOMPARE(game.lst_words.items, listBefore);
    } else if (expected == "round" || expected == "welcome-round") {
        // New Game starts at once from any state, while stopping the demo shows the welcome
        // message first.
        QCOMPARE(opened.size(), expected == "round" ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(opened[0].title, QStringLiteral("Welcome!"));
        QVERIFY(game.RoundActive);
        QVERIFY(!game.DemoMode);
        QVERIFY(game.Timer1->isEnabled());
        QVERIFY(game.lst_words.items.isEmpty());
        QVERIFY(game.txt_word.isEmpty());
        QCOMPARE(game.lbl_Score, QStringLiteral("0"));
        QCOMPARE(game.mnu_StopRound.Caption, QStringLiteral("&Stop Round"));
        QVERIFY(game.mnu_StopRound.Enabled);
    } else if (expected == "stopped") {
        QVERIFY(!game.RoundActive);
        QVERIFY(!game.Timer1->isEnabled());
        QVERIFY(!game.lbl_timer.Visible);
        QVERIFY(!game.mnu_StopRound.Enabled);
        // Stopping hides the bar but keeps the listed words and even the unfinished word.
        QCOMPARE(game.lst_words.items, listBefore);
        QCOMPARE(game.txt_word, wordBefore);
        QVERIFY(opened.isEmpty());
    } else if (expected == "disabled") {
        QVERIFY(!game.mnu_StopRound.Enabled);
    } else if (expected.endsWith("options")) {
        QStringList kinds;
        for (const auto &s : opened)
            kinds << (s.kind == Kind::GameOptions ? "options" : s.title);
        // The extra parentheses keep the commas inside the braces from being read as macro
        // argument separators.
        QCOMPARE(kinds, (expected == "welcome-options" ? QStringList{"Welcome!", "options"} : QStringList{"options"}));
        QVERIFY(game.RoundActive); // "Start New Game" started one
        QVERIFY(!game.gameOptions()->visible);
    } else if (expected == "highscores" || expected == "howto" || expected == "about") {
        const Kind kind = expected == "highscores" ? Kind::HighScores
            : expected == "howto"                  ? Kind::HowTo
                                                   : Kind::AboutSplash;
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].kind, kind);
        QCOMPARE(f.rt.beeps, beeps);
    } else if (expected == "saved") {
        QVERIFY(QFile::exists(f.settingsPath()));
        QVERIFY(f.rt.ended);
    } else {
        QFAIL("unknown expectation");
    }
}

void TestRoundControl::newGameDuringRoundStartsAfresh()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    f.click(0), f.click(1), f.click(2);
    game.cmd_enter_Click();
    f.rt.advance(40);
    // Makes sure the clock really had moved on, so that the zero checked after New Game is a
    // reset.
    QVERIFY(game.ElapsedSeconds > 30);
    const QString oldBoard = [&] {
        QString b;
        for (const auto &c : game.cmd_Letter)
            b += c.Caption;
        return b;
    }();
    game.mnu_NewGame_Click();
    QVERIFY(game.lst_words.items.isEmpty());
    QCOMPARE(game.Score, 0);
    QCOMPARE(game.lbl_Score, QStringLiteral("0"));
    QCOMPARE(game.ElapsedSeconds, 0.0f);
    QCOMPARE(game.lbl_timer.Top, 120.0f);
    QCOMPARE(game.lbl_timer.Height, 3255.0f);
    QCOMPARE(game.lbl_timer.BackColor, 0u);
    QString board;
    for (const auto &c : game.cmd_Letter)
        board += c.Caption;
    // The old letters were laid out by alphabetBoard, so equal strings would mean that New Game
    // had left them in place.
    QVERIFY(board != oldBoard);
    // The abandoned round left no record.
    for (const auto &rank : game.records.HighScores)
        QVERIFY(rank[Records::ScoreText].isEmpty());
}

void TestRoundControl::stopRoundKeepsWordsAndScore()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    f.click(0), f.click(1), f.click(2), f.click(3);
    game.cmd_enter_Click();
    f.click(5), f.click(6);
    const QString score = game.lbl_Score;
    // Without points on the board, the comparison after the stop could not tell a kept score from
    // a cleared one.
    QVERIFY(score != "0");
    game.mnu_StopRound_Click();
    QCOMPARE(game.lbl_Score, score);
    QCOMPARE(game.lst_words.items, QStringList{"ABCD"});
    QCOMPARE(game.txt_word, QStringLiteral("FG"));
    // Well past the end of a 3-minute round: a stopped round must not come to its normal end
    // later, with its windows and records.
    f.rt.advance(400);
    QVERIFY(f.rt.shown.isEmpty());
    for (const auto &rank : game.records.HighScores)
        QVERIFY(rank[Records::ScoreText].isEmpty());
}

void TestRoundControl::highScoresTwiceGivesFreshWindows()
{
    GameFixture f;
    Game &game = f.startRound();
    game.mnu_HighScores_Click();
    // This copy keeps the first window alive after Game has replaced it, so its unloaded flag can
    // still be read and its address cannot be reused by the second one.
    const std::shared_ptr<HighScoresForm> first = game.HighScoreWindow;
    game.mnu_HighScores_Click();
    QVERIFY(game.HighScoreWindow != first);
    QVERIFY(first->unloaded);
    QVERIFY(!game.HighScoreWindow->unloaded);
    QCOMPARE(f.countShown(Kind::HighScores), 2);
    QCOMPARE(game.HighScoreWindow->lst_rank.ListIndex, -1);
}

void TestRoundControl::optionsHaltsRoundBeforeItsWindow()
{
    GameFixture f;
    Game &game = f.startRound();
    bool checked = false;
    f.rt.reply([&](const ScriptedRuntime::Shown &s) {
        // Evaluated while the window is open. The flag starts false, so the test also fails if the
        // window is not shown at all.
        checked = !game.RoundActive && !game.Timer1->isEnabled() && !game.lbl_timer.Visible;
        // The choice is made before the round is started from the same window, and the 300 seconds
        // below show that the new round took it up.
        s.gameOptions->click(GameOptionsForm::Opt_5Min);
        s.gameOptions->cmd_StartNewGame_Click();
        return QString();
    });
    game.mnu_options_Click();
    QVERIFY(checked);
    QVERIFY(game.RoundActive);
    QCOMPARE(game.RoundSeconds, 300.0f);
    QVERIFY(game.lbl_timer.Visible);
}

void TestRoundControl::closingTheWindowSavesLikeExit()
{
    GameFixture f;
    f.game->Form_Initialize();
    // Closing the window must end the program through the same exception as the Exit item.
    QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, f.game->Form_QueryUnload());
    // Counts CR LF pairs in the written file, so line ends of a bare LF would not be counted and
    // the case would fail.
    QCOMPARE(fileBytes(f.settingsPath()).count("\r\n"), 35);
}

void TestRoundControl::wordBoxFocusMovesOn()
{
    GameFixture f;
    // Game does not move the focus itself but asks for it with a signal, so the spy can check the
    // request without any widgets.
    QSignalSpy focus(f.game.get(), &Game::focusEnterRequested);
    f.game->txt_word_GotFocus();
    QCOMPARE(focus.count(), 1);
}

// Runs with a core application only, since windows are scripted and no real widget is opened.
QTEST_GUILESS_MAIN(TestRoundControl)
#include "tst_roundcontrol.moc"
