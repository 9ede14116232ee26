// The Game Options window's rules: every click stores its setting at once.
#include "records/gameoptionsform.h"

#include <utility>

// Turns option clicks into settings in Records and keeps the buttons of each pair exclusive. click
// stores a value, then calls select, which on a change calls click again; this ends because select
// sets its flags first. Show reads the settings only once.
GameOptionsForm::GameOptionsForm(Records &records, std::function<void()> newGame)
    : m_records(records)
    , m_newGame(std::move(newGame))
{
}

void GameOptionsForm::Show()
{
    if (!loaded) {
        loaded = true;
        Form_Load();
    }
    visible = true;
}

void GameOptionsForm::Form_Load()
{
    // Any length other than 5 selects opt_3Min, whose click writes 3 back.
    select(m_records.GameMinutes == 5 ? Opt_5Min : opt_3Min);
    select(m_records.CloseLinks ? Opt_CloseLink : Opt_FarLink);
    select(m_records.MultiLetters ? Opt_MultiOn : Opt_MultiOff);
}

void GameOptionsForm::click(Button b)
{
    switch (b) {
    case opt_3Min: m_records.GameMinutes = 3; break;
    case Opt_5Min: m_records.GameMinutes = 5; break;
    case Opt_CloseLink: m_records.CloseLinks = true; break;
    case Opt_FarLink: m_records.CloseLinks = false; break;
    case Opt_MultiOff: m_records.MultiLetters = false; break;
    case Opt_MultiOn: m_records.MultiLetters = true; break;
    case ButtonCount: return;
    }
    select(b);
}

void GameOptionsForm::select(Button b)
{
    if (b < 0 || b >= ButtonCount || m_selected[b])
        return;
    // 2 and 3 give each other, so a pair must start at an even value.
    const Button partner = Button(b ^ 1); // the buttons come in pairs
    m_selected[partner] = false;
    m_selected[b] = true;
    click(b);
}

void GameOptionsForm::cmd_StartNewGame_Click()
{
    visible = false;
    if (m_newGame)
        m_newGame();
}
