// A moment to act in just before the next swap of a safe replace: another
// copy's save landing after every check, where the folder's lock held
// elsewhere no longer keeps it out. Compiled into a test of its own, whose
// renameat2 then stands in for the C library's.
#pragma once

#include <functional>

// Run once, by the next renameat2, before it does its work.
extern std::function<void()> beforeSwap;
