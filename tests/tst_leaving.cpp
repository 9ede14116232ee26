// Leaving on a termination signal or at the session's end while a dialog is
// open: the file then holds what the player would have got by leaving every
// open dialog as it stood and choosing File > Exit, written once.
#include "filebytes.h"
#include "gamefixture.h"
#include "testrecords.h"

#include "records/settingsfile.h"
#include "records/settingsformat.h"

#include <QFile>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using Kind = ScriptedRuntime::Kind;
using Shown = ScriptedRuntime::Shown;

namespace {

// Counts how often a file is put in place: the atomic save creates or renames
// a finished file onto its name, once per write.
class Replacements
{
public:
    explicit Replacements(const QString &dir)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~Replacements()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    int count(const QByteArray &name)
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return m_count;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && name == event->name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    int m_count = 0;
};

// The example table with Cy's 2 points at rank 3, or a full table whose
// scores all beat a short round; either way the record "AB" by Zed.
Records stored(bool fullTable)
{
    if (fullTable)
        return TestRecords::fullTable();
    Records r = TestRecords::example();
    r.HighScores[2] = TestRecords::rank(QStringLiteral("Cy"), 2, QStringLiteral("03-12-1997"));
    r.LongestWord = QStringLiteral("AB");
    r.RecordHolder = QStringLiteral("Zed");
    return r;
}

} // namespace

class TestLeaving : public QObject
{
    Q_OBJECT

private slots:
    void leavingWithADialogOpen_data();
    void leavingWithADialogOpen();
    void secondRequestIsIgnored();
    void leavingWithNothingOpenSavesAtOnce();
    void savedWithANameBoxOpen_data();
    void savedWithANameBoxOpen();
    void noTickCountsOnceLeaving();
};

void TestLeaving::leavingWithADialogOpen_data()
{
    QTest::addColumn<QString>("openDialog"); // the title of the dialog open when the request comes
    QTest::addColumn<QString>("held");       // the text an input box holds then
    QTest::addColumn<bool>("fullTable");     // stored scores all above the round's 6
    QTest::addColumn<bool>("behindQuestion"); // the round ends while "Delete Word?" is open
    QTest::addColumn<QString>("holder");
    QTest::addColumn<int>("writes");

    QTest::newRow("top-ten name box, untouched")
        << "Please Enter Your Name" << "Zoduziradi" << false << false << "Zoduziradi" << 1;
    QTest::newRow("top-ten name box, a name typed") << "Please Enter Your Name" << "Dee" << false << false << "Dee" << 1;
    QTest::newRow("top-ten name box, emptied") << "Please Enter Your Name" << "" << false << false << "" << 1;
    QTest::newRow("Good Going! message") << "Good Going!" << "" << false << false << "Zoduziradi" << 1;
    QTest::newRow("record name box") << "Enter Your Name" << "Eve" << true << false << "Eve" << 1;
    // The record was saved before the window opened; leaving saves once more.
    QTest::newRow("High Scores window") << "High Scores" << "" << false << false << "Zoduziradi" << 2;
    QTest::newRow("name box over Delete Word?") << "Please Enter Your Name" << "Fay" << false << true << "Fay" << 1;
    QTest::newRow("Delete Word? after the round ended behind it")
        << "Delete Word?" << "" << false << true << "Zoduziradi" << 2;
}

// Plays a round of one word, "RKA": 6 points and a new longest word. With
// `leave`, the request comes while `openDialog` is open; without, every
// dialog is answered as it stood and File > Exit follows: the reference.
void TestLeaving::leavingWithADialogOpen()
{
    QFETCH(QString, openDialog);
    QFETCH(QString, held);
    QFETCH(bool, fullTable);
    QFETCH(bool, behindQuestion);

    QByteArray files[2];
    for (const bool leave : {false, true}) {
        GameFixture f;
        SettingsFile::write(stored(fullTable), f.settingsPath());
        Replacements replacements(f.dir.path());
        QVERIFY(replacements.isValid());
        Game &game = f.startRound();
        game.lst_words.items = {QStringLiteral("RKA")};
        game.lst_words.ListIndex = 0;
        int shownAtRequest = -1;
        const int replies = 8;
        for (int i = 0; i < replies; ++i) {
            f.rt.reply([&](const Shown &s) -> QString {
                if (s.title == QLatin1String("Delete Word?") && openDialog != s.title)
                    f.rt.advance(200); // the round ends behind the question
                if (s.title == openDialog) {
                    if (openDialog == QLatin1String("Delete Word?"))
                        f.rt.advance(200); // and its High Scores window opens over it
                    if (leave) {
                        shownAtRequest = int(f.rt.shown.size());
                        game.requestExit();
                    }
                    return s.kind == Kind::Input ? held : QStringLiteral("No");
                }
                return s.kind == Kind::Input ? s.defaultText : QStringLiteral("No");
            });
        }
        try {
            if (behindQuestion)
                f.rt.deliver([&] { game.lst_words_DblClick(); });
            else
                while (game.RoundActive)
                    QVERIFY(f.rt.tick());
            QVERIFY(!leave); // leaving ends the program
            QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, game.mnu_exit_Click());
        } catch (const ScriptedRuntime::ProgramEnded &) {
            QVERIFY(leave);
        }
        QVERIFY(f.rt.ended);
        if (leave) {
            QVERIFY(shownAtRequest > 0);
            // Nothing opened after the request; the timer stopped.
            QCOMPARE(int(f.rt.shown.size()), shownAtRequest);
            QVERIFY(f.rt.errors.isEmpty());
            QTEST(replacements.count("spellart.ini"), "writes");
        }
        files[leave] = fileBytes(f.settingsPath());
    }
    QCOMPARE(files[1], files[0]);

    // And what that means: each rank once, none lost, the record with its holder.
    Records saved;
    SettingsFormat::parse(saved, files[1]);
    QCOMPARE(saved.LongestWord, QStringLiteral("RKA"));
    QTEST(saved.RecordHolder, "holder");
    const Records before = stored(fullTable);
    QStringList expected, names;
    for (int r = 0; r < 10; ++r) {
        names << saved.HighScores[r][Records::Name] + saved.HighScores[r][Records::ScoreText];
        expected << before.HighScores[r][Records::Name] + before.HighScores[r][Records::ScoreText];
    }
    if (!fullTable) {
        expected.insert(2, saved.RecordHolder + QStringLiteral(" 6"));
        expected.removeLast();
        for (QString &row : expected)
            if (row.isEmpty())
                row = QStringLiteral(" 0");
    }
    QCOMPARE(names, expected);
}

void TestLeaving::secondRequestIsIgnored()
{
    GameFixture f;
    Replacements replacements(f.dir.path());
    Game &game = f.startRound();
    game.lst_words.items = {QStringLiteral("RKA")};
    f.rt.reply([&](const Shown &) {
        game.requestExit(); // the signal
        game.requestExit(); // and the session's commit request
        return QStringLiteral("Dee");
    });
    QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, while (game.RoundActive) f.rt.tick());
    QCOMPARE(replacements.count("spellart.ini"), 1);
    Records saved;
    SettingsFile::read(saved, f.settingsPath());
    QCOMPARE(saved.HighScores[0][Records::Name], QStringLiteral("Dee"));
    QCOMPARE(saved.RecordHolder, QStringLiteral("Dee"));
}

void TestLeaving::leavingWithNothingOpenSavesAtOnce()
{
    GameFixture f;
    Game &game = f.startRound();
    game.records.GameMinutes = 5;
    QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, game.requestExit());
    Records saved;
    SettingsFile::read(saved, f.settingsPath());
    QCOMPARE(saved.GameMinutes, 5.0f);
    QVERIFY(f.rt.shown.isEmpty());
}

// The runtime goes on delivering ticks while the handlers unwind; the round
// clock must not move, nor the round end and open its records behind them.
void TestLeaving::noTickCountsOnceLeaving()
{
    GameFixture f;
    Game &game = f.startRound();
    game.lst_words.items = {QStringLiteral("CAT")};
    game.lst_words.ListIndex = 0;
    float beforeRequest = 0, atRequest = 0, afterRequest = 0;
    float barAtRequest = 0, barAfter = 0;
    f.rt.reply([&](const Shown &) {
        beforeRequest = game.ElapsedSeconds;
        f.rt.advance(3);
        atRequest = game.ElapsedSeconds;
        barAtRequest = game.lbl_timer.Top;
        game.requestExit();
        f.rt.advance(400); // far past the round's end
        afterRequest = game.ElapsedSeconds;
        barAfter = game.lbl_timer.Top;
        return QStringLiteral("Yes");
    });
    QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, f.rt.deliver([&] { game.lst_words_DblClick(); }));
    QVERIFY(atRequest > beforeRequest); // the clock ran while the question was open
    QCOMPARE(afterRequest, atRequest);
    QCOMPARE(barAfter, barAtRequest);
    QVERIFY(game.RoundActive);
    QCOMPARE(int(f.rt.shown.size()), 1);
    // The question was left with No: the word stays.
    QCOMPARE(game.lst_words.items, QStringList{"CAT"});
}

void TestLeaving::savedWithANameBoxOpen_data()
{
    QTest::addColumn<bool>("fullTable"); // stored scores all above the round's 6
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("entryRank");
    QTest::newRow("top-ten name box") << false << "Please Enter Your Name" << 3;
    QTest::newRow("record name box") << true << "Enter Your Name" << 0;
}

// A save that cannot wait for the name (the display gone, which ends the
// program in the middle of the dialog) finds the records whole: the new entry
// in its place without a name, no row twice, and no one else's name on the
// new record.
void TestLeaving::savedWithANameBoxOpen()
{
    QFETCH(bool, fullTable);
    QFETCH(QString, title);
    QFETCH(int, entryRank);
    GameFixture f;
    const Records before = stored(fullTable);
    SettingsFile::write(before, f.settingsPath());
    Game &game = f.startRound();
    game.lst_words.items = {QStringLiteral("RKA")};
    Records saved;
    f.rt.reply([&](const Shown &s) {
        if (s.title == title) {
            game.saveWithoutAsking();
            SettingsFormat::parse(saved, fileBytes(f.settingsPath()));
        }
        return QStringLiteral("Dee");
    });
    while (game.RoundActive)
        QVERIFY(f.rt.tick());

    Records expected = before;
    expected.LongestWord = QStringLiteral("RKA");
    expected.RecordHolder = QString();
    if (entryRank > 0) {
        for (int r = 9; r >= entryRank; --r)
            expected.HighScores[r] = expected.HighScores[r - 1];
        expected.HighScores[entryRank - 1] = {QString(), QStringLiteral(" 6"), f.rt.today()};
        for (int r = entryRank; r < 10; ++r)
            if (expected.HighScores[r][Records::ScoreText].isEmpty())
                expected.HighScores[r][Records::ScoreText] = QStringLiteral(" 0");
    }
    QCOMPARE(saved.LongestWord, expected.LongestWord);
    QCOMPARE(saved.RecordHolder, expected.RecordHolder);
    QVERIFY(saved.HighScores == expected.HighScores);
    QVERIFY(f.rt.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestLeaving)
#include "tst_leaving.moc"
