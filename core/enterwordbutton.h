// The Enter Word button: a key on it belongs to the demo first, and what it
// tells a screen reader (the word, the score, the time left) is asked for at
// the moment it is read, on the focus and on a where-am-I, so that a ticking
// clock never sends a change of the focused control.
#pragma once

#include "platform/commandbutton.h"

class Game;

class EnterWordButton : public CommandButton
{
    Q_OBJECT

public:
    EnterWordButton(Game &game, const QString &text, QWidget *parent);

    // The accessible description, read afresh each time.
    void setStatus(std::function<QString()> status) { setDescriber(std::move(status)); }
    // The accessible help text, read afresh each time.
    void setHelp(std::function<QString()> help) { setHelper(std::move(help)); }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    Game &m_game;
};
