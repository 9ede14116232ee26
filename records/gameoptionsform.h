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

    // A click on an option button, by the player or from code: stores the
    // button's value in its setting, then makes sure it is the selected one.
    void click(Button b);
    void opt_3Min_Click() { click(opt_3Min); }
    void Opt_5Min_Click() { click(Opt_5Min); }
    void Opt_CloseLink_Click() { click(Opt_CloseLink); }
    void Opt_FarLink_Click() { click(Opt_FarLink); }
    void Opt_MultiOn_Click() { click(Opt_MultiOn); }
    void Opt_MultiOff_Click() { click(Opt_MultiOff); }
    // Selecting from code clears the other button of the pair and raises the
    // Click only when the selection changes.
    void select(Button b);

    void cmd_StartNewGame_Click();

private:
    Records &m_records;
    std::function<void()> m_newGame;
    bool m_selected[ButtonCount] = {};
};
