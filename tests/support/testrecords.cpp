/*
 * Builds the record sets that tests start from and compare against, and turns a set into one line
 * of text for a failed comparison.
 */
#include "testrecords.h"

#include <QByteArray>

char *toString(const Records &r)
{
    // The word is cut to 20 characters, which keeps the message short; two words that differ only
    // beyond that print alike.
    QString text = QStringLiteral("word=%1 holder=%2 minutes=%3 close=%4 multi=%5")
                       .arg(r.LongestWord.left(20), r.RecordHolder)
                       .arg(double(r.GameMinutes))
                       .arg(r.CloseLinks)
                       .arg(r.MultiLetters);
    for (const auto &rank : r.HighScores)
        text += QStringLiteral(" [%1|%2|%3]").arg(rank[0], rank[1], rank[2]);
    // QtTest frees the text with delete[], which is what qstrdup's allocation calls for.
    return qstrdup(text.toUtf8().constData());
}

namespace TestRecords {

Rank rank(const QString &name, int score, const QString &date)
{
    return {name, QStringLiteral(" %1").arg(score), date};
}

Records example()
{
    Records r;
    r.LongestWord = QStringLiteral("PLAYGROUND");
    r.RecordHolder = QStringLiteral("Ann");
    r.GameMinutes = 3;
    r.CloseLinks = true;
    r.MultiLetters = false;
    r.HighScores[0] = rank(QStringLiteral("Ann"), 88, QStringLiteral("03-14-1997"));
    r.HighScores[1] = rank(QStringLiteral("Bob"), 34, QStringLiteral("03-12-1997"));
    // An empty rank still has a score text, the same " 0" that rank() makes of 0.
    for (int i = 2; i < 10; ++i)
        r.HighScores[i] = {QString(), QStringLiteral(" 0"), QString()};
    return r;
}

Records fullTable()
{
    Records r;
    r.LongestWord = QStringLiteral("AB");
    r.RecordHolder = QStringLiteral("Zed");
    r.GameMinutes = 3;
    r.CloseLinks = true;
    r.MultiLetters = false;
    for (int i = 0; i < 10; ++i)
        r.HighScores[i] = rank(QStringLiteral("P%1").arg(i + 1), 100 - i, QStringLiteral("01-01-1990"));
    return r;
}

} // namespace TestRecords
