// Typed keys become the clicks a player would make.
#include "core/keyboardplayer.h"

#include "core/game.h"

#include <QStringList>

// Turns a typed letter or Backspace into a new path of cells and replays it as clicks on the game.
// The word is read back from the game at every key, so no copy is kept here. A refused key beeps
// and signals before follow() is reached.
KeyboardPlayer::KeyboardPlayer(Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
}

PathFinder KeyboardPlayer::finder() const
{
    QStringList captions;
    for (const Game::LetterCell &cell : m_game.cmd_Letter)
        captions << cell.Caption;
    return PathFinder(captions, {m_game.records.CloseLinks, m_game.records.MultiLetters});
}

QList<int> KeyboardPlayer::path() const
{
    if (m_game.txt_word.isEmpty())
        return {};
    const QList<int> &clicked = m_game.wordPath();
    // The word is not empty here, so equal sizes also guarantee that last() has an element.
    if (clicked.size() == m_game.txt_word.size() && clicked.last() == int(m_game.LastLetter))
        return clicked;
    return finder().find(m_game.txt_word);
}

void KeyboardPlayer::typeLetter(QChar letter)
{
    const QList<int> current = path();
    const PathFinder rules = finder();
    const QList<int> next = rules.find(m_game.txt_word + letter.toUpper(), current);
    if (next.isEmpty()) {
        m_game.beep();
        emit letterRefused(rules.whyNot(current, letter));
        return;
    }
    follow(current, next);
    emit wordTyped(m_game.txt_word);
}

void KeyboardPlayer::backspace()
{
    const QList<int> current = path();
    if (current.isEmpty()) {
        m_game.beep();
        emit nothingToRemove();
        return;
    }
    // The shorter path never extends the old one, so follow() clears and clicks again; after a
    // single cell only Clear is clicked.
    follow(current, current.first(current.size() - 1));
    emit wordTyped(m_game.txt_word);
}

void KeyboardPlayer::refuseOutsideRound()
{
    m_game.refuse(Game::Refusal::NoRound);
}

// One more click when `to` extends `from`; otherwise Clear and every click of
// the new path, as a player would redo the word.
void KeyboardPlayer::follow(const QList<int> &from, const QList<int> &to)
{
    m_busy = true;
    // From {3, 7} to {3, 7, 8} clicks 8 alone.
    if (to.size() == from.size() + 1 && to.first(from.size()) == from) {
        m_game.cmd_Letter_Click(to.last());
    } else {
        m_game.cmd_clear_Click();
        for (int cell : to)
            m_game.cmd_Letter_Click(cell);
    }
    // Lowered before the callers emit wordTyped, so its listeners find busy() false.
    m_busy = false;
}
