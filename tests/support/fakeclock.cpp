#include "fakeclock.h"

#include <QFile>
#include <QStandardPaths>

#if defined(__SANITIZE_ADDRESS__)
#define SPELLART_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPELLART_ADDRESS_SANITIZER 1
#endif
#endif

QString faketime(const char *&why)
{
#ifdef SPELLART_ADDRESS_SANITIZER
    // Its library, preloaded, can deadlock in the address sanitizer's start-up
    // (its first lookups allocate before the allocator is ready).
    why = "faketime cannot run a program built with the address sanitizer";
    return {};
#else
    const QString path = QStandardPaths::findExecutable(QStringLiteral("faketime"));
    if (path.isEmpty())
        why = "faketime is not installed";
    return path;
#endif
}

pid_t programUnder(qint64 faketimePid)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(faketimePid));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(children.readAll().trimmed().toLongLong());
}
