// The platform preference, decided from the environment alone.
#include "platform/platformchoice.h"

QByteArray PlatformChoice::preferred(const QProcessEnvironment &env)
{
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (!wayland || env.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    // Wayland stays second: an X server that does not answer is skipped.
    return QByteArrayLiteral("xcb;wayland");
}

void PlatformChoice::apply()
{
    const QByteArray platform = preferred(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
