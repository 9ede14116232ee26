// The machine's memory status on Linux (/proc/meminfo), Windows and macOS.
#include "platform/memorystatus.h"

#include <QFile>
#include <QHash>

#include <algorithm>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_MACOS)
#include <mach/mach.h>
#include <sys/sysctl.h>
#include <sys/types.h>
#endif

namespace {

// Percentage of total that is not available, rounded to the nearest whole
// percent as the figure is meant for reading, not for sums.
quint32 loadPercent(quint64 total, quint64 available)
{
    if (total == 0)
        return 0;
    const quint64 used = total - std::min(available, total);
    // used * 100 cannot overflow: total is far below 2^57 bytes on any machine.
    return quint32((used * 100 + total / 2) / total);
}

} // namespace

bool parseProcMeminfo(QByteArrayView text, MemoryStatus &status)
{
    // Each line reads "Key:   value kB"; values without the kB unit are counts.
    QHash<QByteArray, quint64> bytes;
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const quint64 kilobytes = parts.first().toULongLong(&ok);
        // A value that would not fit in 64 bits once in bytes is garbage too.
        if (!ok || parts.size() != 2 || parts.at(1) != "kB" || kilobytes > (quint64(1) << 53))
            continue;
        bytes.insert(line.left(colon).trimmed(), kilobytes * 1024);
    }

    const quint64 total = bytes.value("MemTotal");
    if (total == 0)
        return false;

    // Kernels before 3.14 have no MemAvailable; free memory plus the caches it
    // can reclaim at once is the estimate those kernels' tools used.
    const quint64 available = bytes.contains("MemAvailable")
        ? bytes.value("MemAvailable")
        : bytes.value("MemFree") + bytes.value("Buffers") + bytes.value("Cached");

    status.dwMemoryLoad = loadPercent(total, available);
    status.dwTotalPhys = total;
    status.dwAvailPhys = std::min(available, total);
    status.dwTotalPageFile = total + bytes.value("SwapTotal");
    status.dwAvailPageFile = status.dwAvailPhys + std::min(bytes.value("SwapFree"), bytes.value("SwapTotal"));
    // Linux has no single figure for a process's address space; left as passed.
    return true;
}

void GlobalMemoryStatus(MemoryStatus &status)
{
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX ex = {};
    ex.dwLength = sizeof(ex);
    if (!GlobalMemoryStatusEx(&ex))
        return;
    status.dwMemoryLoad = ex.dwMemoryLoad;
    status.dwTotalPhys = ex.ullTotalPhys;
    status.dwAvailPhys = ex.ullAvailPhys;
    status.dwTotalPageFile = ex.ullTotalPageFile;
    status.dwAvailPageFile = ex.ullAvailPageFile;
    status.dwTotalVirtual = ex.ullTotalVirtual;
    status.dwAvailVirtual = ex.ullAvailVirtual;
#elif defined(Q_OS_MACOS)
    quint64 total = 0;
    size_t size = sizeof(total);
    if (sysctlbyname("hw.memsize", &total, &size, nullptr, 0) != 0 || total == 0)
        return;
    status.dwTotalPhys = total;

    vm_statistics64_data_t vm = {};
    mach_msg_type_number_t count = HOST_VM_INFO64_COUNT;
    vm_size_t pageSize = 0;
    if (host_page_size(mach_host_self(), &pageSize) == KERN_SUCCESS
        && host_statistics64(mach_host_self(), HOST_VM_INFO64, reinterpret_cast<host_info64_t>(&vm), &count)
            == KERN_SUCCESS) {
        // Free and inactive pages can be handed out at once, as Activity
        // Monitor counts them.
        const quint64 available = (quint64(vm.free_count) + vm.inactive_count) * pageSize;
        status.dwAvailPhys = std::min(available, total);
        status.dwMemoryLoad = loadPercent(total, available);
    }
#else
    QFile file(QStringLiteral("/proc/meminfo"));
    if (file.open(QIODevice::ReadOnly))
        parseProcMeminfo(file.readAll(), status);
#endif
}
