// Typed word to path: a depth-first search over the cells, in reading order.
#include "core/pathfinder.h"

#include "core/board.h"

#include <algorithm>
#include <utility>

// Turns a word into board cells, one per letter, by a search that backs out of dead ends. find()
// keeps what it can of the current path and extend() grows the rest. Both they and whyNot() ask
// mayFollow(), so search and refusals obey the same rules. Captions and rules come in here only,
// so a changed board or option needs a new PathFinder.
PathFinder::PathFinder(QStringList captions, Rules rules)
    : m_captions(std::move(captions))
    , m_rules(rules)
{
}

QChar PathFinder::letterOf(int cell) const
{
    const QString &caption = m_captions.value(cell);
    return caption.isEmpty() ? QChar() : caption.at(0).toUpper();
}

bool PathFinder::mayFollow(const QList<int> &path, int to) const
{
    if (to < 0 || to >= Board::Cells)
        return false;
    if (path.isEmpty())
        return true;
    const int last = path.last();
    // A cell cannot follow itself, even when multiLetters lets the path come back to it later.
    if (to == last)
        return false;
    if (m_rules.closeLinks && !Board::isNeighbour(last, to))
        return false;
    return m_rules.multiLetters || !path.contains(to);
}

QList<int> PathFinder::find(const QString &word, const QList<int> &current) const
{
    const QString wanted = word.toUpper();
    if (wanted.isEmpty())
        return {};
    for (QChar c : wanted)
        if (std::none_of(m_captions.begin(), m_captions.end(),
                         [c](const QString &caption) { return caption.compare(QString(c), Qt::CaseInsensitive) == 0; }))
            return {};
    // The longest start of the current path that still spells the word.
    qsizetype keep = 0;
    // mayFollow() is asked here too, as the given path may break the rules. For CAT and a path
    // spelling C, A, R, keep ends at 2.
    while (keep < current.size() && keep < wanted.size() && letterOf(current.at(keep)) == wanted.at(keep)
           && mayFollow(current.first(keep), current.at(keep)))
        ++keep;
    // Gives up one kept cell at a time, down to an empty path that leaves the whole board open.
    for (qsizetype k = keep; k >= 0; --k) {
        QList<int> path = current.first(k);
        quint32 used = 0;
        for (int cell : std::as_const(path))
            used |= 1u << cell;
        QSet<quint64> dead;
        if (extend(wanted, path, used, dead))
            return path;
    }
    return {};
}

// Grows `path` until it spells `word`. States known to lead nowhere are kept
// in `dead`, so a letter missing at the end of a long word on a board of
// repeated letters does not cost an exponential search.
bool PathFinder::extend(const QString &word, QList<int> &path, quint32 used, QSet<quint64> &dead) const
{
    const qsizetype at = path.size();
    if (at == word.size())
        return true;
    const int last = path.isEmpty() ? -1 : path.last();
    // With multiLetters the used cells do not limit what follows, so they stay out of the key.
    // Otherwise cells 0 and 1 used, last = 1 and at = 2 give 3 << 16 | 2 << 8 | 2.
    const quint64 state = (quint64(m_rules.multiLetters ? 0 : used) << 16) | (quint64(last + 1) << 8) | quint64(at);
    if (dead.contains(state))
        return false;
    for (int cell = 0; cell < Board::Cells; ++cell) {
        if (letterOf(cell) != word.at(at) || !mayFollow(path, cell))
            continue;
        path.append(cell);
        if (extend(word, path, used | (1u << cell), dead))
            return true;
        // A failed call must hand back `path` as it came, since the caller goes on with it.
        path.removeLast();
    }
    dead.insert(state);
    return false;
}

PathFinder::Refusal PathFinder::whyNot(const QList<int> &path, QChar letter) const
{
    Refusal refusal;
    refusal.letter = letter.toUpper();
    QList<int> cells;
    for (int cell = 0; cell < Board::Cells; ++cell)
        if (letterOf(cell) == refusal.letter)
            cells << cell;
    if (cells.isEmpty()) {
        refusal.failure = Failure::NotOnBoard;
        return refusal;
    }
    if (path.isEmpty())
        return refusal;
    const int last = path.last();
    QList<int> free;
    for (int cell : std::as_const(cells))
        if (cell != last && (m_rules.multiLetters || !path.contains(cell)))
            free << cell;
    if (free.isEmpty()) {
        refusal.failure = Failure::NoMore;
        refusal.copiesUsed = int(cells.size());
        return refusal;
    }
    // The free cells are usable and differ from the last one, so only the close-link rule can turn
    // them all away.
    if (std::none_of(free.begin(), free.end(), [this, &path](int cell) { return mayFollow(path, cell); })) {
        refusal.failure = Failure::NotNext;
        refusal.after = letterOf(last);
    }
    return refusal;
}
