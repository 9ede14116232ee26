// End to end: the real program in a fresh folder on the offscreen platform,
// played by the driver plugin as a player would.
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fakeclock.h"

#include <csignal>

#include <signal.h>
#include <unistd.h>

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void play_data();
    void play();
    void terminationSignalSaves();
    void wholeRoundToItsEnd();
    void signalWithTheNameBoxOpen();
    void signalDuringStartUpEndsAtOnce();

private:
    struct Run
    {
        QTemporaryDir dir;
        QProcess process;
        qint64 group = 0;
        // A wrapper such as faketime runs the program as its child: the whole
        // process group goes, so a failed test leaves nothing running.
        ~Run()
        {
            if (group > 0)
                ::kill(pid_t(-group), SIGKILL);
            process.waitForFinished(5000);
        }
        QStringList report() const
        {
            QFile f(dir.filePath(QStringLiteral("report.txt")));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                return {};
            return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        QList<QByteArray> settingsLines() const
        {
            QFile f(dir.filePath(QStringLiteral("spellart.ini")));
            if (!f.open(QIODevice::ReadOnly))
                return {};
            return f.readAll().split('\n');
        }
    };
    void start(Run &run, const QString &mode, const QStringList &wrapper = {});
};

void TestEndToEnd::start(Run &run, const QString &mode, const QStringList &wrapper)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SPELLART_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("spellartdriver"));
    // Under faketime file times stay real: a save compares them to know that
    // the file it replaces is the one it read.
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    env.insert(QStringLiteral("SPELLART_DRIVE"), mode);
    env.insert(QStringLiteral("SPELLART_DRIVE_REPORT"), run.dir.filePath(QStringLiteral("report.txt")));
    run.process.setProcessEnvironment(env);
    run.process.setWorkingDirectory(run.dir.path());
    run.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.process.setChildProcessModifier([] { ::setpgid(0, 0); });
    if (wrapper.isEmpty())
        run.process.start(QStringLiteral(SPELLART_PROGRAM), {});
    else
        run.process.start(wrapper.first(), wrapper.mid(1) << QStringLiteral(SPELLART_PROGRAM));
    QVERIFY2(run.process.waitForStarted(), qPrintable(run.process.errorString()));
    run.group = run.process.processId();
}

void TestEndToEnd::play_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("expected"); // lines the report must hold, in order
    QTest::addColumn<QByteArray>("minutesLine");
    const QString welcome = QStringLiteral(
        "welcome: Welcome to Spellart. Click to start a new Game. \\nIf you don't know what to do, use the on-line help.");
    QTest::newRow("the demo plays to its welcome")
        << "demo"
        << QStringList{"shown", "welcome after 32 ticks", welcome, "words: SAT,ART,PART,STEP,SPELLART", "score: 74",
                       "stop item: &Stop Round", "words: ", "score: 0", "stop item: &Stop Round"}
        << QByteArray(" 3 \r");
    QTest::newRow("a round, the options, then File > Exit")
        << "round"
        << QStringList{"welcome after *", welcome, "words: ", "score: 0", "stop item: &Stop Round", "formed: *",
                       "focus: cmd_enter", "words: *", "score: 6", "stop item: &Stop Round", "window: Game Options",
                       "words: ", "score: 0", "stop item: &Stop Round"}
        << QByteArray(" 5 \r");
}

void TestEndToEnd::play()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, minutesLine);
    Run run;
    start(run, mode);
    // Wider than the driver's own time-out, which names the step it waited in.
    QVERIFY(run.process.waitForFinished(180000));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);

    const QStringList report = run.report();
    QCOMPARE(report.size(), expected.size());
    QString formed;
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i].endsWith(QLatin1Char('*')))
            QVERIFY2(report[i].startsWith(expected[i].chopped(1)), qPrintable(report[i]));
        else
            QCOMPARE(report[i], expected[i]);
        if (report[i].startsWith(QLatin1String("formed: ")))
            formed = report[i].mid(8);
    }
    if (!formed.isEmpty())
        QVERIFY(report.contains(QStringLiteral("words: ") + formed));

    const QList<QByteArray> lines = run.settingsLines();
    QCOMPARE(lines.size(), 36); // 35 lines, each ended by CR LF
    QCOMPARE(lines[2], minutesLine);
    QCOMPARE(lines[3], QByteArray("True\r"));
    QCOMPARE(lines[4], QByteArray("False\r"));
}

void TestEndToEnd::terminationSignalSaves()
{
    Run run;
    start(run, QStringLiteral("sigterm"));
    QTRY_VERIFY_WITH_TIMEOUT(run.report().contains(QStringLiteral("ready")), 30000);
    QVERIFY(!QFile::exists(run.dir.filePath(QStringLiteral("spellart.ini"))));
    run.process.terminate(); // SIGTERM, while the welcome message is open
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.settingsLines().size(), 36);
}

// The real runtime through a whole three-minute round: the clock's own timer
// ends it and the records dialogs follow. faketime runs the program's clocks,
// timers and waits ten times faster, so the round takes about 18 s.
void TestEndToEnd::wholeRoundToItsEnd()
{
    const char *why = nullptr;
    const QString faketime = ::faketime(why);
    if (faketime.isEmpty())
        QSKIP(why);
    Run run;
    // Only for a ratio with the program's sped-up clock, with a wide bound (below).
    QElapsedTimer wall;
    wall.start();
    start(run, QStringLiteral("fullround"), {faketime, QStringLiteral("-f"), QStringLiteral("+0 x10")});
    QVERIFY(run.process.waitForFinished(240000));
    const qint64 wallMs = wall.elapsed();
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);

    const QStringList report = run.report();
    QCOMPARE(report.size(), 7);
    QVERIFY(report[0].startsWith(QLatin1String("formed: ")));
    const QString word = report[0].mid(8);
    QCOMPARE(word.size(), 4);
    QCOMPARE(report[1], QStringLiteral("words: ") + word);
    QCOMPARE(report[2], QStringLiteral("score: 12")); // 5 points, Single, Close Link
    // "name box after S s, T ticks": S of the program's (faked) clock, T of
    // its timer, both counted from the click that starts the round. The
    // round ends at the tick of its 181st second of the day; the first of
    // those is the second its first tick falls in, so the round may end just
    // short of 180 s, and S, rounded down, is 179 at the least. Ticks come at
    // most two a second, so it takes no more than 2 x 181 + 1 ticks; a
    // machine that stalls the program loses ticks and seconds, as the rules
    // say, and only makes S larger and T smaller.
    const QString nameBox = report[4];
    QVERIFY2(nameBox.startsWith(QLatin1String("name box after ")), qPrintable(nameBox));
    const int seconds = nameBox.section(QLatin1Char(' '), 3, 3).toInt();
    const int ticks = nameBox.section(QLatin1Char(' '), 5, 5).toInt();
    QVERIFY2(seconds >= 179, qPrintable(nameBox));
    QVERIFY2(ticks >= 181 && ticks <= 2 * 181 + 1, qPrintable(nameBox));
    // The program's clock ran ten times as fast as this one, however busy the
    // machine: a ratio, not a duration. The bound is wide: the round alone is
    // 18 s of this clock, and start-up, the demo and the exit may take 70 s
    // more before it fails.
    QVERIFY2(wallMs * 2 < seconds * 1000, "the clock was not sped up");
    QCOMPARE(report[5], QStringLiteral("record: Good Job Eve, for you also hold the \\nlongest word record for : ") + word);
    QCOMPARE(report[6], QStringLiteral("high scores: row 0, Eve"));

    const QList<QByteArray> lines = run.settingsLines();
    QCOMPARE(lines.size(), 36);
    QCOMPARE(lines[0], word.toLatin1() + '\r');
    QCOMPARE(lines[1], QByteArray("Eve\r"));
    QCOMPARE(lines[5], QByteArray("Eve\r"));
    QCOMPARE(lines[6], QByteArray(" 12\r"));
    const QDate date = QDate::fromString(QString::fromLatin1(lines[7].chopped(1)), QStringLiteral("MM-dd-yyyy"));
    QVERIFY2(date.isValid() && qAbs(date.daysTo(QDate::currentDate())) <= 1, lines[7].constData());
    QCOMPARE(lines[9], QByteArray(" 0\r")); // rank 2, filled at the round's end
}

// SIGTERM while "Please Enter Your Name" is open, with a name typed: the file
// holds what OK and then File > Exit would have saved. The round runs under a
// twentyfold clock: about 9 s.
void TestEndToEnd::signalWithTheNameBoxOpen()
{
    const char *why = nullptr;
    const QString faketime = ::faketime(why);
    if (faketime.isEmpty())
        QSKIP(why);
    Run run;
    {
        // Ann 88, Bob 34, Cy 2 and the record "AB" by Zed; 3 minutes, Close Link, Single.
        QFile stored(run.dir.filePath(QStringLiteral("spellart.ini")));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        QByteArray lines = "AB\r\nZed\r\n 3 \r\nTrue\r\nFalse\r\n"
                           "Ann\r\n 88\r\n03-14-1997\r\nBob\r\n 34\r\n03-12-1997\r\nCy\r\n 2\r\n03-11-1997\r\n";
        for (int rank = 4; rank <= 10; ++rank)
            lines += "\r\n\r\n\r\n";
        stored.write(lines);
    }
    start(run, QStringLiteral("sigtermname"), {faketime, QStringLiteral("-f"), QStringLiteral("+0 x20")});
    // A wide bound: the driver's own time-out ends a program that hangs first.
    QTRY_VERIFY_WITH_TIMEOUT(run.report().contains(QStringLiteral("ready"))
                                 || run.process.state() == QProcess::NotRunning,
                             200000);
    QVERIFY2(run.report().contains(QStringLiteral("ready")), qPrintable(run.report().join(QLatin1Char('|'))));
    // faketime waits for the program as its child and passes on how it ended.
    const pid_t program = programUnder(run.process.processId());
    QVERIFY(program > 0);
    QCOMPARE(::kill(program, SIGTERM), 0);
    // Nothing in the program ends the name box's loop by itself: a program
    // that did not leave it at the signal would wait here for good.
    QVERIFY(run.process.waitForFinished(30000));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);

    const QStringList report = run.report();
    QVERIFY(!report.isEmpty() && report[0].startsWith(QLatin1String("formed: ")));
    const QByteArray word = report[0].mid(8).toLatin1();
    const QList<QByteArray> lines = run.settingsLines();
    QCOMPARE(lines.size(), 36);
    QCOMPARE(lines[0], word + '\r');
    QCOMPARE(lines[1], QByteArray("Dee\r"));
    QList<QByteArray> ranks;
    for (int rank = 1; rank <= 10; ++rank)
        ranks << lines[3 * rank + 2].chopped(1) + lines[3 * rank + 3].chopped(1);
    QCOMPARE(ranks, (QList<QByteArray>{"Ann 88", "Bob 34", "Dee 6", "Cy 2", " 0", " 0", " 0", " 0", " 0", " 0"}));
    QCOMPARE(lines[16], QByteArray("03-11-1997\r")); // Cy's date moved with Cy
}

// A signal before the main window is shown ends the program there and then:
// nothing has been loaded that a save could keep, so nothing is written.
void TestEndToEnd::signalDuringStartUpEndsAtOnce()
{
    Run run;
    start(run, QStringLiteral("earlysignal"));
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitStatus(), QProcess::CrashExit); // ended by SIGTERM itself
    QCOMPARE(run.report(), QStringList{"raising"});
    QVERIFY(!QFile::exists(run.dir.filePath(QStringLiteral("spellart.ini"))));
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
