// The Qt generic plugin that a player of the program's windows is loaded as
// (QT_QPA_GENERIC_PLUGINS=<key>): the end-to-end tests' player and the
// benchmark's. Each player's module compiles driverplugin.cpp, finds its own
// driver.json on its include path, and defines the two below.
#pragma once

class QObject;

namespace DriverPlugin {
// The key the module's driver.json lists.
extern const char Key[];
// The player, made once the program has its application object.
QObject *createDriver();
} // namespace DriverPlugin
