// Event to text: every sentence that a screen reader hears from the game.
#include "core/speaker.h"

#include "core/board.h"
#include "core/game.h"
#include "core/keyboardplayer.h"

#include <QStringList>

// Both objects are held by reference and read again each time a text is built, so they must
// outlive every call made here. The connections name this object as context, so they end with it.
Speaker::Speaker(Game &game, KeyboardPlayer &player, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_player(player)
{
    connectGame();
    connectPlayer();
}

void Speaker::connectGame()
{
    connect(&m_game, &Game::demoStarted, this, [this] { emit say(tr("Demo"), Kind::Event); });
    connect(&m_game, &Game::roundStarted, this, [this] {
        // Whole minutes, rounded down: 150 seconds would be told as 2. The singular has its own
        // text because tr() without a loaded translation only fills in %n and picks no plural
        // form.
        const int minutes = int(m_game.RoundSeconds) / 60;
        emit say(minutes == 1 ? tr("New game, %n minute", nullptr, minutes) : tr("New game, %n minutes", nullptr, minutes),
                 Kind::Event);
    });
    connect(&m_game, &Game::letterAdded, this, [this](int index) {
        // The demo tells its words, not its clicks; a typed key tells its net effect.
        if (m_game.DemoMode || m_player.busy())
            return;
        // Both values go into one arg() call, so a percent sign in the first is not taken for a
        // place marker by the second.
        emit say(tr("%1. Word: %2").arg(m_game.cmd_Letter[index].Caption, spelled(m_game.txt_word)), Kind::Echo);
    });
    connect(&m_game, &Game::refused, this, [this](Game::Refusal reason) {
        switch (reason) {
        case Game::Refusal::NotNext:
            emit say(tr("Not next to %1").arg(lastLetterCaption()), Kind::Event);
            break;
        case Game::Refusal::AlreadyUsed:
            emit say(tr("Already used"), Kind::Event);
            break;
        case Game::Refusal::TooShort:
            emit say(tr("Too short"), Kind::Event);
            break;
        case Game::Refusal::AlreadyInList:
            emit say(tr("Already in the list"), Kind::Event);
            break;
        case Game::Refusal::NoRound:
            emit say(tr("No round running"), Kind::Event);
            break;
        }
    });
    connect(&m_game, &Game::wordEntered, this, [this](const QString &word, qint64 score) {
        emit say(tr("%1 entered, score %2").arg(word, QString::number(score)), Kind::Event);
    });
    connect(&m_game, &Game::wordRemoved, this, [this](const QString &word, qint64 score) {
        emit say(tr("%1 removed, score %2").arg(word, QString::number(score)), Kind::Event);
    });
    connect(&m_game, &Game::timeStage, this,
            [this](int secondsLeft) { emit say(timeLeftText(secondsLeft), Kind::Notice); });
    // Once an Urgent text is queued, SpeechQueue::dueAt() answers with a time long past, so take()
    // skips the 600 ms gap and gives it together with whatever else waits.
    connect(&m_game, &Game::timeUp, this, [this](qint64 score) {
        emit say(tr("Time is up, score %1").arg(score), Kind::Urgent);
    });
    connect(&m_game, &Game::roundStopped, this, [this] { emit say(tr("Round stopped"), Kind::Event); });
}

void Speaker::connectPlayer()
{
    // One echo per typed key: the letterAdded handler stays silent while the player is busy,
    // however many cells are clicked to respell the word.
    connect(&m_player, &KeyboardPlayer::wordTyped, this, [this](const QString &word) {
        emit say(word.isEmpty() ? tr("Word empty") : spelled(word), Kind::Echo);
    });
    connect(&m_player, &KeyboardPlayer::letterRefused, this,
            [this](const PathFinder::Refusal &refusal) { emit say(refusalText(refusal), Kind::Event); });
    // Sent as an Event, unlike the empty word above, so a later echo does not push it out of the
    // queue.
    connect(&m_player, &KeyboardPlayer::nothingToRemove, this,
            [this] { emit say(tr("Word empty"), Kind::Event); });
}

// Empty when LastLetter is no cell index; the check keeps such a value from indexing cmd_Letter.
QString Speaker::lastLetterCaption() const
{
    const int last = int(m_game.LastLetter);
    return last >= 0 && last < Board::Cells ? m_game.cmd_Letter[last].Caption : QString();
}

// An empty word gives an empty string, so callers that must say something test for that first.
QString Speaker::spelled(const QString &word)
{
    QStringList letters;
    for (QChar c : word)
        letters << QString(c);
    return letters.join(QLatin1Char(' '));
}

// 155 gives 2 minutes and 35 seconds, 120 gives "2 minutes left", with the zero seconds dropped.
QString Speaker::timeLeftText(int seconds)
{
    const int minutes = seconds / 60;
    seconds %= 60;
    QStringList parts;
    if (minutes > 0)
        parts << (minutes == 1 ? tr("%n minute", nullptr, minutes) : tr("%n minutes", nullptr, minutes));
    // The second test keeps 0 from losing both parts: it reads "0 seconds left".
    if (seconds > 0 || minutes == 0)
        parts << (seconds == 1 ? tr("%n second", nullptr, seconds) : tr("%n seconds", nullptr, seconds));
    return tr("%1 left").arg(parts.join(QLatin1Char(' ')));
}

// Failure::None ends in an empty string, which SpeechQueue::say() ignores.
QString Speaker::refusalText(const PathFinder::Refusal &refusal)
{
    const QString letter(refusal.letter);
    switch (refusal.failure) {
    case PathFinder::Failure::None:
        break;
    case PathFinder::Failure::NotOnBoard:
        return tr("No %1 on the board").arg(letter);
    case PathFinder::Failure::NotNext:
        return tr("No %1 next to %2").arg(letter, QString(refusal.after));
    // QT_TR_NOOP only marks the texts for translation. The array is static, so tr() is called at
    // each use and follows the language then in force.
    case PathFinder::Failure::NoMore: {
        // Whole sentences, since the ordinal agrees with the letter in some languages.
        static const char *const copies[] = {QT_TR_NOOP("No second %1"), QT_TR_NOOP("No third %1"),
                                             QT_TR_NOOP("No fourth %1"), QT_TR_NOOP("No fifth %1")};
        const int used = refusal.copiesUsed;
        // One cell used up picks the first entry, "No second", and four pick "No fifth"; a count
        // outside 1 to 4 gets the general text.
        return (used >= 1 && used <= 4 ? tr(copies[used - 1]) : tr("No more %1")).arg(letter);
    }
    }
    return QString();
}

QString Speaker::keysText()
{
    return tr("Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and "
              "space to pick cells, Delete to strike a listed word, F2 for a new game.");
}

QString Speaker::wordBoxName()
{
    return tr("Current word");
}

QString Speaker::wordListName()
{
    return tr("Formed words");
}

QString Speaker::wordListDescription()
{
    return tr("Double-click a word, or press Delete on it, to remove it");
}

// The order matters: a hidden timer means no round, whatever the seconds say. The comparison is
// strict, so at exactly RoundSeconds the answer is still "0 seconds left", and the subtraction
// below never goes negative.
QString Speaker::timeLeftText() const
{
    if (!m_game.lbl_timer.Visible)
        return tr("Round stopped");
    if (m_game.ElapsedSeconds > m_game.RoundSeconds)
        return tr("Time is up");
    return timeLeftText(int(m_game.RoundSeconds - m_game.ElapsedSeconds));
}

QString Speaker::statusText() const
{
    const QString word = m_game.txt_word.isEmpty() ? tr("empty") : spelled(m_game.txt_word);
    return tr("Word: %1. Score %2. %3").arg(word, m_game.lbl_Score, timeLeftText());
}

QString Speaker::scoreName() const
{
    return tr("Score %1").arg(m_game.lbl_Score);
}

// Rows and columns count from 0 in Board and are spoken from 1, so the first cell is row 1, column
// 1. The index is used unchecked and must be a valid cell.
QString Speaker::cellName(int index) const
{
    return tr("%1, row %2, column %3")
        .arg(m_game.cmd_Letter[index].Caption, QString::number(Board::row(index) + 1),
             QString::number(Board::column(index) + 1));
}

// Empty outside an active round and for a Free cell, so only a cell whose state matters to the
// next pick adds words to its name.
QString Speaker::cellDescription(int index) const
{
    if (!m_game.RoundActive)
        return QString();
    switch (m_game.cellState(index)) {
    case Game::CellState::Free:
        break;
    case Game::CellState::MayFollow:
        return tr("May follow");
    case Game::CellState::Used:
        return tr("Used");
    case Game::CellState::NotNext:
        return tr("Not next to %1").arg(lastLetterCaption());
    }
    return QString();
}
