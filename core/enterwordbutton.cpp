// The Enter Word button: the demo's claim on its keys.
#include "core/enterwordbutton.h"

#include "core/game.h"

#include <QKeyEvent>

EnterWordButton::EnterWordButton(Game &game, const QString &text, QWidget *parent)
    : CommandButton(text, parent)
    , m_game(game)
{
}

void EnterWordButton::keyPressEvent(QKeyEvent *e)
{
    if (!e->text().isEmpty() && m_game.DemoMode && !e->isAutoRepeat()) {
        // The key ends the demo and does nothing more.
        m_game.cmd_enter_KeyPress(e->text().at(0).unicode());
        e->accept();
        return;
    }
    CommandButton::keyPressEvent(e);
}
