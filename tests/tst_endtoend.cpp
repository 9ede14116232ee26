// End to end: the real program in a fresh folder on the offscreen platform,
// played by the driver plugin as a player would.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void play_data();
    void play();
    void terminationSignalSaves();

private:
    struct Run
    {
        QTemporaryDir dir;
        QProcess process;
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
    void start(Run &run, const QString &mode);
};

void TestEndToEnd::start(Run &run, const QString &mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SPELLART_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("spellartdriver"));
    env.insert(QStringLiteral("SPELLART_DRIVE"), mode);
    env.insert(QStringLiteral("SPELLART_DRIVE_REPORT"), run.dir.filePath(QStringLiteral("report.txt")));
    run.process.setProcessEnvironment(env);
    run.process.setWorkingDirectory(run.dir.path());
    run.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.process.start(QStringLiteral(SPELLART_PROGRAM), {});
    QVERIFY2(run.process.waitForStarted(), qPrintable(run.process.errorString()));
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
        << QStringList{"shown", "welcome after 16 s", welcome, "words: SAT,ART,PART,STEP,SPELLART", "score: 74",
                       "stop item: &Stop Round", "words: ", "score: 0", "stop item: &Stop Round"}
        << QByteArray(" 3 \r");
    QTest::newRow("a round, the options, then File > Exit")
        << "round"
        << QStringList{"welcome after 0 s", welcome, "words: ", "score: 0", "stop item: &Stop Round", "formed: *",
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
    QVERIFY(run.process.waitForFinished(60000));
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

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
