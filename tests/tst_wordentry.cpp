// Word entry and the word list: refusals, the delete question, re-entrancy.
#include "gamefixture.h"

#include <QTest>

// Plays scripted rounds on an alphabet board and checks how entered words reach the list, the
// score and the high scores. Each test builds its own fixture, starts a round and lays the board
// before clicking cells, so no state passes between tests. Replies to the delete question are
// queued before the double-click that asks it, and beeps count the refused entries.
class TestWordEntry : public QObject
{
    Q_OBJECT

private slots:
    void shortWordStaysAndGrows();
    void duplicateRefusedUntilStruck();
    void listKeepsOrderOfEntry();
    void deleteQuestion_data();
    void deleteQuestion();
    void roundEndsWhileDeleteQuestionIsOpen();

private:
    // Clicks cells by index without entering the word, so the caller still has to call
    // cmd_enter_Click. On the alphabet board cell 0 gives A and cell 10 gives K.
    static void form(GameFixture &f, QList<int> cells)
    {
        for (int c : cells)
            f.click(c);
    }
};

void TestWordEntry::shortWordStaysAndGrows()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    game.cmd_enter_Click(); // empty
    QCOMPARE(f.rt.beeps, 1);
    form(f, {0, 1});
    game.cmd_enter_Click();
    QCOMPARE(f.rt.beeps, 2);
    QCOMPARE(game.txt_word, QStringLiteral("AB"));
    QVERIFY(game.lst_words.items.isEmpty());
    // The refused AB is still in txt_word, so one more click completes ABC; the beep count staying
    // at 2 shows it was accepted.
    f.click(2);
    game.cmd_enter_Click();
    QCOMPARE(f.rt.beeps, 2);
    QCOMPARE(game.lst_words.items, QStringList{"ABC"});
    QCOMPARE(game.lbl_Score, QStringLiteral("6")); // 3 x 1.3 = 3, x 2
    QVERIFY(game.txt_word.isEmpty());
    QCOMPARE(game.LastLetter, -1.0f);
    QVERIFY(!game.ScriptedClick);
}

void TestWordEntry::duplicateRefusedUntilStruck()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    form(f, {0, 1, 2});
    game.cmd_enter_Click();
    form(f, {0, 1, 2});
    game.cmd_enter_Click();
    QCOMPARE(f.rt.beeps, 1);
    QCOMPARE(game.txt_word, QStringLiteral("ABC"));
    QCOMPARE(game.lst_words.items.size(), 1);

    game.lst_words.ListIndex = 0;
    f.rt.replyText(QStringLiteral("Yes"));
    game.lst_words_DblClick();
    QVERIFY(game.lst_words.items.isEmpty());
    QCOMPARE(game.lbl_Score, QStringLiteral("0"));
    // The refused ABC was never cleared, so it can be entered again without new clicks once its
    // list entry is gone.
    game.cmd_enter_Click();
    QCOMPARE(game.lst_words.items, QStringList{"ABC"});
}

void TestWordEntry::listKeepsOrderOfEntry()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    // The words start with K, A and F, so a sorted list would fail the comparison.
    for (const QList<int> &cells : {QList<int>{10, 11, 12}, QList<int>{0, 1, 2, 3}, QList<int>{5, 6, 7}}) {
        form(f, cells);
        game.cmd_enter_Click();
    }
    QCOMPARE(game.lst_words.items, (QStringList{"KLM", "ABCD", "FGH"}));
}

void TestWordEntry::deleteQuestion_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("after");
    // Row 1 is FGHI, the second word entered, so Yes leaves only ABC.
    QTest::newRow("yes removes") << 1 << "Yes" << true << QStringList{"ABC"};
    QTest::newRow("no keeps") << 1 << "No" << true << QStringList{"ABC", "FGHI"};
    QTest::newRow("no row selected") << -1 << "" << false << QStringList{"ABC", "FGHI"};
}

void TestWordEntry::deleteQuestion()
{
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    form(f, {0, 1, 2});
    game.cmd_enter_Click();
    form(f, {5, 6, 7, 8});
    game.cmd_enter_Click();
    game.lst_words.ListIndex = selected;
    // The score is recomputed in every case: make the shown one stale first.
    game.lbl_Score = QStringLiteral("stale");
    // Without a selected row no question may appear, so no reply is queued for that case.
    if (asked)
        f.rt.replyText(answer);
    game.lst_words_DblClick();
    QCOMPARE(f.rt.shown.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.rt.shown[0].title, QStringLiteral("Delete Word?"));
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Delete word : FGHI?"));
        QCOMPARE(f.rt.shown[0].buttons, Runtime::Buttons::YesNo);
    }
    QTEST(game.lst_words.items, "after");
    QCOMPARE(game.lbl_Score, QString::number(game.Score));
    QCOMPARE(f.rt.beeps, 0);
}

void TestWordEntry::roundEndsWhileDeleteQuestionIsOpen()
{
    GameFixture f;
    Game &game = f.startRound();
    f.alphabetBoard();
    form(f, {0, 1, 2});
    game.cmd_enter_Click();
    game.lst_words.ListIndex = 0;
    int highScoreWindows = 0;
    // Runs inside lst_words_DblClick while the question is still open. Counting the windows here,
    // before Yes is returned, shows that the round end did not wait for the answer.
    f.rt.reply([&](const ScriptedRuntime::Shown &) {
        f.rt.advance(200); // the round ends behind the question
        highScoreWindows = f.countShown(ScriptedRuntime::Kind::HighScores);
        return QStringLiteral("Yes");
    });
    game.lst_words_DblClick();
    QVERIFY(!game.RoundActive);
    QCOMPARE(highScoreWindows, 1);
    QCOMPARE(f.countShown(ScriptedRuntime::Kind::HighScores), 1);
    QCOMPARE(game.lst_words.items, QStringList{"ABC"}); // the later Yes removed nothing
    // ABC's 6 points are recorded once; a second recording after the answer would show up in row
    // 1.
    QCOMPARE(game.records.HighScores[0][Records::ScoreText], QStringLiteral(" 6"));
    QCOMPARE(game.records.HighScores[1][Records::ScoreText], QStringLiteral(" 0"));
    // Lets more time pass to catch a late second round end.
    f.rt.advance(60);
    QCOMPARE(f.countShown(ScriptedRuntime::Kind::HighScores), 1);
}

QTEST_GUILESS_MAIN(TestWordEntry)
#include "tst_wordentry.moc"
