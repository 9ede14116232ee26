// The end-of-round records: the top-ten table, the longest-word record, their
// dialogs, the file written after a record and the High Scores window.
#include "filebytes.h"
#include "gamefixture.h"

#include "records/highscoresform.h"

#include <QFile>
#include <QTest>

using Kind = ScriptedRuntime::Kind;
using Table = QList<QStringList>; // rows of name, score text, date text

// addColumn() and QFETCH carry a table as a QVariant, which needs its type known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(Table)

namespace {

const QStringList Example = {"CAT", "HOME", "GARDEN", "PLAYGROUND"}; // 34 points

// Copies the ranks out as plain rows, so that a whole table can be compared in one check.
Table tableOf(const Game &game)
{
    Table t;
    for (const auto &rank : game.records.HighScores)
        t << QStringList{rank[0], rank[1], rank[2]};
    return t;
}

// Touches only the ranks that the given table has: an empty Table leaves the records as they were.
void setTable(Game &game, const Table &t)
{
    for (int r = 0; r < t.size(); ++r)
        for (int field = 0; field < 3; ++field)
            game.records.HighScores[r][field] = t[r][field];
}

// scores({100, 90}) gives P1 with " 100" and P2 with " 90". The leading blank belongs to the
// stored form of a score.
Table scores(std::initializer_list<int> values)
{
    Table t;
    int n = 0;
    for (int v : values)
        t << QStringList{QStringLiteral("P%1").arg(++n), QStringLiteral(" %1").arg(v), QStringLiteral("01-01-1990")};
    return t;
}

// Plays a round with the given words to its end by the clock.
void playRound(GameFixture &f, const QStringList &words, bool multi, bool closeLinks)
{
    // Replies must be queued before playRound() is called, because the dialogs at the round's end
    // come up inside the loop below.
    Game &game = f.startRound();
    game.records.MultiLetters = multi;
    game.records.CloseLinks = closeLinks;
    // The words go straight into the list, with no letters played, so a test can use words that no
    // board would offer.
    game.lst_words.items = words;
    // A tick() that returns false fails the check, which leaves this helper instead of looping for
    // ever.
    while (game.RoundActive)
        QVERIFY(f.rt.tick());
}

} // namespace

// The tests share no game: each sets up a GameFixture, queues the answers to the dialogs it
// expects, lets the round end, and then compares the records with what the scripted runtime noted
// as shown.
class TestEndOfRound : public QObject
{
    Q_OBJECT

private slots:
    void topTen_data();
    void topTen();
    void topTenDialog();
    void records_data();
    void records();
    void endBehindHighScoresWindow();
    void stoppedRoundRecordsNothing();
};

// The expected tables are edited copies of the stored ones: insert the new row at its rank, then
// drop the last to keep ten.
void TestEndOfRound::topTen_data()
{
    QTest::addColumn<Table>("stored");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("entryRank");
    QTest::addColumn<Table>("expected");

    // How a rank without an entry reads after a round has ended: a score of " 0", with name and
    // date empty.
    const QStringList empty = {"", " 0", ""};
    const QStringList ann34 = {"Ann", " 34", "03-14-1997"};
    Table emptyTable(10, empty);

    // The stored table has no rows, yet " 0" is expected in every rank: the end of a round fills
    // blank scores even when nothing is entered.
    QTest::newRow("0 never enters") << Table() << QStringList{} << 0 << emptyTable;

    Table first = emptyTable;
    first[0] = ann34;
    QTest::newRow("first round, empty table") << Table() << Example << 1 << first;

    Table two = emptyTable;
    two[0] = {"Ann", " 88", "03-14-1997"};
    two[1] = {"Bob", " 34", "03-12-1997"};
    Table tie = two;
    // Bob already holds 34 at rank 2, so the new 34 goes to index 2, which is rank 3.
    tie.insert(2, ann34);
    tie.removeLast();
    QTest::newRow("a tie enters below") << two << Example << 3 << tie;

    const Table full = scores({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    Table tenth = full;
    tenth[9] = {"Ann", " 15", "03-14-1997"};
    // The word scores 15, above the 10 of rank 10 and below the 20 of rank 9, so P10 is replaced
    // and nobody else moves.
    QTest::newRow("beats rank 10 only") << full << QStringList{"ABCDEFGHI"} << 10 << tenth;

    Table top = full;
    top.insert(0, {"Ann", " 170", "03-14-1997"});
    top.removeLast();
    // One word of 100 letters scores 170 and beats the 100 at the top; everyone moves down and P10
    // drops out.
    QTest::newRow("above all") << full << QStringList{QString(100, QLatin1Char('A'))} << 1 << top;

    Table odd = full;
    odd[4][1] = QStringLiteral("fifty"); // a hand edit: counts as 0
    Table oddAfter = odd;
    // The search from the top stops at the first score that is beaten. 34 beats the unreadable
    // text at rank 5, and so lands above the 50 and 40 that follow it.
    oddAfter.insert(4, {"Ann", " 34", "03-14-1997"});
    oddAfter.removeLast();
    QTest::newRow("a stored text that is no number") << odd << Example << 5 << oddAfter;
}

void TestEndOfRound::topTen()
{
    QFETCH(Table, stored);
    QFETCH(QStringList, words);
    QFETCH(int, entryRank);
    GameFixture f;
    f.game->Form_Initialize();
    setTable(*f.game, stored);
    // Queued only where an entry is due; the count of input dialogs below checks that no name is
    // asked for otherwise.
    if (entryRank > 0)
        f.rt.replyText(QStringLiteral("Ann"));
    playRound(f, words, true, false); // no record possible: Mutli, Far Link

    QTEST(tableOf(*f.game), "expected");
    QCOMPARE(f.countShown(Kind::Input), entryRank > 0 ? 1 : 0);
    QCOMPARE(f.countShown(Kind::HighScores), 1);
    const HighScoresForm &window = *f.game->HighScoreWindow;
    // The four lists must mark the same row, counted from 0: rank 3 gives 2, and no entry gives
    // -1, which is no selection.
    for (const auto *list : {&window.lst_rank, &window.lst_Name, &window.lst_Score, &window.lst_Date})
        QCOMPARE(list->ListIndex, entryRank - 1);
    // A top-ten entry alone reaches the file only at exit.
    QVERIFY(!QFile::exists(f.settingsPath()));
    QCOMPARE(f.game->lbl_Score, QString::number(f.game->Score));
}

void TestEndOfRound::topTenDialog()
{
    GameFixture f;
    f.game->Form_Initialize();
    // Cancel: the entry stands with an empty name.
    f.rt.replyText(QString());
    QString labelDuringWindow;
    // Replies are used in the order the dialogs appear: the text above answers the name box, this
    // one the High Scores window. It runs while that window is open, which is the moment to read
    // the label.
    f.rt.reply([&](const ScriptedRuntime::Shown &) {
        labelDuringWindow = f.game->lbl_Score;
        return QString();
    });
    // topTen() plays the same words with Far Link and gets 34; Close Link doubles that.
    playRound(f, Example, true, true); // Mutli, Close Link: 68
    QCOMPARE(f.rt.shown.size(), 2);
    const auto &input = f.rt.shown[0];
    QCOMPARE(input.kind, Kind::Input);
    QCOMPARE(input.title, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(input.prompt, QStringLiteral("Congrats!\r\nYou've scored in the Top Ten with a score of : 68  Enter your "
                                          "name to join the ranks of the best Dirududoziv."));
    QCOMPARE(input.defaultText, QStringLiteral("Zoduziradi"));
    QCOMPARE(tableOf(*f.game)[0], (QStringList{"", " 68", "03-14-1997"}));
    QCOMPARE(f.rt.shown[1].kind, Kind::HighScores);
    // The label is written after the window has closed.
    QVERIFY(labelDuringWindow != QLatin1String("68"));
    QCOMPARE(f.game->lbl_Score, QStringLiteral("68"));
}

// "dialogs" holds two strings for each dialog, and "*" accepts any text. The High Scores window is
// left out of it, as records() checks that one separately.
void TestEndOfRound::records_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<QString>("oldRecord");
    QTest::addColumn<Table>("stored");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("dialogs"); // title, then prompt, of each dialog

    // Even the lowest score here is out of reach of the rounds below, so the longest-word record
    // is tested without a top-ten entry.
    const Table high = scores({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    // One answer serves both records: the name given for the top ten becomes the record holder,
    // and the second dialog merely announces it.
    QTest::newRow("record with an entry") << false << true << "" << Table() << Example << QStringList{"Ann"}
                                          << "PLAYGROUND" << "Ann"
                                          << QStringList{"Please Enter Your Name", "*", "Good Going!",
                                                         "Good Job Ann, for you also hold the \r\nlongest word record "
                                                         "for : PLAYGROUND"};
    // With no top-ten entry there is no name to take over, so the record asks for one itself.
    QTest::newRow("record without an entry")
        << false << true << "" << high << Example << QStringList{"Cy"} << "PLAYGROUND" << "Cy"
        << QStringList{"Enter Your Name", "You've set a new longest word record with : PLAYGROUND\r\nEnter Your Name"};
    // Cancelling does not give up the record: the word is stored with an empty holder, hence the
    // blank before the comma.
    QTest::newRow("both cancelled") << false << true << "" << Table() << Example << QStringList{""} << "PLAYGROUND" << ""
                                    << QStringList{"Please Enter Your Name", "*", "Good Going!",
                                                   "Good Job , for you also hold the \r\nlongest word record for : "
                                                   "PLAYGROUND"};
    // KLMNOP and QRSTUV both have six letters and beat the four of WXYZ; the one earlier in the
    // list is kept.
    QTest::newRow("the first of the longest") << false << true << "WXYZ" << high
                                              << QStringList{"CAT", "ABCDE", "FGHIJ", "KLMNOP", "QRSTUV"}
                                              << QStringList{"Di"} << "KLMNOP" << "Di"
                                              << QStringList{"Enter Your Name", "*"};
    // Five letters against five: a record has to be longer, so no dialog appears and the file is
    // not written.
    QTest::newRow("equal length keeps the old") << false << true << "ABCDE" << high << QStringList{"FGHIJ"}
                                                << QStringList{} << "ABCDE" << "" << QStringList{};
    QTest::newRow("mutli sets no record") << true << true << "" << high << Example << QStringList{} << "" << ""
                                          << QStringList{};
    QTest::newRow("far link sets no record") << false << false << "" << high << Example << QStringList{} << "" << ""
                                             << QStringList{};
    // The settings file keeps one value to a line, so a break within a name would shift all that
    // follows. CR and LF each turn into a blank, which makes two between the names.
    QTest::newRow("a pasted line break stays on one line")
        << false << true << "" << high << Example << QStringList{"Ed\r\nFrank"} << "PLAYGROUND" << "Ed  Frank"
        << QStringList{"Enter Your Name", "*"};
}

void TestEndOfRound::records()
{
    QFETCH(QString, oldRecord);
    QFETCH(Table, stored);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, dialogs);
    GameFixture f;
    f.game->Form_Initialize();
    f.game->records.LongestWord = oldRecord;
    setTable(*f.game, stored);
    // Queued before the round is played, one for each dialog that asks for a name; the
    // announcement needs none.
    for (const QString &a : answers)
        f.rt.replyText(a);
    QFETCH(QStringList, words);
    QFETCH(bool, multi);
    QFETCH(bool, closeLinks);
    playRound(f, words, multi, closeLinks);

    // Flattened to title, prompt, title, prompt, to match the layout of the "dialogs" column.
    QStringList seen;
    for (const auto &s : f.rt.shown)
        if (s.kind != Kind::HighScores)
            seen << s.title << s.prompt;
    QCOMPARE(seen.size(), dialogs.size());
    for (int i = 0; i < dialogs.size(); ++i)
        if (dialogs[i] != QLatin1String("*"))
            QCOMPARE(seen[i], dialogs[i]);
    QTEST(f.game->records.LongestWord, "record");
    QTEST(f.game->records.RecordHolder, "holder");
    QCOMPARE(f.countShown(Kind::HighScores), 1);
    // The High Scores window comes last, after any dialog that asks for a name, so it can show the
    // finished table.
    QCOMPARE(f.rt.shown.last().kind, Kind::HighScores);

    // The file is written right after a new record, and only then.
    const bool newRecord = f.game->records.LongestWord != oldRecord;
    // Rows with a top-ten entry but no new record would leave no file, as topTen() checks as well.
    QCOMPARE(QFile::exists(f.settingsPath()), newRecord);
    if (newRecord) {
        const QList<QByteArray> lines = fileBytes(f.settingsPath()).split('\n');
        // Splitting at LF gives one empty piece after the final line break: 35 + 1 = 36.
        QCOMPARE(lines.size(), 36); // 35 lines and nothing after the last
        // The split removes the LF only, so the CR of each line ending is still there.
        QCOMPARE(lines[0], f.game->records.LongestWord.toUtf8() + "\r");
        QCOMPARE(lines[1], f.game->records.RecordHolder.toUtf8() + "\r");
    }
}

// The round ends while the window opened from the menu is still up. The name box and a second High
// Scores window then come up inside the first one's reply, and the first must be unloaded and
// replaced by the time the menu call returns.
void TestEndOfRound::endBehindHighScoresWindow()
{
    GameFixture f;
    Game &game = f.startRound();
    game.lst_words.items = Example;
    std::shared_ptr<HighScoresForm> fromMenu;
    f.rt.reply([&](const ScriptedRuntime::Shown &s) {
        // Holding a shared pointer keeps the first window alive after the game has replaced it, so
        // that its unloaded flag can still be read.
        fromMenu = game.HighScoreWindow;
        // QCOMPARE returns without a value when it fails, which a lambda returning QString does
        // not allow; the inner lambda returns nothing.
        [&] { QCOMPARE(s.kind, Kind::HighScores); }();
        f.rt.advance(200); // the round ends behind the window
        return QString();
    });
    // Queued second, but used while the first reply is still running.
    f.rt.replyText(QStringLiteral("Gil")); // the top-ten name, asked over it
    game.mnu_HighScores_Click();
    QVERIFY(fromMenu);
    QVERIFY(fromMenu->unloaded);
    QVERIFY(game.HighScoreWindow != fromMenu);
    QCOMPARE(f.countShown(Kind::HighScores), 2);
    QCOMPARE(f.countShown(Kind::Input), 1);
    QCOMPARE(game.records.HighScores[0][Records::Name], QStringLiteral("Gil"));
    // Gil's entry is the first of the table, so the new window marks row 0.
    QCOMPARE(game.HighScoreWindow->lst_Name.ListIndex, 0);
    // More time brings no further window: the round has ended once and does not end again.
    f.rt.advance(100);
    QCOMPARE(f.countShown(Kind::HighScores), 2);
}

// Two ways to break off a round, by the Stop Round item and by opening the options. Neither may
// reach the records, although the list holds words that would make an entry and a record.
void TestEndOfRound::stoppedRoundRecordsNothing()
{
    for (int how = 0; how < 2; ++how) {
        GameFixture f;
        Game &game = f.startRound();
        game.lst_words.items = Example;
        game.GetScore();
        // The options come up as a dialog and so need a reply queued first; Stop Round shows none.
        if (how == 0)
            game.mnu_StopRound_Click();
        else
            f.rt.reply([](const ScriptedRuntime::Shown &) { return QString(); }), game.mnu_options_Click();
        QCOMPARE(f.countShown(Kind::HighScores), 0);
        QCOMPARE(f.countShown(Kind::Input), 0);
        // Still blank, not " 0": even the filling of unused ranks belongs to a round that the
        // clock has ended.
        QVERIFY(game.records.HighScores[0][Records::ScoreText].isEmpty());
        QVERIFY(game.records.LongestWord.isEmpty());
    }
}

// The dialogs are answered by the scripted runtime, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestEndOfRound)
#include "tst_endofround.moc"
