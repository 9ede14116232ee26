// Joins what another copy of the game (or a hand edit) put into the settings
// file with this copy's records, so that no player's entry or record is lost.
#pragma once

#include "records/records.h"

#include <QList>

#include <array>

class RecordsMerge
{
public:
    // The rows of this copy's table, in order; a row's place after merge().
    using Moves = std::array<int, 10>; // 0-based rows, -1 for a row pushed off

    // Whether the file holds other records than this copy last saw there.
    static bool changed(const Records &seen, const Records &file);

    // This copy's table (ours) keeps its rows and takes in every entry that the
    // file holds beyond what this copy last saw there (name, score text and date
    // counted as a multiset, so two equal entries stay two). Each of those
    // enters as an end-of-round entry does: below every row of an equal or
    // higher score, in the file's order; ten rows are kept. The longer longest
    // word wins with its holder, this copy's on a tie. The options stay ours.
    static Moves merge(Records &ours, const Records &seen, const Records &file);
    // The same, with what this copy has seen as entries of any number: those
    // of several files that it took in or that its own saves put in place.
    using Row = std::array<QString, 3>;
    static Moves merge(Records &ours, const QList<Row> &seen, const Records &file);
};
