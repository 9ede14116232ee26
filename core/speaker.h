// What a screen reader is told: the game's events turned into short texts,
// and the names and descriptions that the windows give their controls.
#pragma once

#include "core/pathfinder.h"
#include "core/speechkind.h"

#include <QObject>
#include <QString>

class Game;
class KeyboardPlayer;

class Speaker : public QObject
{
    Q_OBJECT

public:
    using Kind = SpeechKind;

    Speaker(Game &game, KeyboardPlayer &player, QObject *parent = nullptr);

    // "H P A": a word letter by letter, so that a screen reader spells it.
    static QString spelled(const QString &word);
    // "2 minutes 35 seconds left".
    static QString timeLeftText(int seconds);
    static QString refusalText(const PathFinder::Refusal &refusal);
    // The keys of the main window, in one sentence.
    static QString keysText();
    static QString wordBoxName();
    static QString wordListName();
    static QString wordListDescription();

    // For the main window's controls, from the game's state.
    QString timeLeftText() const;
    // Enter Word's description: the word, the score, the time.
    QString statusText() const;
    QString scoreName() const;
    QString cellName(int index) const;
    QString cellDescription(int index) const;

signals:
    void say(const QString &text, Speaker::Kind kind);

private:
    void connectGame();
    void connectPlayer();
    QString lastLetterCaption() const;

    Game &m_game;
    KeyboardPlayer &m_player;
};
