// The Game Options window's contents and handlers, apart from any widget.
#pragma once

#include "records/records.h"

#include <functional>

class GameOptionsForm
{
public:
    enum Button { opt_3Min, Opt_5Min, Opt_CloseLink, Opt_FarLink, Opt_MultiOff, Opt_MultiOn, ButtonCount };

    GameOptionsForm(Records &records, std::function<void()> newGame);

    bool loaded = false;
    bool visible = false;
    bool isSelected(Button b) const { return m_selected[b]; }

    // Loads the form on its first showing only, then makes it visible.
    void Show();
    void Form_Load();

    // A click on an option button, by the player or from code.
    void click(Button b);
    // Selecting from code clears the other button of the pair and raises the
    // Click only when the selection changes.
    void select(Button b);

    void cmd_StartNewGame_Click();

private:
    Records &m_records;
    std::function<void()> m_newGame;
    bool m_selected[ButtonCount] = {};
};
