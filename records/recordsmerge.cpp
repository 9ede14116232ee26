// The merge of two copies' records.
#include "records/recordsmerge.h"

#include "records/endofroundrecords.h"

#include <QList>

#include <algorithm>

namespace {

using Row = RecordsMerge::Row;

bool isBlank(const Row &row)
{
    return row[0].isEmpty() && row[1].isEmpty() && row[2].isEmpty();
}

} // namespace

bool RecordsMerge::changed(const Records &seen, const Records &file)
{
    return seen.LongestWord != file.LongestWord || seen.RecordHolder != file.RecordHolder
        || seen.HighScores != file.HighScores;
}

RecordsMerge::Moves RecordsMerge::merge(Records &ours, const Records &seen, const Records &file)
{
    return merge(ours, QList<Row>(seen.HighScores.begin(), seen.HighScores.end()), file);
}

RecordsMerge::Moves RecordsMerge::merge(Records &ours, const QList<Row> &seen, const Records &file)
{
    // The file's entries that this copy had not seen, as a multiset.
    QList<Row> unseen = seen;
    QList<Row> added;
    for (const Row &row : file.HighScores) {
        if (isBlank(row))
            continue;
        if (const qsizetype at = unseen.indexOf(row); at >= 0)
            unseen.removeAt(at);
        else
            added.append(row);
    }

    // Our rows in order, blank ones aside; each row remembers where it was.
    struct Placed
    {
        Row row;
        int from; // our 0-based row, -1 for the file's
    };
    QList<Placed> table;
    for (int r = 0; r < 10; ++r) {
        if (!isBlank(ours.HighScores[r]))
            table.append({ours.HighScores[r], r});
    }
    for (const Row &row : added) {
        const qint64 score = EndOfRoundRecords::scoreValue(row[Records::ScoreText]);
        const auto below = std::find_if(table.begin(), table.end(), [score](const Placed &p) {
            return EndOfRoundRecords::scoreValue(p.row[Records::ScoreText]) < score;
        });
        table.insert(below, {row, -1});
    }

    Moves moves;
    moves.fill(-1);
    // Blank rows keep to the end, as many as there were.
    for (int r = 0; r < 10; ++r) {
        if (isBlank(ours.HighScores[r]))
            table.append({ours.HighScores[r], r});
    }
    for (int r = 0; r < 10; ++r) {
        ours.HighScores[r] = table[r].row;
        if (table[r].from >= 0)
            moves[table[r].from] = r;
    }

    if (file.LongestWord.size() > ours.LongestWord.size()) {
        ours.LongestWord = file.LongestWord;
        ours.RecordHolder = file.RecordHolder;
    }
    return moves;
}
