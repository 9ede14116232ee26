// The keyboard's rules without a window: typed word to path, why a letter is
// refused, key to move, and typing on a game driven by clicks too.
#include "core/keyboardplayer.h"
#include "core/keyinterpreter.h"
#include "core/pathfinder.h"
#include "gamefixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// "ABCDE/FGHIJ/KLMNO/PQRST" unless a board of 20 letters is given.
QStringList captions(const QString &board)
{
    // The position in the string is the cell number, five to a row: cell 7 is H, in the second row
    // and third column.
    const QString letters = board.isEmpty() ? QStringLiteral("ABCDEFGHIJKLMNOPQRST") : board;
    QStringList list;
    for (QChar c : letters)
        list << QString(c);
    return list;
}

} // namespace

// Three tables and one played-out round. The tables test the path search, the reason for a refusal
// and the meaning of a key as plain functions of their input; the last test runs the same rules
// through a live game. Cells are numbered 0 to 19 in reading order on a board five wide and four
// high.
class TestKeyboardRules : public QObject
{
    Q_OBJECT

private slots:
    void findsPath_data();
    void findsPath();
    void whyNot_data();
    void whyNot();
    void keyToMove_data();
    void keyToMove();
    void typingFollowsClicks();
};

void TestKeyboardRules::findsPath_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");
    // The path already chosen before the word is looked up. In the expected column an empty path
    // means that the word cannot be laid.
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("path");

    // Cells 0, 6 and 12 touch only at their corners, so diagonal neighbours count as next to each
    // other.
    QTest::newRow("neighbours in reading order") << "" << true << false << QList<int>{} << "AGM" << QList<int>{0, 6, 12};
    QTest::newRow("lower case") << "" << true << false << QList<int>{} << "agm" << QList<int>{0, 6, 12};
    // The A in cell 1 comes earlier in reading order and would do as well, but the current path
    // already starts at 4. From there the X in 3 is the first neighbour.
    QTest::newRow("extends the current path") << "XAXXAXXXXXXXXXXXXXXA" << true << false << QList<int>{4}
                                              << "AX" << QList<int>{4, 3};
    QTest::newRow("keeps what still serves")
        << "EXENXXXXXXXXXXXXXXXX" << true << false << QList<int>{1, 0} << "XEN" << QList<int>{1, 2, 3};
    QTest::newRow("another start when the current one is stuck")
        << "EXXNEXXXXXXXXXXXXXXX" << true << false << QList<int>{0} << "EN" << QList<int>{4, 3};
    QTest::newRow("no such letter") << "" << true << false << QList<int>{} << "AZ" << QList<int>{};
    QTest::newRow("too far under Close Link") << "" << true << false << QList<int>{} << "AT" << QList<int>{};
    QTest::newRow("any cell under Far Link") << "" << false << false << QList<int>{} << "AT" << QList<int>{0, 19};
    QTest::newRow("Single: a cell once") << "" << true << false << QList<int>{} << "ABA" << QList<int>{};
    QTest::newRow("Mutli: again later") << "" << true << true << QList<int>{} << "ABA" << QList<int>{0, 1, 0};
    // Repeated use and Far Links together still do not let a cell follow itself, and this board
    // has only one A.
    QTest::newRow("never twice in a row") << "" << false << true << QList<int>{} << "AA" << QList<int>{};
    QTest::newRow("two cells of a letter in a row") << "AAXXXXXXXXXXXXXXXXXX" << true << false << QList<int>{}
                                                    << "AA" << QList<int>{0, 1};
    QTest::newRow("a long word that cannot end")
        << "AAAAAAAAAAAAAAAAAAAB" << true << true << QList<int>{} << "AAAAAAAAAAAAAAAAAAAAAAAAAAAABB" << QList<int>{};
    QTest::newRow("a long word on a board of one letter")
        << "AAAAAAAAAAAAAAAAAAAA" << true << true << QList<int>{} << "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        << QList<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
}

void TestKeyboardRules::findsPath()
{
    QFETCH(QString, board);
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);
    QFETCH(QList<int>, current);
    QFETCH(QString, word);
    // The two flags go in this order, Close Link first. Both are bool, so swapping them would
    // compile and quietly test the wrong rules.
    const PathFinder finder(captions(board), {closeLinks, multiLetters});
    QTEST(finder.find(word, current), "path");
}

void TestKeyboardRules::whyNot_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("failure");
    // The last letter of the path, given only when distance is the reason; the other reasons leave
    // it null. The copies used are counted only when none is left to take.
    QTest::addColumn<QChar>("after");
    QTest::addColumn<int>("copiesUsed");

    using F = PathFinder::Failure;
    QTest::newRow("not on the board") << "" << false << QList<int>{0} << QChar('Z') << int(F::NotOnBoard) << QChar()
                                      << 0;
    // G is in cell 6, in the second column of the second row, and E ends the first row, so they do
    // not touch. The letter is passed in lower case to show that the answer holds the capital.
    QTest::newRow("not next to the last letter")
        << "" << false << QList<int>{4} << QChar('g') << int(F::NotNext) << QChar('E') << 0;
    QTest::newRow("the only one used") << "" << false << QList<int>{0, 1} << QChar('A') << int(F::NoMore) << QChar()
                                       << 1;
    QTest::newRow("both used") << "PPXXXXXXXXXXXXXXXXXX" << false << QList<int>{0, 1} << QChar('P') << int(F::NoMore)
                               << QChar() << 2;
    // A free copy outweighs a used one: the P in cell 4 could still be taken but does not touch
    // cell 1, so the reason is distance and no used copies are reported.
    QTest::newRow("one used, the other too far")
        << "PXXXPXXXXXXXXXXXXXXX" << false << QList<int>{0, 1} << QChar('P') << int(F::NotNext) << QChar('X') << 0;
    // Repeated use would allow the A again later, but not directly after itself, and there is no
    // second A.
    QTest::newRow("Mutli: only on the last cell")
        << "" << true << QList<int>{0} << QChar('A') << int(F::NoMore) << QChar() << 1;
}

void TestKeyboardRules::whyNot()
{
    QFETCH(QString, board);
    QFETCH(bool, multiLetters);
    QFETCH(QList<int>, path);
    QFETCH(QChar, letter);
    // Close Links are on for every row, since with Far Links any other cell would count as next.
    const PathFinder::Refusal refusal = PathFinder(captions(board), {true, multiLetters}).whyNot(path, letter);
    QTEST(int(refusal.failure), "failure");
    QTEST(refusal.after, "after");
    QTEST(refusal.copiesUsed, "copiesUsed");
    QCOMPARE(refusal.letter, letter.toUpper());
}

void TestKeyboardRules::keyToMove_data()
{
    using Key = KeyInterpreter::Key;
    using Place = KeyInterpreter::Place;
    using Kind = KeyInterpreter::Move::Kind;
    QTest::addColumn<int>("key");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("used"); // disabled cells; the last one is the last letter
    QTest::addColumn<QString>("state");   // "round", "demo" or "over"
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<QChar>("typed");

    // The enum values travel through the table as int and are cast back in keyToMove(). The
    // defaults, -1 and a null letter, stand for moves that name no cell or letter.
    const auto row = [](const char *name, Key key, QChar letter, Place place, int cell, QList<int> used,
                        const char *state, Kind kind, int target = -1, QChar typed = {}) {
        QTest::newRow(name) << int(key) << letter << int(place) << cell << used << QString::fromLatin1(state)
                            << int(kind) << target << typed;
    };
    row("a letter, in capitals", Key::Letter, 'p', Place::EnterWord, -1, {}, "round", Kind::TypeLetter, -1, 'P');
    row("a letter on Clear", Key::Letter, 'Q', Place::Clear, -1, {}, "round", Kind::TypeLetter, -1, 'Q');
    row("a letter on a cell", Key::Letter, 'Q', Place::Cell, 7, {}, "round", Kind::TypeLetter, -1, 'Q');
    row("Backspace", Key::Backspace, {}, Place::Cell, 7, {}, "round", Kind::Backspace);
    row("a letter after the round", Key::Letter, 'Q', Place::EnterWord, -1, {}, "over", Kind::NoRound);
    row("Backspace after the round", Key::Backspace, {}, Place::Clear, -1, {}, "over", Kind::NoRound);
    row("a letter on a cell in the demo", Key::Letter, 'Q', Place::Cell, 3, {}, "demo", Kind::NoRound);
    // In the demo a letter on a cell is refused, but on Enter Word even letters and arrows are
    // left to the button.
    row("any key on Enter Word in the demo", Key::Letter, 'Q', Place::EnterWord, -1, {}, "demo", Kind::PassOn);
    row("an arrow on Enter Word in the demo", Key::Up, {}, Place::EnterWord, -1, {}, "demo", Kind::PassOn);
    row("other keys go to the control", Key::Other, {}, Place::Cell, 3, {}, "round", Kind::PassOn);
    row("anywhere else", Key::Letter, 'Q', Place::Elsewhere, -1, {}, "round", Kind::PassOn);
    row("arrows on Clear stay its own", Key::Left, {}, Place::Clear, -1, {}, "round", Kind::PassOn);
    row("from Enter Word to the first cell", Key::Up, {}, Place::EnterWord, -1, {}, "round", Kind::FocusCell, 0);
    // The -12 marks cell 12 as the last letter without disabling it, so the focus can return to
    // that very cell.
    row("from Enter Word back to the last letter (Mutli)", Key::Up, {}, Place::EnterWord, -1, {-12}, "round",
        Kind::FocusCell, 12);
    // The last letter, cell 7, is disabled and cannot take the focus, so the move goes on to cell
    // 8.
    row("from Enter Word beside a used last letter", Key::Right, {}, Place::EnterWord, -1, {6, 7}, "round",
        Kind::FocusCell, 8);
    // Down from cell 2 would reach 7; as that one is disabled, the next in the column, 12, is
    // taken.
    row("over used cells", Key::Down, {}, Place::Cell, 2, {7}, "round", Kind::FocusCell, 12);
    row("no wrap at the edge", Key::Right, {}, Place::Cell, 4, {}, "round", Kind::Stay);
    // The numbers are neighbours but the cells are not: 5 begins the second row and 4 ends the
    // first.
    row("cells 4 and 5 are not side by side", Key::Left, {}, Place::Cell, 5, {}, "round", Kind::Stay);
    row("arrows also after the round", Key::Down, {}, Place::Cell, 0, {}, "over", Kind::FocusCell, 5);
}

void TestKeyboardRules::keyToMove()
{
    QFETCH(int, key);
    QFETCH(QChar, letter);
    QFETCH(int, place);
    QFETCH(int, cell);
    QFETCH(QList<int>, used);
    QFETCH(QString, state);
    KeyInterpreter::State s;
    // All cells start enabled; the loop below then switches off the used ones.
    s.enabled.fill(true);
    // A negative number: the last letter, on a cell still enabled (Mutli).
    for (int c : used) {
        if (c >= 0)
            s.enabled[c] = false;
        // The last entry wins, so {6, 7} disables both and leaves 7 as the last letter. Cell 0
        // cannot be marked as still enabled this way, because it has no negative.
        s.lastLetter = qAbs(c);
    }
    // The state "over" matches neither comparison, so both flags stay false.
    s.roundActive = state == QLatin1String("round");
    s.demoMode = state == QLatin1String("demo");
    const KeyInterpreter::Move move
        = KeyInterpreter::interpret(KeyInterpreter::Key(key), letter, KeyInterpreter::Place(place), cell, s);
    QTEST(int(move.kind), "kind");
    QTEST(move.cell, "target");
    QTEST(move.letter, "typed");
}

// Clicks and typed letters build one word: typing goes on from the clicked
// path, and a replay is told once, not click by click.
void TestKeyboardRules::typingFollowsClicks()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    KeyboardPlayer player(game);
    // The spies are attached before the first click, so the counts below cover the whole round.
    QSignalSpy typed(&player, &KeyboardPlayer::wordTyped);
    QSignalSpy refused(&player, &KeyboardPlayer::letterRefused);
    f.click(6);
    f.click(7);
    // C is cell 2, directly above the clicked H in cell 7, so the typed letter extends the clicked
    // path.
    player.typeLetter(QChar('c'));
    QCOMPARE(player.path(), (QList<int>{6, 7, 2}));
    QCOMPARE(game.txt_word, QStringLiteral("GHC"));
    f.click(3);
    player.backspace();
    QCOMPARE(player.path(), (QList<int>{6, 7, 2}));
    // Taking back the clicked D must also free its cell for use again.
    QVERIFY(game.cmd_Letter[3].Enabled);
    // One signal for the typed C and one for Backspace; the three clicks gave none.
    QCOMPARE(typed.count(), 2);
    QCOMPARE(typed.last().first().toString(), QStringLiteral("GHC"));

    // After Clear the path starts again.
    game.cmd_clear_Click();
    QVERIFY(player.path().isEmpty());
    player.typeLetter(QChar('T'));
    QCOMPARE(player.path(), QList<int>{19});
    // A is in cell 0 and T in 19, so the letter is refused: one signal, one beep, and the word
    // stays as it was.
    player.typeLetter(QChar('A'));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().value<PathFinder::Refusal>().failure, PathFinder::Failure::NotNext);
    QCOMPARE(f.rt.beeps, 1);
    QCOMPARE(game.txt_word, QStringLiteral("T"));
}

QTEST_MAIN(TestKeyboardRules)
#include "tst_keyboardrules.moc"
