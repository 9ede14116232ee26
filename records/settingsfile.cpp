// The settings and records file's save policy: the format is SettingsFormat's,
// the safe replace SafeReplace's.
//
// A save that finds the file changed since this copy last read or wrote it
// merges first (see RecordsMerge), under the folder's lock when it can be had,
// so two copies in one folder keep each other's entries. Without the lock (a
// shared folder where anyone may hold it) the replace itself makes sure that
// the file it replaces is the one it merged with, and hands back what another
// copy saved meanwhile to be merged too.
#include "records/settingsfile.h"

#include "platform/safereplace.h"
#include "records/settingsformat.h"

#include <QFile>

#include <cstring>

namespace {

LineReader::Source sourceOf(SafeReplace &file)
{
    return [&file](char *to, qint64 size) { return file.read(to, size); };
}

bool failed(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

bool failedWith(QString *reason, int error)
{
    return failed(reason, QString::fromLocal8Bit(std::strerror(error)));
}

bool failedWith(QString *reason, const SafeReplace::Failure &failure)
{
    if (failure.error == SafeReplace::ForeignLink)
        return failed(reason, SettingsFile::tr("The symbolic link %1 belongs to another user and is not followed")
                                  .arg(QFile::decodeName(failure.link)));
    if (failure.error == SafeReplace::NotRegular)
        return failed(reason, SettingsFile::tr("Not a regular file"));
    return failedWith(reason, failure.error);
}

// The end of a replace that put the new file in place.
bool replaced(const SafeReplace &file, QString *reason)
{
    // In place, but not yet sure to survive a power cut: told like any failure.
    if (file.syncError())
        return failedWith(reason, file.syncError());
    return true;
}

QString keptChangingText()
{
    return SettingsFile::tr("Other copies of the game kept changing the file");
}

// Counts the entries of a file as seen, each as many times as the file or
// what was seen before holds it, whichever is more.
void see(QList<RecordsMerge::Row> &seen, const Records &file)
{
    QList<RecordsMerge::Row> before = seen;
    for (const RecordsMerge::Row &row : file.HighScores) {
        if (const qsizetype at = before.indexOf(row); at >= 0)
            before.removeAt(at);
        else
            seen.append(row);
    }
}

// Takes in what the file holds beyond what this copy has seen of the file.
void takeIn(Records &records, Records &seen, QList<RecordsMerge::Row> &base, const Records &file,
            RecordsMerge::Moves *moves)
{
    if (!RecordsMerge::changed(seen, file))
        return;
    const RecordsMerge::Moves moved = RecordsMerge::merge(records, base, file);
    see(base, file);
    if (moves) {
        for (int &row : *moves)
            row = row < 0 ? -1 : moved[row];
    }
    // Taken in: a retry after a failure must not add the same entries again.
    seen = file;
}

} // namespace

void SettingsFile::read(Records &records, const QString &path)
{
    // Only a regular file (or an own link to one) is the settings file: a
    // folder, a FIFO, a device or another user's link reads as no file.
    SafeReplace file(path);
    if (!file.open()) {
        records.GameMinutes = 3;
        records.MultiLetters = false;
        records.CloseLinks = true;
        return;
    }
    SettingsFormat::parse(records, sourceOf(file));
}

bool SettingsFile::write(const Records &records, const QString &path, QString *reason)
{
    SafeReplace file(path);
    if (file.placeFailure())
        return failedWith(reason, file.placeFailure());
    // A whole replace takes no turn, but leftovers go only under the lock;
    // one that stays is never read and harms nothing.
    if (file.lock(std::chrono::milliseconds(0)) == 0)
        file.removeLeftovers();
    const QByteArray bytes = SettingsFormat::serialize(records);
    file.open();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        switch (file.replace(bytes)) {
        case SafeReplace::Outcome::Replaced:
            return replaced(file, reason);
        case SafeReplace::Outcome::Failed:
            return failedWith(reason, file.failure());
        case SafeReplace::Outcome::Changed:
            break; // another file came in meanwhile: it is replaced whole all the same
        }
    }
    return failed(reason, keptChangingText());
}

bool SettingsFile::save(Records &records, Records &seen, const QString &path, QString *reason,
                        RecordsMerge::Moves *moves)
{
    if (moves) {
        for (int r = 0; r < 10; ++r)
            (*moves)[r] = r;
    }
    SafeReplace file(path);
    if (file.placeFailure())
        return failedWith(reason, file.placeFailure());
    // Not had within the wait (held elsewhere, or no locks on this file
    // system), the lock is done without and nothing is told: the replace
    // itself takes in what another copy saved meanwhile. Leftovers then stay
    // for a later save; one that stays is never read and harms nothing.
    if (file.lock(LockWait) == 0)
        file.removeLeftovers();
    bool present = file.open();
    // Every file this save takes in, and its own when it stood in place for a
    // moment: a later file that another copy made from one of them holds
    // their entries again, and they count once.
    QList<RecordsMerge::Row> base(seen.HighScores.begin(), seen.HighScores.end());
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The file in place, then whatever else came in meanwhile. No file
        // (none yet, or it went away as another copy's swap failed) adds
        // nothing, and what this copy last saw stays the base: taken as an
        // empty file, every entry of the next file read would come in twice.
        for (; present; present = file.takeNext()) {
            Records inFile;
            SettingsFormat::parse(inFile, sourceOf(file));
            // Merged, a cut file would replace the entries past the cut with
            // nothing: the file stays as it is, and the player may retry.
            if (file.readError())
                return failedWith(reason, file.readError());
            takeIn(records, seen, base, inFile, moves);
        }
        switch (file.replace(SettingsFormat::serialize(records))) {
        case SafeReplace::Outcome::Replaced:
            seen = records;
            return replaced(file, reason);
        case SafeReplace::Outcome::Failed:
            return failedWith(reason, file.failure());
        case SafeReplace::Outcome::Changed:
            if (file.stoodInPlace())
                see(base, records);
            present = file.takeNext();
            break;
        }
    }
    return failed(reason, keptChangingText());
}
