// The test's renameat2 and fsync: each runs its hooks around the C library's own.
#include "beforeswap.h"

#include <cerrno>
#include <utility>

#include <dlfcn.h>
#include <stdio.h>

std::function<void()> beforeSync;
std::function<void()> beforeSwap;
std::function<void()> afterSwap;
bool swapFlagsRefused = false;

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    using Real = int (*)(int, const char *, int, const char *, unsigned int);
    // RTLD_NEXT finds the definition after this one; calling renameat2 by name would come back
    // here.
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "renameat2"));
    // Emptied before it runs, so a hook that itself renames does not set itself off again.
    if (beforeSwap)
        std::exchange(beforeSwap, nullptr)();
    int result = -1;
    if (swapFlagsRefused && flags != 0)
        errno = EINVAL;
    else
        result = real(fromFolder, from, toFolder, to, flags);
    // Runs after a failed or refused call too; the hook's own calls may change errno, so the
    // caller's value is put back.
    if (afterSwap) {
        const int error = errno;
        std::exchange(afterSwap, nullptr)();
        errno = error;
    }
    return result;
}

extern "C" int fsync(int fd)
{
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    if (beforeSync)
        std::exchange(beforeSync, nullptr)();
    return real(fd);
}
