// Two copies of the game in one folder, as two starts from the desktop menu
// run them: whichever order they play and end in, the file keeps both
// players' entries and the longer longest-word record.
#include "gamefixture.h"

#include "records/highscoresform.h"
#include "records/settingsfile.h"
#include "testrecords.h"

#include <QTest>

namespace {

struct Copy
{
    QString name;
    QString today;
    QStringList words;
    ScriptedRuntime rt;
    std::unique_ptr<Game> game;
};

} // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT

private slots:
    void bothKept_data();
    void bothKept();
};

void TestTwoCopies::bothKept_data()
{
    // An upper-case letter: that copy plays a round to its end, which sets a
    // record and saves; lower case: that copy exits.
    QTest::addColumn<QString>("order");
    for (const char *order : {"ABab", "ABba", "AaBb", "BAab", "BAba", "BbAa"})
        QTest::newRow(order) << QString::fromLatin1(order);
}

void TestTwoCopies::bothKept()
{
    QFETCH(QString, order);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("spellart.ini"));
    Records before;
    before.GameMinutes = 3;
    before.CloseLinks = true;
    before.HighScores[0] = {QStringLiteral("Old"), QStringLiteral(" 10"), QStringLiteral("01-01-2030")};
    for (int r = 1; r < 10; ++r)
        before.HighScores[r] = {QString(), QStringLiteral(" 0"), QString()};
    before.LongestWord = QStringLiteral("WORD");
    before.RecordHolder = QStringLiteral("Old");
    QVERIFY(SettingsFile::write(before, path));

    // Ann scores 22 with a six-letter record; Bob, in rounds of five minutes,
    // 30 with an eight-letter one.
    Copy copies[2];
    copies[0].name = QStringLiteral("Ann");
    copies[0].today = QStringLiteral("12-01-2030");
    copies[0].words = QStringList{QStringLiteral("ABCDEF")};
    copies[1].name = QStringLiteral("Bob");
    copies[1].today = QStringLiteral("12-02-2030");
    copies[1].words = QStringList{QStringLiteral("ABCDEFGH"), QStringLiteral("XYZ")};
    for (Copy &c : copies) {
        c.rt.setTime(36000.25);
        c.rt.setToday(c.today);
        c.game = std::make_unique<Game>(c.rt, path);
        c.game->Form_Initialize();
        c.game->mnu_NewGame_Click();
    }
    copies[1].game->records.GameMinutes = 5; // Bob's own options, his alone
    copies[1].game->mnu_NewGame_Click();

    for (const QChar step : order) {
        Copy &c = copies[step.toUpper() == QLatin1Char('A') ? 0 : 1];
        Game &game = *c.game;
        if (step.isUpper()) {
            c.rt.replyText(c.name);
            game.lst_words.items = c.words;
            while (game.RoundActive)
                QVERIFY(c.rt.tick());
            // The High Scores window shows the new entry where the save put it.
            const HighScoresForm &window = *game.HighScoreWindow;
            QVERIFY(window.lst_rank.ListIndex >= 0);
            QCOMPARE(game.records.HighScores[window.lst_rank.ListIndex][Records::Name], c.name);
        } else {
            QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, game.mnu_exit_Click());
            QVERIFY(c.rt.shown.isEmpty() || c.rt.shown.last().kind != ScriptedRuntime::Kind::Warning);
        }
    }

    Records after;
    SettingsFile::read(after, path);
    Records expected = before;
    expected.LongestWord = QStringLiteral("ABCDEFGH");
    expected.RecordHolder = QStringLiteral("Bob");
    expected.HighScores[0] = {QStringLiteral("Bob"), QStringLiteral(" 30"), QStringLiteral("12-02-2030")};
    expected.HighScores[1] = {QStringLiteral("Ann"), QStringLiteral(" 22"), QStringLiteral("12-01-2030")};
    expected.HighScores[2] = before.HighScores[0];
    // The options are those of the copy that ended last.
    expected.GameMinutes = order.endsWith(QLatin1Char('b')) ? 5 : 3;
    QCOMPARE(after.LongestWord, expected.LongestWord);
    QCOMPARE(after.RecordHolder, expected.RecordHolder);
    const auto row = [](const std::array<QString, 3> &rank) { return QStringList{rank[0], rank[1], rank[2]}; };
    for (int r = 0; r < 10; ++r)
        QCOMPARE(row(after.HighScores[r]), row(expected.HighScores[r]));
    QCOMPARE(after, expected);
}

QTEST_GUILESS_MAIN(TestTwoCopies)
#include "tst_twocopies.moc"
