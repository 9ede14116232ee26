#include "heapinuse.h"

#if defined(__SANITIZE_ADDRESS__)
#define SPELLART_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPELLART_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef SPELLART_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

qint64 heapInUse()
{
#ifdef SPELLART_HEAP_FROM_SANITIZER
    // The sanitizer's allocator replaces the C library's, whose figures stay at zero.
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd); // small blocks in use, and the mapped ones
#else
    return -1;
#endif
}
