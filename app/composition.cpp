// Who makes what around the main window.
#include "app/composition.h"

#include "core/keyboardplayer.h"
#include "core/mainwindow.h"
#include "core/speaker.h"

// Builds each object after those its constructor takes by reference, then gives the window
// ownership.
std::unique_ptr<MainWindow> composeMainWindow(Game &game)
{
    auto player = std::make_unique<KeyboardPlayer>(game);
    auto speaker = std::make_unique<Speaker>(game, *player);
    auto window = std::make_unique<MainWindow>(game, *player, *speaker);
    // Qt deletes children in the base destructor, after ~MainWindow has run.
    player.release()->setParent(window.get());
    speaker.release()->setParent(window.get());
    return window;
}
