// The letter board: neighbours, the click rules under every option, dealing.
#include "core/board.h"
#include "gamefixture.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

// QtTest runs a slot once per row of the _data function that shares its name. The cases that click
// build their own GameFixture, so no word, option or beep carries over from one row to the next.
class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void neighbours_data();
    void neighbours();
    void neighbourRelationIsSymmetric();
    void clickRules_data();
    void clickRules();
    void singleCellStaysDisabledUntilClear();
    void cellStates_data();
    void cellStates();
    void refusedClickStillMovesFocus();
    void dealsOnlyAToY();
    void dealUsesTheDrawnNumbers();
};

void TestBoard::neighbours_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("expected");
    // The board has four rows of five cells, numbered along the rows: cell c lies in row c / 5,
    // column c % 5. Cell 6 is row 1, column 1, and touches eight cells, diagonals included; the
    // corner 4 touches 3, 8 and 9. The lists are compared in order, so neighbours() has to return
    // its cells ascending.
    const QList<QList<int>> table = {
        {1, 5, 6},
        {0, 2, 5, 6, 7},
        {1, 3, 6, 7, 8},
        {2, 4, 7, 8, 9},
        {3, 8, 9},
        {0, 1, 6, 10, 11},
        {0, 1, 2, 5, 7, 10, 11, 12},
        {1, 2, 3, 6, 8, 11, 12, 13},
        {2, 3, 4, 7, 9, 12, 13, 14},
        {3, 4, 8, 13, 14},
        {5, 6, 11, 15, 16},
        {5, 6, 7, 10, 12, 15, 16, 17},
        {6, 7, 8, 11, 13, 16, 17, 18},
        {7, 8, 9, 12, 14, 17, 18, 19},
        {8, 9, 13, 18, 19},
        {10, 11, 16},
        {10, 11, 12, 15, 17},
        {11, 12, 13, 16, 18},
        {12, 13, 14, 17, 19},
        {13, 14, 18},
    };
    for (int i = 0; i < 20; ++i)
        QTest::addRow("cell %d", i) << i << table[i];
}

void TestBoard::neighbours()
{
    QFETCH(int, cell);
    QFETCH(QList<int>, expected);
    QCOMPARE(Board::neighbours(cell), expected);
}

void TestBoard::neighbourRelationIsSymmetric()
{
    // Runs one past each end of 0 to 19, so that numbers off the board must answer too. -1 matters
    // most, since LastLetter holds it while the word is empty.
    for (int a = -1; a <= 20; ++a) {
        QVERIFY(!Board::isNeighbour(a, a));
        for (int b = -1; b <= 20; ++b)
            QCOMPARE(Board::isNeighbour(a, b), Board::isNeighbour(b, a));
    }
    // Side by side in the numbering, not on the board.
    QVERIFY(!Board::isNeighbour(4, 5));
    QVERIFY(!Board::isNeighbour(9, 10));
    QVERIFY(!Board::isNeighbour(14, 15));
}

static QList<int> all()
{
    QList<int> cells;
    for (int i = 0; i < 20; ++i)
        cells << i;
    return cells;
}

// A row gives the two options and the cells clicked, then what must be left: the word, the beeps
// raised, the disabled cells and the cells with letterCursor set. Both cell lists are ascending,
// as the test collects them by index.
void TestBoard::clickRules_data()
{
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<QList<int>>("letterCursor");

    const QList<int> none;
    const QList<int> around6 = Board::neighbours(6);
    // Captions run "A" to "T", so cell 6 is "G", cell 7 "H", cell 13 "N".
    QTest::newRow("close single: any first cell") << true << false << QList<int>{6} << "G" << 0 << QList<int>{6} << around6;
    // Cell 13 lies two columns from cell 6, so it is refused: the word stays "G" and the cursor
    // cells remain those around 6.
    QTest::newRow("close: a far cell beeps") << true << false << QList<int>{6, 13} << "G" << 1 << QList<int>{6} << around6;
    QTest::newRow("close: next must still touch 6") << true << false << QList<int>{6, 13, 7} << "GH" << 1 << QList<int>{6, 7} << Board::neighbours(7);
    QTest::newRow("close: after 0 only 1, 5, 6") << true << true << QList<int>{0} << "A" << 0 << none << QList<int>{1, 5, 6};
    QTest::newRow("close multi: 6, 7, 6") << true << true << QList<int>{6, 7, 6} << "GHG" << 0 << none << around6;
    // Cell 6 is disabled after its first use, so GameFixture::click() drops the third click before
    // the game sees it. That is why no beep is expected, unlike for a refused click on an enabled
    // cell.
    QTest::newRow("close single: used cell cannot serve") << true << false << QList<int>{6, 7, 6} << "GH" << 0 << QList<int>{6, 7} << Board::neighbours(7);
    QTest::newRow("close: 4 then 5 beeps") << true << true << QList<int>{4, 5} << "E" << 1 << none << Board::neighbours(4);
    QTest::newRow("close: 14 then 15 beeps") << true << false << QList<int>{14, 15} << "O" << 1 << QList<int>{14} << Board::neighbours(14);
    // The cursor covers the whole board, the disabled cells 0, 4 and 19 included: it follows the
    // link rule and not whether a cell is used up.
    QTest::newRow("far single: any cell follows") << false << false << QList<int>{0, 19, 4} << "ATE" << 0 << QList<int>{0, 4, 19} << all();
    // The second 3 repeats the last cell and beeps. After 9 has come between, 3 is accepted again,
    // which gives "D", "J", "D".
    QTest::newRow("far multi: same cell twice beeps") << false << true << QList<int>{3, 3, 9, 3} << "DJD" << 1 << none << all();
    QTest::newRow("close multi: same cell twice beeps") << true << true << QList<int>{12, 12} << "M" << 1 << none << Board::neighbours(12);
}

void TestBoard::clickRules()
{
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);
    QFETCH(QList<int>, clicks);
    GameFixture f;
    Game &game = f.startRound();
    // Set after startRound(), because Form_Initialize() in there loads the records and would
    // replace them. The rows therefore also show that a click goes by the options as they stand at
    // that moment.
    game.records.CloseLinks = closeLinks;
    game.records.MultiLetters = multiLetters;
    f.alphabetBoard();
    // Counted from here, so that a beep while the round starts would not be charged to the clicks.
    const int beepsBefore = f.rt.beeps;

    for (int cell : clicks)
        f.click(cell);

    QList<int> disabled, cursor;
    for (int i = 0; i < 20; ++i) {
        if (!game.cmd_Letter[i].Enabled)
            disabled << i;
        if (game.cmd_Letter[i].letterCursor)
            cursor << i;
    }
    QTEST(game.txt_word, "word");
    QTEST(f.rt.beeps - beepsBefore, "beeps");
    QTEST(disabled, "disabled");
    QTEST(cursor, "letterCursor");
    // LastLetter and the word must agree: -1 exactly when no letter has been taken.
    QCOMPARE(game.LastLetter == -1, game.txt_word.isEmpty());
}

void TestBoard::singleCellStaysDisabledUntilClear()
{
    GameFixture f;
    Game &game = f.startRound();
    game.records.MultiLetters = false;
    // 6, 7 and 8 touch in a row, so the three clicks are accepted under either link option.
    f.click(6);
    f.click(7);
    f.click(8);
    QVERIFY(!game.cmd_Letter[6].Enabled);
    game.cmd_clear_Click();
    QVERIFY(game.txt_word.isEmpty());
    QCOMPARE(game.LastLetter, -1.0f);
    // Clear has to reset the whole board, not just the cells of the word, because the cursor had
    // been narrowed on the others.
    for (const auto &cell : game.cmd_Letter) {
        QVERIFY(cell.Enabled);
        QVERIFY(cell.letterCursor);
    }
}

void TestBoard::cellStates_data()
{
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Game::CellState>("state");

    using S = Game::CellState;
    QTest::newRow("empty word: any cell") << true << false << QList<int>{} << 13 << S::Free;
    QTest::newRow("close: a neighbour") << true << false << QList<int>{6} << 7 << S::MayFollow;
    QTest::newRow("close: a far cell") << true << false << QList<int>{6} << 13 << S::NotNext;
    QTest::newRow("close: 4 and 5 do not touch") << true << true << QList<int>{4} << 5 << S::NotNext;
    // In single mode a cell counts as used once it is anywhere in the word; in multi mode, as the
    // next two rows show, that holds for the last cell alone.
    QTest::newRow("single: a used cell") << true << false << QList<int>{6, 7} << 6 << S::Used;
    QTest::newRow("multi: the last cell") << true << true << QList<int>{6, 7} << 7 << S::Used;
    QTest::newRow("multi: an earlier cell serves again") << true << true << QList<int>{6, 7} << 6 << S::MayFollow;
    QTest::newRow("far: any unused cell") << false << false << QList<int>{0} << 19 << S::MayFollow;
}

void TestBoard::cellStates()
{
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);
    QFETCH(QList<int>, clicks);
    QFETCH(int, cell);
    GameFixture f;
    Game &game = f.startRound();
    game.records.CloseLinks = closeLinks;
    game.records.MultiLetters = multiLetters;
    for (int c : clicks)
        f.click(c);
    // Checked before the click below, which changes the state when it is accepted.
    QTEST(game.cellState(cell), "state");
    // What the state promises is what a click then does.
    const qsizetype length = game.txt_word.size();
    const int beeps = f.rt.beeps;
    f.click(cell);
    QFETCH(Game::CellState, state);
    const bool refused = state == Game::CellState::NotNext || state == Game::CellState::Used;
    QCOMPARE(game.txt_word.size(), refused ? length : length + 1);
    // A disabled cell raises no click, so it does not beep either.
    QCOMPARE(f.rt.beeps - beeps, refused && game.cmd_Letter[cell].Enabled ? 1 : 0);
}

void TestBoard::refusedClickStillMovesFocus()
{
    GameFixture f;
    f.game->Form_Initialize(); // the demo: a player's click is refused
    QSignalSpy focus(f.game.get(), &Game::focusEnterRequested);
    const int beeps = f.rt.beeps;
    // Calls the handler directly, as the refusal under test is the game's own and not the disabled
    // cell's in GameFixture::click().
    f.game->cmd_Letter_Click(5);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(f.rt.beeps, beeps + 1);
    QVERIFY(f.game->txt_word.isEmpty());
}

void TestBoard::dealsOnlyAToY()
{
    GameFixture f;
    Game &game = f.startRound();
    QSet<QChar> seen;
    // 200 deals of 20 cells make 4000 letters, enough for each of the 25 to turn up. The clock
    // moves 200 * 0.37 = 74 seconds in all, well inside the default round of 3 minutes.
    for (int deal = 0; deal < 200; ++deal) {
        f.rt.advance(0.37); // a new seed from the time of day
        game.MixLetters();
        for (const auto &cell : game.cmd_Letter) {
            QCOMPARE(cell.Caption.size(), 1);
            const QChar c = cell.Caption.at(0);
            QVERIFY2(c >= QLatin1Char('A') && c <= QLatin1Char('Y'), qPrintable(cell.Caption));
            QVERIFY(cell.Enabled);
            seen.insert(c);
        }
    }
    // Exactly 25 distinct letters: "Z" is never dealt and none of "A" to "Y" is left out.
    QCOMPARE(seen.size(), 25);
}

void TestBoard::dealUsesTheDrawnNumbers()
{
    GameFixture f;
    Game &game = f.startRound();
    // The edges of [0, 1): 0 gives "A", the largest draw below 1 gives "Y".
    f.rt.queueRandom({0.0, 0.999999, 0.039999, 0.04, 0.5});
    const int seeds = f.rt.seeds.size();
    game.MixLetters();
    // One deal seeds the generator once, from the scripted clock, which stands still between the
    // deal and the comparison.
    QCOMPARE(f.rt.seeds.size(), seeds + 1);
    QCOMPARE(f.rt.seeds.last(), f.rt.secondsSinceMidnight());
    QCOMPARE(game.cmd_Letter[0].Caption, QStringLiteral("A"));
    QCOMPARE(game.cmd_Letter[1].Caption, QStringLiteral("Y"));
    QCOMPARE(game.cmd_Letter[2].Caption, QStringLiteral("A"));
    QCOMPARE(game.cmd_Letter[3].Caption, QStringLiteral("B"));
    QCOMPARE(game.cmd_Letter[4].Caption, QStringLiteral("M"));
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
