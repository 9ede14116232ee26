// Play by typing: a letter key adds that letter along a legal path, Backspace
// takes the last one back. Every change goes through the game's own Clear and
// letter-click handlers, as a player's clicks would.
#pragma once

#include "core/pathfinder.h"

#include <QList>
#include <QObject>

class Game;

class KeyboardPlayer : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardPlayer(Game &game, QObject *parent = nullptr);

    void typeLetter(QChar letter);
    void backspace();
    // A typing key outside a round: the beep, and why.
    void refuseOutsideRound();

    // The cells of the current word: the game's path of clicks, or one the
    // rules find for the word when the box was written otherwise.
    QList<int> path() const;
    // True while a typed key replays clicks; their own echoes are not wanted.
    bool busy() const { return m_busy; }

signals:
    // The word after a typed letter or Backspace took effect.
    void wordTyped(const QString &word);
    void letterRefused(const PathFinder::Refusal &refusal);
    void nothingToRemove();

private:
    PathFinder finder() const;
    void follow(const QList<int> &from, const QList<int> &to);

    Game &m_game;
    bool m_busy = false;
};
