// Whole files in and out, for tests that check what lies on disk.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes; a file that cannot be read gives "<unreadable: reason>",
// which no expected content equals, so a missing file never passes for an
// empty one.
QByteArray fileBytes(const QString &path);

// Writes the bytes as the whole file; false when that fails.
bool writeFileBytes(const QString &path, const QByteArray &bytes);
