// A game on the scripted runtime with its settings file in a fresh folder.
#pragma once

#include "core/game.h"
#include "scriptedruntime.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct GameFixture
{
    QTemporaryDir dir;
    ScriptedRuntime rt;
    std::unique_ptr<Game> game;

    explicit GameFixture(double startTime = 36000.25)
    {
        rt.setTime(startTime);
        game = std::make_unique<Game>(rt, settingsPath());
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("spellart.ini")); }

    // Starts the program and cuts the demo short with New Game.
    Game &startRound()
    {
        game->Form_Initialize();
        game->mnu_NewGame_Click();
        return *game;
    }

    // A click as the window delivers it: a disabled cell raises nothing.
    void click(int cell)
    {
        if (game->cmd_Letter[cell].Enabled)
            game->cmd_Letter_Click(cell);
    }

    // Captions "A" to "T", so a word spells the cells it used.
    void alphabetBoard()
    {
        for (int i = 0; i < 20; ++i)
            game->cmd_Letter[i].Caption = QChar(char16_t('A' + i));
    }

    int countShown(ScriptedRuntime::Kind kind) const
    {
        int n = 0;
        for (const auto &s : rt.shown)
            n += s.kind == kind;
        return n;
    }
};
