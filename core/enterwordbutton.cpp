// The Enter Word button.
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

void EnterWordButton::focusInEvent(QFocusEvent *e)
{
    // Before the focus is reported, so that the report carries it.
    const QString text = status();
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
    CommandButton::focusInEvent(e);
}
