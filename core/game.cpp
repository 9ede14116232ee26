// The game's rules: round control, letter board, word entry, round clock,
// scoring (which opens the end-of-round records) and the demo.
#include "core/game.h"

#include "core/board.h"
#include "core/mainlayout.h"
#include "core/scoring.h"
#include "platform/lineend.h"
#include "platform/palette.h"
#include "records/endofroundrecords.h"
#include "records/gameoptionsform.h"
#include "records/highscoresform.h"
#include "records/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <cmath>
#include <utility>

namespace {

// The demo's script: the cells clicked for each word, in order.
const std::array<std::vector<int>, 5> DemoScript = {{
    {3, 7, 2},                  // SAT
    {7, 6, 0},                  // ART
    {12, 7, 6, 0},              // PART
    {3, 8, 13, 12},             // STEP
    {3, 9, 13, 17, 11, 7, 6, 0}, // SPELLART
}};

} // namespace

// Twenty letters, one for each cell in row order, laid out so that every word in DemoScript can be
// clicked under the strictest settings. Cells 3, 7 and 2 hold S, A and T, each next to the one
// before, and no word uses a cell twice. Changing a letter here or a cell there means checking
// both again.
const char *const Game::DemoBoard = "TITSKGRATPKLPEGOLLFU";

// Whole twips, as a toolkit keeps them: with exact floats the bar's last
// step would leave a sliver a thousandth of a twip high.
void Game::TimerBar::setTop(float v)
{
    Top = std::round(v);
}

void Game::TimerBar::setHeight(float v)
{
    Height = std::round(v);
}

Game::Game(GameRuntime &runtime, QString settingsPath, QObject *parent)
    : QObject(parent)
    , m_runtime(runtime)
    , m_settingsPath(std::move(settingsPath))
{
    lbl_timer.Top = MainLayout::TimerTop;
    lbl_timer.Height = MainLayout::TimerHeight;
    lbl_timer.BackColor = Palette::Black;
    // The timer is created stopped; StartGame sets it going, for the demo as well as for a round.
    Timer1 = m_runtime.createTimer([this] { Timer1_Timer(); });
    Timer1->setInterval(500);
    Timer1->setEnabled(false);
}

// Defined here, where GameOptionsForm is a complete type: the header only forward-declares it, and
// a unique_ptr cannot delete an incomplete type.
Game::~Game() = default;

void Game::touch()
{
    // Coalesced: the window renders once the current handler has returned, or
    // inside the next modal dialog's event loop.
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a change made by a slot of changed() queues
            // another rendering instead of being dropped.
            m_changePending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

void Game::refuse(Refusal reason)
{
    m_runtime.beep();
    emit refused(reason);
}

void Game::beep()
{
    m_runtime.beep();
}

// --- Round control ------------------------------------------------------------

void Game::Form_Initialize()
{
    LastLetter = -1;
    MinWordLength = 3;
    RoundActive = false;
    // The bar's full position and height are kept before StartGame, which puts them back at each
    // start, and clockStep, which moves and shrinks the bar.
    TimerTop = lbl_timer.Top;
    TimerHeight = lbl_timer.Height;
    // The settings come before StartGame, which takes the length of the round from them.
    ReadInit();
    DemoMode = true;
    StartGameDemo();
    StartGame();
    touch();
    emit demoStarted();
}

void Game::mnu_NewGame_Click()
{
    touch();
    // Set before cmd_clear_Click, which outside a round would refuse with a beep and leave the old
    // word in place.
    RoundActive = true;
    DemoMode = false;
    lst_words = ListBox{};
    cmd_clear_Click();
    Score = 0;
    mnu_StopRound.Enabled = true;
    mnu_StopRound.Caption = tr("&Stop Round");
    LastLetter = -1;
    lbl_Score = QStringLiteral("0");
    lbl_timer.Visible = true;
    MixLetters();
    StartGame();
    emit roundStarted();
}

void Game::mnu_StopRound_Click()
{
    touch();
    if (DemoMode) {
        mnu_StopRound.Caption = tr("&Stop Round");
        // Ending the demo also starts a round, so the return below keeps that new round from being
        // stopped at once. A round stopped by the lines after it is not scored: GetScore is not
        // called.
        cmd_enter_KeyPress(1);
        return;
    }
    RoundActive = false;
    Timer1->setEnabled(false);
    lbl_timer.Visible = false;
    mnu_StopRound.Enabled = false;
    emit roundStopped();
}

void Game::mnu_options_Click()
{
    touch();
    if (DemoMode) {
        cmd_enter_KeyPress(1);
    } else {
        RoundActive = false;
        Timer1->setEnabled(false);
        lbl_timer.Visible = false;
    }
    if (!m_options)
        m_options = std::make_unique<GameOptionsForm>(records, [this] { mnu_NewGame_Click(); });
    m_options->Show();
    // Asked for again, because ending the demo opens a message box whose event loop may already
    // have delivered the first request.
    touch();
    m_runtime.showGameOptions(*m_options);
}

void Game::mnu_HighScores_Click()
{
    if (DemoMode && !RoundActive) {
        refuse(Refusal::NoRound);
        return;
    }
    showHighScoreWindow(0);
}

// EntryRank counts from 1, with 0 for no entry to point out; rank 3 selects row 2. A window left
// from before is unloaded first, so that the new one is built from the current records.
void Game::showHighScoreWindow(int EntryRank)
{
    if (HighScoreWindow)
        m_runtime.unloadHighScores(*HighScoreWindow);
    HighScoreWindow = std::make_shared<HighScoresForm>(records);
    if (EntryRank > 0) {
        HighScoreWindow->lst_rank.ListIndex = EntryRank - 1;
        HighScoreWindow->lst_rank_Click();
    }
    touch();
    // Shown from a local copy: the window may be replaced while it is open.
    const std::shared_ptr<HighScoresForm> window = HighScoreWindow;
    m_runtime.showHighScores(window);
}

void Game::mnu_HowTo_Click()
{
    if (DemoMode) {
        refuse(Refusal::NoRound);
        return;
    }
    m_runtime.showHowTo();
}

void Game::mnu_AboutAuthor_Click()
{
    if (DemoMode) {
        refuse(Refusal::NoRound);
        return;
    }
    m_runtime.showAboutSplash();
}

// Asks again for as long as the save fails and the player picks Retry. Any other answer ends the
// program without saving.
void Game::mnu_exit_Click()
{
    QString reason;
    while (!WriteInit(&reason)) {
        // The old file is still whole: the player may free some room and retry.
        if (m_runtime.warningBox(saveFailedText(reason), Runtime::Buttons::RetryLeave, QStringLiteral("Spellart"))
            != Runtime::Answer::Retry)
            break;
    }
    m_runtime.endProgram();
}

void Game::requestExit()
{
    // Set before the dialogs are left: code waiting behind one of them, such as GetScore, then
    // resumes and must already see that the exit will do the saving.
    m_exitRequested = true;
    m_runtime.leave([this] { exitWithoutAsking(); });
}

void Game::exitWithoutAsking()
{
    saveWithoutAsking();
    m_runtime.endProgram();
}

void Game::saveWithoutAsking()
{
    QString reason;
    if (!WriteInit(&reason))
        m_runtime.printError(QStringLiteral("spellart: ") + saveFailedText(reason).replace(Crlf, QStringLiteral(" ")));
}

QString Game::saveFailedText(const QString &reason) const
{
    const QString path = QDir::toNativeSeparators(QFileInfo(m_settingsPath).absoluteFilePath());
    // The reason is added after arg() has run, so a percent sign in it is not taken for a
    // placeholder.
    return tr("The records could not be saved to %1:").arg(path) + Crlf + reason;
}

void Game::Form_QueryUnload()
{
    mnu_exit_Click();
}

void Game::txt_word_GotFocus()
{
    emit focusEnterRequested();
}

// --- Letter board ---------------------------------------------------------------

void Game::MixLetters()
{
    touch();
    m_runtime.randomize(m_runtime.secondsSinceMidnight());
    for (LetterCell &cell : cmd_Letter) {
        cell.Enabled = true;
        const double r = m_runtime.rnd();
        // With r at 0.5, 25 * r is 12.5, the floor 12, and 65 + 12 = 77 is the letter M. An r just
        // below 1 gives 24, the letter Y.
        cell.Caption = QChar(char16_t(65 + int(std::floor(25 * r))));
    }
}

// Adds one cell's letter to the word. The checks run from the round to the cell to its
// neighbourhood, and a refused click leaves the word and the path as they were. The focus goes to
// Enter Word even then.
void Game::cmd_Letter_Click(int Index)
{
    touch();
    emit focusEnterRequested();
    if (Index < 0 || Index >= Board::Cells)
        return;
    if (!RoundActive && !ScriptedClick) {
        refuse(Refusal::NoRound);
        return;
    }
    if (Index == LastLetter) {
        refuse(Refusal::AlreadyUsed);
        return;
    }
    // The demo's permission covers a single click; demoStep grants it anew for each letter.
    ScriptedClick = false;
    if (records.CloseLinks && LastLetter != -1 && !Board::isNeighbour(Index, int(LastLetter))) {
        refuse(Refusal::NotNext);
        return;
    }
    if (!records.MultiLetters)
        cmd_Letter[Index].Enabled = false;
    txt_word += cmd_Letter[Index].Caption;
    LastLetter = float(Index);
    m_wordPath.append(Index);
    if (!records.CloseLinks) {
        for (LetterCell &cell : cmd_Letter)
            cell.letterCursor = true;
    } else {
        for (LetterCell &cell : cmd_Letter)
            cell.letterCursor = false;
        // After cell 7 (row 1, column 2) these are 1, 2, 3, 6, 8, 11, 12 and 13. The loop above
        // has cleared the marks left by the letter before.
        for (int n : Board::neighbours(Index))
            cmd_Letter[n].letterCursor = true;
    }
    emit letterAdded(Index);
}

// Empties the word and frees its cells. It also uses up ScriptedClick, which cmd_enter_Click
// leaves set so that this call gets through during the demo, when no round is active.
void Game::cmd_clear_Click()
{
    touch();
    if (!RoundActive && !ScriptedClick) {
        refuse(Refusal::NoRound);
        return;
    }
    ScriptedClick = false;
    txt_word.clear();
    m_wordPath.clear();
    for (LetterCell &cell : cmd_Letter) {
        cell.Enabled = true;
        cell.letterCursor = true;
    }
    LastLetter = -1;
}

// --- Word entry -------------------------------------------------------------------

void Game::cmd_enter_Click()
{
    touch();
    if (!RoundActive && !ScriptedClick) {
        refuse(Refusal::NoRound);
        return;
    }
    if (txt_word.size() < MinWordLength) {
        refuse(Refusal::TooShort);
        return;
    }
    if (lst_words.items.contains(txt_word)) {
        refuse(Refusal::AlreadyInList);
        return;
    }
    // A copy, since cmd_clear_Click empties txt_word before the signal needs the word.
    const QString word = txt_word;
    lst_words.items.append(word);
    GetScore();
    lbl_Score = QString::number(Score);
    cmd_clear_Click();
    emit wordEntered(word, Score);
}

void Game::lst_words_DblClick()
{
    touch();
    if (!RoundActive || DemoMode) {
        refuse(Refusal::NoRound);
        return;
    }
    QString struck;
    const int row = lst_words.ListIndex;
    if (row >= 0 && row < lst_words.items.size()) {
        const QString word = lst_words.items.at(row);
        const Runtime::Answer answer = m_runtime.messageBox(
            tr("Delete word : %1?").arg(word), Runtime::Buttons::YesNo, tr("Delete Word?"));
        // The clock may have ended the round while the question was open.
        if (!RoundActive)
            return;
        touch();
        // The list may have changed behind the question, so the row must still exist and still
        // hold the word that was asked about.
        if (answer == Runtime::Answer::Yes && row < lst_words.items.size() && lst_words.items.at(row) == word) {
            lst_words.items.removeAt(row);
            lst_words.ListIndex = -1;
            struck = word;
        }
    }
    GetScore();
    if (!struck.isEmpty())
        emit wordRemoved(struck, Score);
}

// The row is stored unchecked; lst_words_DblClick tests it against the list before using it.
void Game::selectWordRow(int row)
{
    lst_words.ListIndex = row;
}

// Which key it was makes no difference, so callers that only want to end the demo pass 1. Outside
// the demo nothing happens.
void Game::cmd_enter_KeyPress(int KeyAscii)
{
    Q_UNUSED(KeyAscii);
    if (!DemoMode)
        return;
    endOfDemo();
}

// --- Demo -----------------------------------------------------------------------------

void Game::StartGameDemo()
{
    touch();
    for (int i = 0; i < Board::Cells; ++i)
        cmd_Letter[i].Caption = QChar(char16_t(DemoBoard[i]));
}

// Plays one step of the script per timer tick. SAT takes five: three letters, Enter Word on the
// fourth, and a fifth that moves on to the next word. SPELLART takes nine, and the tick after it
// finds no word left and ends the demo, 32 ticks or about 16 seconds in all.
void Game::demoStep()
{
    DemoTick += 1;
    const int word = int(DemoWord);
    if (word >= int(DemoScript.size())) {
        endOfDemo();
        return;
    }
    const std::vector<int> &cells = DemoScript[word];
    const int tick = int(DemoTick);
    const int letters = int(cells.size());
    if (tick <= letters) {
        ScriptedClick = true;
        cmd_Letter_Click(cells[tick - 1]);
        return;
    }
    if (tick == letters + 1) {
        ScriptedClick = true;
        cmd_enter_Click();
        // The last word moves on in the tick of its Enter Word.
        if (word == int(DemoScript.size()) - 1) {
            DemoTick = 0;
            DemoWord += 1;
        }
        return;
    }
    DemoTick = 0;
    DemoWord += 1;
}

void Game::endOfDemo()
{
    touch();
    // Cleared before the message box opens, so that another key cannot end the demo twice, and
    // before the new round, whose scoring depends on it.
    DemoMode = false;
    mnu_StopRound.Caption = tr("&Stop Round");
    Timer1->setEnabled(false);
    m_runtime.messageBox(tr("Welcome to Spellart. Click to start a new Game. ") + Crlf
                             + tr("If you don't know what to do, use the on-line help."),
                         Runtime::Buttons::Ok, tr("Welcome!"));
    mnu_NewGame_Click();
}

// --- Round clock ------------------------------------------------------------------------

void Game::StartGame()
{
    touch();
    RoundSeconds = records.GameMinutes == 5 ? 300 : 180;
    lbl_timer.setTop(TimerTop);
    lbl_timer.setHeight(TimerHeight);
    lbl_timer.BackColor = Palette::Black;
    Timer1->setEnabled(true);
    ElapsedSeconds = 0;
}

void Game::Timer1_Timer()
{
    // Once the program is leaving, no tick may change what the exit saves.
    if (m_exitRequested)
        return;
    if (DemoMode)
        demoStep();
    // Runs in the demo too, so the bar shrinks there as it does in a round.
    clockStep();
}

void Game::clockStep()
{
    const float second = float(std::floor(m_runtime.secondsSinceMidnight()));
    // Ticks come twice a second, and the change of second is what counts. Testing for a difference
    // rather than an increase carries the count over midnight, from 86399 to 0. A longer gap
    // between ticks still counts as one second.
    if (second == LastSecond)
        return;
    touch();
    const float step = TimerHeight / RoundSeconds;
    // Top is worked out from the start each time, so its rounding does not add up; the height
    // below loses a step from its last rounded value and stops shrinking before it would reach
    // zero.
    lbl_timer.setTop(TimerTop + step * ElapsedSeconds);
    const float height = lbl_timer.Height;
    if (height > step)
        lbl_timer.setHeight(height - step);
    ElapsedSeconds += 1;
    const float E = ElapsedSeconds;
    const float R = RoundSeconds;
    // These are whole numbers held in floats, so the equality tests are exact. In a round of 180
    // seconds they match at 60, 120 and 150, the same counts at which the colour changes below.
    if (E == R - 120 || E == R - 60 || E == R - 30)
        emit timeStage(int(R - E));
    if (R - 120 <= E && E <= R - 61)
        lbl_timer.BackColor = Palette::Purple;
    else if (R - 60 <= E && E <= R - 31)
        lbl_timer.BackColor = Palette::Olive;
    else if (R - 30 <= E && E <= R)
        lbl_timer.BackColor = Palette::DarkRed;
    else if (E > R - 1)
        endOfRound();
    // Read afresh because endOfRound may have held dialogs open; the next tick is compared with
    // the time now, not with the second this step began in.
    LastSecond = float(std::floor(m_runtime.secondsSinceMidnight()));
}

void Game::endOfRound()
{
    // The flag tells GetScore that the round is over, and the timer is stopped before its dialogs
    // run their event loops.
    RoundActive = false;
    mnu_StopRound.Enabled = false;
    Timer1->setEnabled(false);
    // Score always follows the list, so it is the round's final score.
    emit timeUp(Score);
    GetScore();
}

// --- Keyboard play ---------------------------------------------------------------------------

Game::CellState Game::cellState(int index) const
{
    // The last letter counts as used even when MultiLetters leaves its cell enabled, matching the
    // refusal in cmd_Letter_Click. The index must be a valid cell, 0 to 19. With CloseLinks and
    // cell 7 last, 12 may follow but 14, two columns away, may not.
    if (!cmd_Letter[index].Enabled || index == LastLetter)
        return CellState::Used;
    if (LastLetter == -1)
        return CellState::Free;
    if (records.CloseLinks && !Board::isNeighbour(index, int(LastLetter)))
        return CellState::NotNext;
    return CellState::MayFollow;
}

// --- Score and end-of-round records -------------------------------------------------------

void Game::GetScore()
{
    // Recounts the whole list on each call, so adding or striking a word needs no correction of
    // the old score. Once a round is over, and not in the demo, the same pass also looks for a
    // record word and goes on to the top ten and its window.
    touch();
    const bool roundOver = !RoundActive && !DemoMode;
    EndOfRoundRecords endOfRound(records, m_runtime);
    qint64 RecordLength = records.LongestWord.size();
    bool NewRecord = false;
    int EntryRank = 0;

    qint64 sum = 0;
    for (const QString &word : std::as_const(lst_words.items)) {
        if (roundOver && endOfRound.longestWordTest(word, RecordLength))
            NewRecord = true;
        sum += Scoring::points(word.size());
    }
    Score = Scoring::withFactors(sum, records.MultiLetters, records.CloseLinks, records.GameMinutes);

    if (roundOver) {
        endOfRound.applyTopTen(Score, EntryRank);
        if (NewRecord) {
            endOfRound.announceRecord(EntryRank);
            // On the way out the exit saves these very records, once.
            if (!m_exitRequested) {
                QString reason;
                if (!WriteInit(&reason))
                    m_runtime.warningBox(saveFailedText(reason), Runtime::Buttons::Ok, QStringLiteral("Spellart"));
                // Entries that another copy saved meanwhile may have moved this one.
                if (EntryRank > 0)
                    EntryRank = m_movedRows[EntryRank - 1] + 1;
            }
        }
        showHighScoreWindow(EntryRank);
    }
    // Needed again: the dialogs above may have used up the first request before the label is set.
    touch();
    lbl_Score = QString::number(Score);
}

// --- Settings file ------------------------------------------------------------------------------

void Game::ReadInit()
{
    SettingsFile::read(records, m_settingsPath);
    // The state just read is the base from which the next save tells this copy's own changes from
    // those of another.
    m_seenInFile = records;
}

bool Game::WriteInit(QString *reason)
{
    // Another copy of the game in the same folder may have saved since.
    return SettingsFile::save(records, m_seenInFile, m_settingsPath, reason, &m_movedRows);
}
