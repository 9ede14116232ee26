// Scoring: points by length and the option factors, each step rounded down.
#include "core/scoring.h"
#include "gamefixture.h"

#include <QTest>

// The rules are checked twice over: directly through the Scoring functions, and through a game
// whose word list and options are set by hand before GetScore works out the total and its label.
class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void factors_data();
    void factors();
    void singleFactorIsExact_data();
    void singleFactorIsExact();
    void scoreAbove32767IsShownWhole();
    void storedScoreTexts_data();
    void storedScoreTexts();
};

void TestScoring::points_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("points");
    // Up to 10 letters the rows fit twice the length less 3, so 7 letters give 11. From 10 letters
    // on they fit 1.7 times the length, rounded down: 11 letters make 18.7 and so 18. Both give 17
    // at 10 letters.
    const int table[][2] = {{3, 3},   {4, 5},   {5, 7},   {6, 9},   {7, 11},  {8, 13},  {9, 15},
                            {10, 17}, {11, 18}, {12, 20}, {13, 22}, {14, 23}, {15, 25}, {16, 27},
                            {17, 28}, {18, 30}, {19, 32}, {20, 34}, {30, 51}, {100, 170}};
    for (const auto &row : table)
        QTest::addRow("%d letters", row[0]) << row[0] << row[1];
}

void TestScoring::points()
{
    QFETCH(int, letters);
    QFETCH(int, points);
    QCOMPARE(Scoring::points(letters), qint64(points));

    // The same through the game, under Mutli, Far Link and 3 minutes.
    GameFixture f;
    Game &game = f.startRound();
    // These options leave the sum unchanged, so the label must show the bare points of the one
    // word.
    game.records.MultiLetters = true;
    game.records.CloseLinks = false;
    game.records.GameMinutes = 3;
    game.lst_words.items = {QString(letters, QLatin1Char('A'))};
    game.GetScore();
    QCOMPARE(game.lbl_Score, QString::number(points));
}

void TestScoring::factors_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<float>("minutes");
    QTest::addColumn<int>("score");

    // By length the words give 3 + 5 + 9 + 17.
    const QStringList example = {"CAT", "HOME", "GARDEN", "PLAYGROUND"}; // 34 points
    // Single takes 34 x 1.3 = 44.2 down to 44, and Close Link doubles that to 88.
    QTest::newRow("single close 3") << example << false << true << 3.0f << 88;
    // Five minutes take three quarters of the 88 above.
    QTest::newRow("single close 5") << example << false << true << 5.0f << 66;
    // Without the doubling, three quarters of 44 remain.
    QTest::newRow("single far 5") << example << false << false << 5.0f << 33;
    // Without the 1.3, 34 doubles to 68, and three quarters of that are 51.
    QTest::newRow("mutli close 5") << example << true << true << 5.0f << 51;
    QTest::newRow("mutli far 3") << example << true << false << 3.0f << 34;
    // Rounding after every step: 3 -> 3.9 -> 3 -> 6 -> 4.5 -> 4, not 5.
    QTest::newRow("one word, five minutes") << QStringList{"CAT"} << false << true << 5.0f << 4;
    QTest::newRow("empty list") << QStringList{} << false << true << 5.0f << 0;
    // Only exactly 5 means the five-minute factor.
    QTest::newRow("minutes 0 from a file") << example << true << false << 0.0f << 34;
    QTest::newRow("minutes 4.9") << example << true << false << 4.9f << 34;
}

void TestScoring::factors()
{
    QFETCH(QStringList, words);
    QFETCH(bool, multiLetters);
    QFETCH(bool, closeLinks);
    QFETCH(float, minutes);
    QFETCH(int, score);
    GameFixture f;
    Game &game = f.startRound();
    game.records.MultiLetters = multiLetters;
    game.records.CloseLinks = closeLinks;
    game.records.GameMinutes = minutes;
    game.lst_words.items = words;
    // The score is worked out from the list as it stands, so the words and options must be in
    // place before this call.
    game.GetScore();
    QCOMPARE(game.Score, qint64(score));
    QCOMPARE(game.lbl_Score, QString::number(score));
}

void TestScoring::singleFactorIsExact_data()
{
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<qint64>("score");
    // Sums whose tenfold x 13 is a whole multiple of ten: a single-precision
    // 1.3 lands a hair below and would round them down one point too far.
    QTest::newRow("90") << qint64(90) << qint64(117);
    // 170 x 13 = 2210, a tenth of which is exactly 221; a factor slightly below 1.3 would give
    // 220.
    QTest::newRow("170") << qint64(170) << qint64(221);
    QTest::newRow("180") << qint64(180) << qint64(234);
    QTest::newRow("190") << qint64(190) << qint64(247);
    // And the ordinary rounding down.
    QTest::newRow("7") << qint64(7) << qint64(9);
    // 34 x 1.3 = 44.2, the same first step as in the factors table.
    QTest::newRow("34") << qint64(34) << qint64(44);
}

void TestScoring::singleFactorIsExact()
{
    QFETCH(qint64, sum);
    // Far Link and 3 minutes add no factor, which leaves the 1.3 for Single alone. QTEST compares
    // the result with the named column of the current row.
    QTEST(Scoring::withFactors(sum, false, false, 3), "score");
}

// The bare points already exceed 32,767, so a 16-bit value at any step, not just at the end, would
// spoil the total.
void TestScoring::scoreAbove32767IsShownWhole()
{
    GameFixture f;
    Game &game = f.startRound();
    game.records.MultiLetters = false;
    game.records.CloseLinks = true;
    game.records.GameMinutes = 3;
    // 20,000 letters: 34,000 points, x 1.3 = 44,200, x 2 = 88,400.
    game.lst_words.items = {QString(20000, QLatin1Char('E'))};
    game.GetScore();
    QCOMPARE(game.lbl_Score, QStringLiteral("88400"));
}

// Blanks around the number are ignored, and a minus sign is kept. Text that is empty or holds no
// number counts as 0 instead of being an error.
void TestScoring::storedScoreTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("with its blank") << " 88" << qint64(88);
    QTest::newRow("zero") << " 0" << qint64(0);
    QTest::newRow("blanks around") << "  34  " << qint64(34);
    // 40000 does not fit a signed 16-bit integer, so this row needs a wider type when a stored
    // score is read back.
    QTest::newRow("above 16 bits") << " 40000" << qint64(40000);
    QTest::newRow("negative") << "-5" << qint64(-5);
    QTest::newRow("not a number") << "lots" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
}

void TestScoring::storedScoreTexts()
{
    QFETCH(QString, text);
    QTEST(Scoring::scoreValue(text), "value");
}

QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
