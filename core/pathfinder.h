// Finds the cells that spell a typed word under the board's link and
// letter-use rules, and says why a letter cannot be added.
#pragma once

#include <QChar>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QStringList>

class PathFinder
{
public:
    struct Rules
    {
        bool closeLinks = true;
        bool multiLetters = false;
    };
    enum class Failure { None, NotOnBoard, NotNext, NoMore };
    struct Refusal
    {
        Failure failure = Failure::None;
        QChar letter;
        QChar after;        // the last letter of the path, for NotNext
        int copiesUsed = 0; // cells of the letter the path has used up, for NoMore
    };

    // `captions` holds one letter for each of the twenty cells.
    PathFinder(QStringList captions, Rules rules);

    // Whether cell `to` may come next after `path`.
    bool mayFollow(const QList<int> &path, int to) const;
    // Cells that spell `word`, keeping the longest start of `current` that
    // serves, so that the fewest clicks change; empty when no path exists.
    QList<int> find(const QString &word, const QList<int> &current = {}) const;
    // Why `letter` cannot follow `path`: no such letter on the board, none
    // next to the last letter, or every cell of it used up.
    Refusal whyNot(const QList<int> &path, QChar letter) const;

private:
    bool extend(const QString &word, QList<int> &path, quint32 used, QSet<quint64> &dead) const;
    QChar letterOf(int cell) const;

    QStringList m_captions;
    Rules m_rules;
};

Q_DECLARE_METATYPE(PathFinder::Refusal)
