// The bytes the process holds from its allocator now: what a test of memory
// that must not grow compares.
#pragma once

#include <QtGlobal>

// -1 where the allocator cannot tell.
qint64 heapInUse();
