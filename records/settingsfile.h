// The settings and records file: when it is read, when a save merges what
// another copy wrote, and what a failed save tells.
#pragma once

#include "records/records.h"
#include "records/recordsmerge.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>

class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    // The file's name; it lies in the current directory.
    static QString defaultPath() { return QStringLiteral("spellart.ini"); }

    // How long a save waits for the folder's lock that another copy (or
    // anyone who may open the folder) holds. A save that cannot have it goes
    // on all the same: it replaces only the file it merged with.
    static constexpr std::chrono::milliseconds LockWait {100};
    // How many times a save takes in what another copy saved meanwhile before
    // it gives up.
    static constexpr int Attempts = 10;

    // Symbolic links on the way to the file are followed only when they belong
    // to the user the game runs as, or to root; any other is a file that
    // cannot be used.

    // ReadInit: a missing file (or anything but a regular file) gives 3
    // minutes, Close Link and Single and leaves the records alone; otherwise
    // every line whose value cannot be read keeps what it held. Never fails,
    // never reports, never waits.
    static void read(Records &records, const QString &path);
    // Replaces the file whole or, on any failure, leaves the old one
    // untouched; writes nothing where anything but a regular file stands.
    // Returns whether the new file is in place; on failure, reason (when
    // given) receives the system's words for what went wrong.
    static bool write(const Records &records, const QString &path, QString *reason = nullptr);
    // WriteInit, for a file that another copy of the game or a hand edit may
    // change: seen holds what this copy last read from the file or wrote to
    // it. When the file holds other records now, they are merged into records
    // (RecordsMerge) before the write, and moves (when given) tells where each
    // row of the table went; otherwise each row stays. A file that cannot be
    // read to its end is left as it is: the save fails. On success seen holds
    // what was written.
    static bool save(Records &records, Records &seen, const QString &path, QString *reason = nullptr,
                     RecordsMerge::Moves *moves = nullptr);
};
