// Moments to act in around the next swap of a safe replace: another
// copy's save landing after every check, where the folder's lock held
// elsewhere no longer keeps it out. Compiled into a test of its own, whose
// renameat2 and fsync then stand in for the C library's.
#pragma once

#include <functional>

// Run once, by the next fsync, before it does its work: a save syncs its new
// file after its last look at the file in place and before the swap.
extern std::function<void()> beforeSync;
// Run once, by the next renameat2, before it does its work.
extern std::function<void()> beforeSwap;
// Run once, by the next renameat2, just after it did its work (its result
// and errno are kept for the caller).
extern std::function<void()> afterSwap;
// While true, renameat2 refuses every flag with EINVAL, as a file system
// without the swap (a network share, say) does; a call without flags works.
extern bool swapFlagsRefused;
