// The main window as the program puts it together: the keyboard player and
// the speaker of a game are made here, in the composition root, and handed
// to the window that passes them keys and shows their texts.
#pragma once

#include <memory>

class Game;
class MainWindow;

// The player and the speaker live as long as the window, whose children they
// become.
std::unique_ptr<MainWindow> composeMainWindow(Game &game);
