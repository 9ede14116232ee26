// Points by word length and the option factors, in whole numbers.
#pragma once

#include <QStringList>

class Scoring
{
public:
    // 3, 5, 7, 9, 11, 13 for 3 to 8 letters; 17 x L / 10 rounded down otherwise.
    static qint64 points(qint64 letters);
    // The sum of the points with the factors applied, each step rounded down
    // before the next: Single x 1.3, Close Link x 2, five minutes x 3 / 4.
    static qint64 withFactors(qint64 sum, bool multiLetters, bool closeLinks, float gameMinutes);
    // Reads a stored score text; blanks are ignored and anything that is not a
    // whole number counts as 0.
    static qint64 scoreValue(const QString &text);
};
