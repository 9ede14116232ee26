// faketime, which runs a program's clocks, timers and waits faster: the
// end-to-end tests play a round to its timed end with it in seconds.
#pragma once

#include <QString>

#include <sys/types.h>

// faketime's path; empty, with the reason in `why`, where it cannot serve.
QString faketime(const char *&why);

// faketime runs the program as its child and passes no signal on to it: the
// program's process id, 0 while there is none.
pid_t programUnder(qint64 faketimePid);
