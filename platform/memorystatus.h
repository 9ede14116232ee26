// The machine's memory status: our own small layer in place of the desktop
// system's memory-status call, one implementation per operating system behind
// the same function. Byte counts are 64-bit, so machines with more than 4 GiB
// are reported in full.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

struct MemoryStatus
{
    quint32 dwLength = 0;     // size of the record, set by the caller
    quint32 dwMemoryLoad = 0; // percentage of physical memory in use, 0 to 100
    quint64 dwTotalPhys = 0;  // bytes
    quint64 dwAvailPhys = 0;
    quint64 dwTotalPageFile = 0;
    quint64 dwAvailPageFile = 0;
    quint64 dwTotalVirtual = 0;
    quint64 dwAvailVirtual = 0;
};

// Fills every field but dwLength. There is no failure path: what cannot be
// read stays as the caller passed it (normally 0).
void GlobalMemoryStatus(MemoryStatus &status);

// Reads the text of Linux's /proc/meminfo into the record. Returns false, and
// leaves the record alone, when the text has no usable MemTotal line.
bool parseProcMeminfo(QByteArrayView text, MemoryStatus &status);
