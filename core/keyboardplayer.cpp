// Typed keys become the clicks a player would make.
#include "core/keyboardplayer.h"

#include "core/game.h"

#include <QStringList>

KeyboardPlayer::KeyboardPlayer(Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    connect(&m_game, &Game::letterAdded, this, &KeyboardPlayer::letterAdded);
}

PathFinder KeyboardPlayer::finder() const
{
    QStringList captions;
    for (const Game::LetterCell &cell : m_game.cmd_Letter)
        captions << cell.Caption;
    return PathFinder(captions, {m_game.records.CloseLinks, m_game.records.MultiLetters});
}

// Every accepted click, the mouse's and the demo's too, so the path always
// matches the word box.
void KeyboardPlayer::letterAdded(int index)
{
    if (m_game.txt_word.size() == m_path.size() + 1 && !m_game.txt_word.isEmpty())
        m_path.append(index);
    else
        m_path = {index};
    if (m_game.txt_word.size() != m_path.size())
        m_path = finder().find(m_game.txt_word);
}

QList<int> KeyboardPlayer::path() const
{
    // Clear leaves no trace but the empty word box.
    if (m_game.txt_word.isEmpty())
        return {};
    if (m_path.size() == m_game.txt_word.size() && m_path.last() == int(m_game.LastLetter))
        return m_path;
    return finder().find(m_game.txt_word);
}

void KeyboardPlayer::typeLetter(QChar letter)
{
    const QList<int> current = path();
    const PathFinder rules = finder();
    const QList<int> next = rules.find(m_game.txt_word + letter.toUpper(), current);
    if (next.isEmpty()) {
        m_game.runtime().beep();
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
        m_game.runtime().beep();
        emit nothingToRemove();
        return;
    }
    follow(current, current.first(current.size() - 1));
    emit wordTyped(m_game.txt_word);
}

void KeyboardPlayer::refuseOutsideRound()
{
    m_game.runtime().beep();
    emit m_game.refused(Game::Refusal::NoRound);
}

// One more click when `to` extends `from`; otherwise Clear and every click of
// the new path, as a player would redo the word.
void KeyboardPlayer::follow(const QList<int> &from, const QList<int> &to)
{
    m_busy = true;
    if (to.size() == from.size() + 1 && to.first(from.size()) == from) {
        m_game.cmd_Letter_Click(to.last());
    } else {
        m_game.cmd_clear_Click();
        for (int cell : to)
            m_game.cmd_Letter_Click(cell);
    }
    m_busy = false;
    m_path = to;
}
