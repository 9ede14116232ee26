// The settings and records file: 35 lines of 8-bit text, one value a line.
#pragma once

#include "records/records.h"

#include <QByteArray>
#include <QString>

class SettingsFile
{
public:
    // The file's name; it lies in the current directory.
    static QString defaultPath() { return QStringLiteral("spellart.ini"); }

    // ReadInit: a missing file (or anything but a regular file) gives 3
    // minutes, Close Link and Single and leaves the records alone; otherwise
    // every line whose value cannot be read keeps what it held. Never fails,
    // never reports, never waits.
    static void read(Records &records, const QString &path);
    // WriteInit: replaces the file whole or, on any failure, leaves the old one
    // untouched; writes nothing where anything but a regular file stands. Returns whether the new file is in place; on failure, reason
    // (when given) receives the system's words for what went wrong.
    static bool write(const Records &records, const QString &path, QString *reason = nullptr);

    // The file's bytes for the given values, and the reverse.
    static QByteArray serialize(const Records &records);
    static void parse(Records &records, const QByteArray &bytes);
};
