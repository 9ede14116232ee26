// A lost connection to the display server (the X server or the Wayland
// compositor ends, as at a log-out without a session manager) is a way out
// like a log-out: the program's last action (the records saved, no box) runs
// before it ends, with status 1 for an abnormal end.
//
// Qt's platform plugins end the process on the spot when the connection
// breaks: the X one with exit(1) after "The X11 connection broke ...", the
// Wayland one with _exit(1) after "The Wayland connection broke ..." or
// "... experienced a fatal error ...". Two hooks catch that: a message handler
// that knows those words (the only hook before _exit), and a handler of
// exit() for an X plugin whose words have changed.
#pragma once

#include <QString>

#include <functional>

class DisplayLoss
{
public:
    // From now on a lost display runs lastAction once, on the event thread,
    // and the program ends with status 1.
    static void install(std::function<void()> lastAction);

    // Whether a message of Qt's says that the display connection broke.
    static bool isLossMessage(const QString &message);
};
