// Scoring in whole numbers, so no product lands a hair below its exact value.
#include "core/scoring.h"

#include "records/endofroundrecords.h"

// Turns word lengths into points and their sum into a score, with integer divisions that drop the
// fraction.
qint64 Scoring::points(qint64 letters)
{
    switch (letters) {
    case 3: return 3;
    case 4: return 5;
    case 5: return 7;
    case 6: return 9;
    case 7: return 11;
    case 8: return 13;
    default: break;
    }
    return letters <= 0 ? 0 : 17 * letters / 10;
}

qint64 Scoring::withFactors(qint64 sum, bool multiLetters, bool closeLinks, float gameMinutes)
{
    qint64 score = sum;
    // The order of steps matters: with all three factors a sum of 3 becomes 3, 6, then 4, while
    // rounding once at the end would give 5.
    if (!multiLetters)
        score = 13 * score / 10;
    if (closeLinks)
        score *= 2;
    if (gameMinutes == 5)
        score = score * 3 / 4;
    return score;
}

qint64 Scoring::scoreValue(const QString &text)
{
    return EndOfRoundRecords::scoreValue(text);
}
