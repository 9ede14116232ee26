// The end-of-round records: the longest-word test, the top-ten entry and the
// record's announcement, with the names the player types for them.
#pragma once

#include "records/records.h"

#include <QCoreApplication>
#include <QString>

class Runtime;

class EndOfRoundRecords
{
    Q_DECLARE_TR_FUNCTIONS(EndOfRoundRecords)

public:
    EndOfRoundRecords(Records &records, Runtime &runtime);

    // Inside the scoring pass, for each word in list order: a word longer
    // than RecordLength, in a game of Close Link and Single, becomes the new
    // LongestWord at once. Returns whether it did.
    bool longestWordTest(const QString &word, qint64 &RecordLength);
    // Fills every empty score text with " 0" and, when Score beats a stored
    // one, moves the lower ranks down and asks for the name of the new entry.
    // EntryRank ends as that rank, or 0.
    void applyTopTen(qint64 Score, int &EntryRank);
    // A new record's holder: the name just entered at EntryRank, with a
    // message, or else the name asked for in an input box.
    void announceRecord(int EntryRank);

    // Reads a stored score text; blanks are ignored and anything that is not
    // a whole number counts as 0.
    static qint64 scoreValue(const QString &text);

private:
    Records &m_records;
    Runtime &m_runtime;
};
