// The runtime as the game uses it: the outside effects of every program, and
// the program's other windows, each shown modally.
#pragma once

#include "platform/runtime.h"

#include <memory>

class GameOptionsForm;
class HighScoresForm;

class GameRuntime : public Runtime
{
public:
    // Each call returns when the window is closed, hidden or unloaded; once
    // the program is leaving, at once, without opening it.
    virtual void showHighScores(const std::shared_ptr<HighScoresForm> &form) = 0;
    // Unloads a High Scores window; safe while that very window is still open.
    virtual void unloadHighScores(HighScoresForm &form) = 0;
    virtual void showGameOptions(GameOptionsForm &form) = 0;
    virtual void showHowTo() = 0;
    // The studio splash, which leads on to the About box.
    virtual void showAboutSplash() = 0;
};
