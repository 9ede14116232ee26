// Event to text: every sentence that a screen reader hears from the game.
#include "core/speaker.h"

#include "core/board.h"
#include "core/game.h"
#include "core/keyboardplayer.h"

#include <QStringList>

// Turns signals of the game and the keyboard player into short texts and sends each out through
// say(), with a kind that tells the listener how to treat it. The connections are made during
// construction, so earlier events go unspoken. A second group of methods builds names and
// descriptions on request from the game's present state. Both groups share the helpers for
// spelling, remaining time and the last letter. The speaker holds references only, so the game and
// the player must outlive its use.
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
    connect(&m_game, &Game::demoStarted, this, [this] { emit say(QStringLiteral("Demo"), Kind::Event); });
    connect(&m_game, &Game::roundStarted, this, [this] {
        // Whole minutes only: 180 seconds give "3 minutes", 60 give "1 minute".
        const int minutes = int(m_game.RoundSeconds) / 60;
        emit say(QStringLiteral("New game, %1 minute%2").arg(minutes).arg(minutes == 1 ? "" : "s"), Kind::Event);
    });
    connect(&m_game, &Game::letterAdded, this, [this](int index) {
        // The demo tells its words, not its clicks; a typed key tells its net effect.
        if (m_game.DemoMode || m_player.busy())
            return;
        // Runs only for a cell picked outside the demo and while the player is not busy. The word
        // is read from the game at this moment, so it is spelled as the game holds it when the
        // signal arrives.
        emit say(m_game.cmd_Letter[index].Caption + QStringLiteral(". Word: ") + spelled(m_game.txt_word), Kind::Echo);
    });
    connect(&m_game, &Game::refused, this, [this](Game::Refusal reason) {
        // There is no default case, so a new reason stays silent until it gets a case of its own.
        switch (reason) {
        case Game::Refusal::NotNext:
            emit say(QStringLiteral("Not next to ") + lastLetterCaption(), Kind::Event);
            break;
        case Game::Refusal::AlreadyUsed:
            emit say(QStringLiteral("Already used"), Kind::Event);
            break;
        case Game::Refusal::TooShort:
            emit say(QStringLiteral("Too short"), Kind::Event);
            break;
        case Game::Refusal::AlreadyInList:
            emit say(QStringLiteral("Already in the list"), Kind::Event);
            break;
        case Game::Refusal::NoRound:
            emit say(QStringLiteral("No round running"), Kind::Event);
            break;
        }
    });
    connect(&m_game, &Game::wordEntered, this, [this](const QString &word, qint64 score) {
        emit say(word + QStringLiteral(" entered, score ") + QString::number(score), Kind::Event);
    });
    connect(&m_game, &Game::wordRemoved, this, [this](const QString &word, qint64 score) {
        emit say(word + QStringLiteral(" removed, score ") + QString::number(score), Kind::Event);
    });
    // The overload is chosen by its argument: this one words the seconds carried by the signal,
    // while the one without arguments reads the game's clock.
    connect(&m_game, &Game::timeStage, this,
            [this](int secondsLeft) { emit say(timeLeftText(secondsLeft), Kind::Notice); });
    // Urgent, unlike the other results, because this text has to be heard before a dialog opens.
    connect(&m_game, &Game::timeUp, this, [this](qint64 score) {
        emit say(QStringLiteral("Time is up, score ") + QString::number(score), Kind::Urgent);
    });
    connect(&m_game, &Game::roundStopped, this, [this] { emit say(QStringLiteral("Round stopped"), Kind::Event); });
}

void Speaker::connectPlayer()
{
    connect(&m_player, &KeyboardPlayer::wordTyped, this, [this](const QString &word) {
        // An empty word would spell to an empty text, so it gets words of its own.
        emit say(word.isEmpty() ? QStringLiteral("Word empty") : spelled(word), Kind::Echo);
    });
    connect(&m_player, &KeyboardPlayer::letterRefused, this,
            [this](const PathFinder::Refusal &refusal) { emit say(refusalText(refusal), Kind::Event); });
    connect(&m_player, &KeyboardPlayer::nothingToRemove, this,
            [this] { emit say(QStringLiteral("Word empty"), Kind::Event); });
}

QString Speaker::lastLetterCaption() const
{
    // LastLetter may lie outside the board, so the range is checked before it serves as an index;
    // the caption is then empty.
    const int last = int(m_game.LastLetter);
    return last >= 0 && last < Board::Cells ? m_game.cmd_Letter[last].Caption : QString();
}

QString Speaker::spelled(const QString &word)
{
    QStringList letters;
    for (QChar c : word)
        letters << QString(c);
    return letters.join(QLatin1Char(' '));
}

QString Speaker::timeLeftText(int seconds)
{
    const int minutes = seconds / 60;
    seconds %= 60;
    QStringList parts;
    if (minutes > 0)
        parts << QStringLiteral("%1 minute%2").arg(minutes).arg(minutes == 1 ? "" : "s");
    // Zero seconds are left out after minutes but spoken when nothing else would be: 155 gives "2
    // minutes 35 seconds left", 120 gives "2 minutes left" and 0 gives "0 seconds left".
    if (seconds > 0 || minutes == 0)
        parts << QStringLiteral("%1 second%2").arg(seconds).arg(seconds == 1 ? "" : "s");
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" left");
}

QString Speaker::refusalText(const PathFinder::Refusal &refusal)
{
    const QString letter(refusal.letter);
    switch (refusal.failure) {
    case PathFinder::Failure::None:
        break;
    case PathFinder::Failure::NotOnBoard:
        return QStringLiteral("No ") + letter + QStringLiteral(" on the board");
    case PathFinder::Failure::NotNext:
        return QStringLiteral("No ") + letter + QStringLiteral(" next to ") + QString(refusal.after);
    case PathFinder::Failure::NoMore: {
        static const char *const ordinals[] = {"second", "third", "fourth", "fifth"};
        const int used = refusal.copiesUsed;
        // The copy asked for is one past those used, so the list starts at "second": with 1 used
        // and the letter A the text is "No second A". Counts outside 1 to 4 have no entry and fall
        // back to "more".
        const QString which = used >= 1 && used <= 4 ? QLatin1String(ordinals[used - 1]) : QStringLiteral("more");
        return QStringLiteral("No ") + which + QLatin1Char(' ') + letter;
    }
    }
    // Reached when the failure is None: no refusal, so no text.
    return QString();
}

QString Speaker::keysText()
{
    return QStringLiteral("Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and "
                          "space to pick cells, Delete to strike a listed word, F2 for a new game.");
}

QString Speaker::wordBoxName()
{
    return QStringLiteral("Current word");
}

QString Speaker::wordListName()
{
    return QStringLiteral("Formed words");
}

QString Speaker::wordListDescription()
{
    return QStringLiteral("Double-click a word, or press Delete on it, to remove it");
}

QString Speaker::timeLeftText() const
{
    // The hidden timer is tested first, so the elapsed time counts only while the timer shows.
    if (!m_game.lbl_timer.Visible)
        return QStringLiteral("Round stopped");
    // Strictly greater, so at the exact end of the round the text is still "0 seconds left".
    if (m_game.ElapsedSeconds > m_game.RoundSeconds)
        return QStringLiteral("Time is up");
    return timeLeftText(int(m_game.RoundSeconds - m_game.ElapsedSeconds));
}

QString Speaker::statusText() const
{
    // Spelled letter by letter like the echo, with "empty" standing in so that the sentence keeps
    // its shape.
    const QString word = m_game.txt_word.isEmpty() ? QStringLiteral("empty") : spelled(m_game.txt_word);
    return QStringLiteral("Word: ") + word + QStringLiteral(". Score ") + m_game.lbl_Score + QStringLiteral(". ")
        + timeLeftText();
}

QString Speaker::scoreName() const
{
    return QStringLiteral("Score ") + m_game.lbl_Score;
}

QString Speaker::cellName(int index) const
{
    // The board counts rows and columns from 0 and the listener from 1, hence the + 1.
    return QStringLiteral("%1, row %2, column %3")
        .arg(m_game.cmd_Letter[index].Caption)
        .arg(Board::row(index) + 1)
        .arg(Board::column(index) + 1);
}

QString Speaker::cellDescription(int index) const
{
    // Outside a round the cells get no description, whatever cellState() would say.
    if (!m_game.RoundActive)
        return QString();
    switch (m_game.cellState(index)) {
    // A free cell falls through to the empty text, so the listener hears a description only where
    // the path has a bearing on the cell.
    case Game::CellState::Free:
        break;
    case Game::CellState::MayFollow:
        return QStringLiteral("May follow");
    case Game::CellState::Used:
        return QStringLiteral("Used");
    case Game::CellState::NotNext:
        return QStringLiteral("Not next to ") + lastLetterCaption();
    }
    return QString();
}
