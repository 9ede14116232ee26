// Which windowing platform the program asks Qt for before the application
// object exists: on a Wayland session that also offers an X server, the
// program runs through X, where windows keep a fixed size and their places.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

class PlatformChoice
{
public:
    // The platform list to ask for, or empty to leave Qt's own choice: the
    // player's QT_QPA_PLATFORM always wins, and a Wayland session without a
    // DISPLAY runs natively.
    static QByteArray preferred(const QProcessEnvironment &env);

    // Puts the preference into QT_QPA_PLATFORM; call before QApplication.
    static void apply();
};
