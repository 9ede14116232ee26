// The game: the main window's state and handlers, apart from any widget.
// The window forwards every event to the handler of the same name and renders
// what this object holds; every outside effect goes through the Runtime.
#pragma once

#include "core/board.h"
#include "core/gameruntime.h"
#include "records/records.h"
#include "records/recordsmerge.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

class GameOptionsForm;
class HighScoresForm;

class Game : public QObject
{
    Q_OBJECT

public:
    struct LetterCell
    {
        QString Caption;
        bool Enabled = true;
        bool letterCursor = true; // false: the standard arrow
    };
    struct ListBox
    {
        QStringList items;
        int ListIndex = -1; // selected row, -1 for none
    };
    // A label's geometry in twips, kept in whole twips as the toolkit would.
    struct TimerBar
    {
        float Top = 0;
        float Height = 0;
        quint32 BackColor = 0;
        bool Visible = true;
        void setTop(float v);
        void setHeight(float v);
    };
    struct MenuItem
    {
        QString Caption;
        bool Enabled = true;
    };
    // Why an action was refused; the beep is the same for every reason.
    enum class Refusal { NotNext, AlreadyUsed, TooShort, AlreadyInList, NoRound };
    Q_ENUM(Refusal)
    // What a cell is to the word being formed: Free while the word is empty.
    enum class CellState { Free, MayFollow, Used, NotNext };
    Q_ENUM(CellState)

    explicit Game(GameRuntime &runtime, QString settingsPath = QStringLiteral("spellart.ini"),
                  QObject *parent = nullptr);
    ~Game() override;

    // --- The global settings and records --------------------------------
    Records records;
    qint64 Score = 0;

    // --- The main window's variables ------------------------------------
    float LastLetter = -1;
    float MinWordLength = 3;
    std::shared_ptr<HighScoresForm> HighScoreWindow;
    bool RoundActive = false;
    float LastSecond = 0;
    float TimerTop = 0;
    float TimerHeight = 0;
    float RoundSeconds = 0;
    float DemoWord = 0;
    float DemoTick = 0;
    bool ScriptedClick = false;
    float ElapsedSeconds = 0;
    bool DemoMode = true;

    // --- The controls whose state the rules read back -------------------
    std::array<LetterCell, Board::Cells> cmd_Letter;
    QString txt_word;
    ListBox lst_words;
    QString lbl_Score = QStringLiteral("0");
    TimerBar lbl_timer;
    MenuItem mnu_StopRound{tr("&Stop Demo"), true};
    std::unique_ptr<Timer> Timer1;

    GameOptionsForm *gameOptions() const { return m_options.get(); }
    // The cells of the word in the box, in the order they were clicked.
    const QList<int> &wordPath() const { return m_wordPath; }

    // --- Round control ----------------------------------------------------
    void Form_Initialize();
    void mnu_NewGame_Click();
    void mnu_StopRound_Click();
    void mnu_options_Click();
    void mnu_HighScores_Click();
    void mnu_HowTo_Click();
    void mnu_AboutAuthor_Click();
    void mnu_exit_Click();
    void Form_QueryUnload();
    // A termination signal or the session's end: File > Exit, once every open
    // dialog has been left as the player would leave it. A failed save can no
    // longer be asked about; its reason goes to standard error.
    void requestExit();
    // WriteInit with no box: a failure goes to standard error. For a way out
    // on which nothing can be shown any more.
    void saveWithoutAsking();
    void txt_word_GotFocus();

    // --- Letter board -------------------------------------------------------
    void MixLetters();
    void cmd_Letter_Click(int Index);
    void cmd_Letter_MouseDown() {}
    void cmd_clear_Click();

    // --- Word entry -----------------------------------------------------------
    void cmd_enter_Click();
    void lst_words_DblClick();
    // The player moved the list's selection to `row`, -1 for none.
    void selectWordRow(int row);
    void cmd_enter_KeyPress(int KeyAscii);

    // --- Clock, score, demo, file ------------------------------------------------
    void StartGame();
    void Timer1_Timer();
    void GetScore();
    void StartGameDemo();
    void ReadInit();
    // Returns whether the file is in place; on failure *reason says why.
    bool WriteInit(QString *reason = nullptr);

    static const char *const DemoBoard;

    // --- Queries and moves for keyboard play, outside the rules ---------------
    CellState cellState(int index) const;
    // An action refused: the beep, and the reason for a screen reader.
    void refuse(Refusal reason);
    // The beep alone, for a move refused outside the handlers whose reason
    // the caller tells: a typed letter no path takes, Backspace on nothing.
    void beep();

signals:
    // Something shown has changed; emitted once the current handler is done.
    void changed();
    // The keyboard focus belongs on the Enter Word button.
    void focusEnterRequested();

    // What happened, for a screen reader; each is emitted as it happens.
    void letterAdded(int index);
    void refused(Game::Refusal reason);
    void wordEntered(const QString &word, qint64 score);
    void wordRemoved(const QString &word, qint64 score);
    // The bar changed colour with this many seconds left.
    void timeStage(int secondsLeft);
    // Emitted before the end-of-round records open their dialogs.
    void timeUp(qint64 score);
    void roundStopped();
    // New Game has started a round; the demo has begun.
    void roundStarted();
    void demoStarted();

private:
    void touch();
    void demoStep();
    void clockStep();
    void endOfDemo();
    void endOfRound();
    void showHighScoreWindow(int EntryRank);
    QString saveFailedText(const QString &reason) const;
    void exitWithoutAsking();

    GameRuntime &m_runtime;
    QList<int> m_wordPath;
    QString m_settingsPath;
    Records m_seenInFile; // what this copy last read from the file or wrote to it
    RecordsMerge::Moves m_movedRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; // by the last save
    std::unique_ptr<GameOptionsForm> m_options;
    bool m_changePending = false;
    bool m_exitRequested = false;
};
