// The records the tests start from, built in one place, and what QtTest needs
// to show two of them side by side when they differ.
#pragma once

#include "records/records.h"

#include <QMetaType>

#include <array>

Q_DECLARE_METATYPE(Records)

// Every field, for QCOMPARE's message.
char *toString(const Records &r);

namespace TestRecords {

using Rank = std::array<QString, 3>;

// A rank as the file keeps it: the score with its leading blank.
Rank rank(const QString &name, int score, const QString &date);

// What tests/fixtures/settings-corpus/example.ini holds: the record
// "PLAYGROUND" by Ann; Ann 88 on 03-14-1997 and Bob 34 on 03-12-1997, the
// eight ranks below them empty (no name, " 0", no date); 3 minutes, Close
// Link, Single.
Records example();

// A table with all ten ranks taken: P1 to P10 with 100 down to 91 points, all
// on 01-01-1990, so that no short round enters it; the record "AB" by Zed,
// which any longer word beats; 3 minutes, Close Link, Single.
Records fullTable();

} // namespace TestRecords
