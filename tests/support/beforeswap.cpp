// The test's renameat2: runs beforeSwap, then the C library's own.
#include "beforeswap.h"

#include <utility>

#include <dlfcn.h>
#include <stdio.h>

std::function<void()> beforeSwap;

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    using Real = int (*)(int, const char *, int, const char *, unsigned int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "renameat2"));
    if (beforeSwap)
        std::exchange(beforeSwap, nullptr)();
    return real(fromFolder, from, toFolder, to, flags);
}
