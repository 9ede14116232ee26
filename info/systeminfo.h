// The About box's system information: the memory figures and the two captions
// built from them, apart from any widget.
#pragma once

#include "platform/memorystatus.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class SystemInfo
{
    Q_DECLARE_TR_FUNCTIONS(SystemInfo)

public:
    // Fills a memory status record; GlobalMemoryStatus in the program, a fixed
    // record in tests.
    using MemoryQuery = std::function<void(MemoryStatus &)>;

    struct Captions
    {
        QString systemFree; // lbl_systemfree, " 45%"
        QString physMem;    // lbl_physmem, "32,768 KB"
    };

    // A number as text, with a blank before a non-negative one: " 45".
    static QString numberText(qint64 value);
    // Thousands separators, no leading zeros, as "##,###,###" writes it; a
    // number wider than the pattern keeps all its digits, grouped the same way.
    // Always a comma: the captions do not follow the locale.
    static QString groupedDigits(quint64 value);

    static QString systemFreeCaption(qint32 percent);
    static QString physMemCaption(quint64 bytes);

    // Reads the memory status afresh, stores the load in Percent and the total
    // physical memory in BytesPhys, and returns the captions. The other five
    // outputs are left as they were passed.
    static Captions CheckResources(qint32 &Percent, quint64 &BytesPhys, quint64 &FreePhys, quint64 &BytePage,
                                   quint64 &FreePage, quint64 &UserBytes, quint64 &FreeUser,
                                   const MemoryQuery &query);
};
