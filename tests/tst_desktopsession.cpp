// The program on real desktop sessions: which windowing platform it takes on
// Wayland with and without an X server, and that on Wayland itself the title
// bar's buttons leave it running. Starts a headless weston and an Xvfb of its
// own, and stops them by their process ids.
#include "fakeclock.h"
#include "platform/platformchoice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

namespace {

// A server the test starts and ends itself: a compositor or an X server.
class Server
{
public:
    // A check that fails returns from the test function at once, so the destructor is what ends a
    // server held as a local variable there.
    ~Server() { stop(); }
    QProcess process;
    // Asks with SIGTERM first and gives the server five seconds to clean up, then falls back to
    // SIGKILL. Calling it again, or for a server that was not started, does nothing, so
    // cleanupTestCase() and the destructor can both run it.
    void stop()
    {
        // Without a running process processId() is 0, and a kill() of 0 would signal the test's
        // own process group.
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

} // namespace

// The session rows share the two servers that initTestCase() starts. displayGoesAway() has to kill
// its server, so it starts a separate one, and platformChoice() needs none because it passes a
// made-up environment to the function under test.
class TestDesktopSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void platformChoice_data();
    void platformChoice();
    void session_data();
    void session();
    void displayGoesAway_data();
    void displayGoesAway();
    void cleanupTestCase();

private:
    QStringList report() const;
    // Declared before the servers so that it is destroyed after them: the compositor's socket
    // lives in this folder while weston runs.
    QTemporaryDir m_runtime; // XDG_RUNTIME_DIR of the compositor and its clients
    Server m_weston;
    Server m_xvfb;
    // Socket name within m_runtime. It stays empty when no weston was configured, and session()
    // takes that as the sign to skip.
    QString m_waylandDisplay;
    // In the form DISPLAY takes, a colon and the number, such as ":99".
    QString m_xDisplay;
};

// Brings up both servers and returns once each can accept clients. Without a configured weston it
// leaves early, with no Xvfb either, since the session rows that would use them are skipped.
void TestDesktopSession::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // A runtime directory is expected to be open to its owner alone, mode 0700, and Wayland
    // programs may complain about or refuse one that is not.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString weston = QStringLiteral(SPELLART_WESTON);
    if (weston.isEmpty())
        return;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The name is set before weston starts because the --socket argument, the wait for the socket
    // file and the clients' WAYLAND_DISPLAY must all agree on it. Process 4242 gives
    // "spellart-test-4242".
    m_waylandDisplay = QStringLiteral("spellart-test-%1").arg(QCoreApplication::applicationPid());
    m_weston.process.setProcessEnvironment(env);
    // Puts weston's error output into the same stream, so that the readAll() in the wait below can
    // show it when the socket does not appear.
    m_weston.process.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.process.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--no-config"),
                                    QStringLiteral("--idle-time=0"), QStringLiteral("--socket=") + m_waylandDisplay});
    QVERIFY2(m_weston.process.waitForStarted(), qPrintable(m_weston.process.errorString()));
    // waitForStarted() tells only that the process was launched. The socket file is the sign that
    // a client has something to connect to.
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(m_waylandDisplay)),
                              m_weston.process.readAll().constData(), 20000);

    // -displayfd writes the number of the display it found free.
    m_xvfb.process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                 QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("1024x768x24")});
    QVERIFY2(m_xvfb.process.waitForStarted(), qPrintable(m_xvfb.process.errorString()));
    // Waits for a whole line, not just for some bytes: a display number read halfway, "1" out of
    // "12", would name another display.
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.process.canReadLine(), 20000);
    m_xDisplay = QLatin1Char(':') + QString::fromLatin1(m_xvfb.process.readLine().trimmed());
}

void TestDesktopSession::cleanupTestCase()
{
    m_weston.stop();
    m_xvfb.stop();
}

// An empty result means that the program states no preference and leaves the choice to Qt. In
// "xcb;wayland" the order matters, as Qt tries the platforms from left to right.
void TestDesktopSession::platformChoice_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QByteArray>("preferred");
    QTest::newRow("Wayland with an X server") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                              << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session type with an X server")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without an X server") << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}
                                                 << QByteArray();
    QTest::newRow("an empty DISPLAY is no X server") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="}
                                                     << QByteArray();
    QTest::newRow("X11 alone: Qt's own choice") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << QByteArray();
    QTest::newRow("the player's platform wins")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << QByteArray();
    QTest::newRow("nothing at all") << QStringList{} << QByteArray();
}

void TestDesktopSession::platformChoice()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, preferred);
    // Starts out empty instead of copying the system's environment, so the desktop the test
    // happens to run on cannot change a row's result.
    QProcessEnvironment env;
    // The text before the first "=" is the name and all that follows is the value. "DISPLAY="
    // therefore inserts DISPLAY with an empty value, which is a different case from a row that
    // does not mention DISPLAY.
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QCOMPARE(PlatformChoice::preferred(env), preferred);
}

void TestDesktopSession::session_data()
{
    QTest::addColumn<bool>("withX");
    QTest::addColumn<QString>("askedFor"); // QT_QPA_PLATFORM, empty for none
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("speed"); // faketime's, empty for the real clock
    QTest::addColumn<QStringList>("expected"); // the report, line by line; * ends a prefix
    QTest::newRow("Wayland with XWayland runs through X") << true << QString() << "session" << QString()
                                                          << QStringList{"platform: xcb", "ready"};
    QTest::newRow("a player who asks for Wayland gets it") << true << "wayland" << "session" << QString()
                                                           << QStringList{"platform: wayland", "ready"};
    // The two options entries end in a star, so whatever the driver reports after the colon
    // passes, but both lines must be there and in this place.
    QTest::newRow("Wayland alone: natively, and the title bar is harmless")
        << false << QString() << "titlebar" << QString()
        << QStringList{"platform: wayland",
                       "main window maximize: fixed size", "main window maximize: fixed size",
                       "main window minimize: fixed size",
                       "message box maximize: fixed size", "message box maximize: fixed size",
                       "message box minimize: fixed size",
                       "options maximize: *", "options minimize: *", "ready"};
    // Pressed again between the compositor's acknowledged normal state and
    // the frame of it, the maximize was never answered: the compositor
    // compared it with the maximized state still shown.
    QTest::newRow("Wayland alone: maximize pressed again as the window is put back")
        << false << QString() << "titlebaragain" << QString()
        << QStringList{"platform: wayland", "pressed again", "main window maximize: fixed size", "ready"};
    // The round's three minutes pass in about 18 s. The name box is as wide
    // as the player likes but of a fixed height: the compositor ended the
    // program at its first maximize.
    QTest::newRow("the title bar of the top-ten name box")
        << false << QString() << "titlebarname" << "+0 x10"
        << QStringList{"platform: wayland", "message box maximize: fixed size", "formed: *", "words: *",
                       "score: 12", "stop item: &Stop Round",
                       "name box maximize: kept its size", "name box maximize: kept its size", "ready"};
}

// Runs the program under the driver plugin until its report says "ready", ends it with SIGTERM,
// and then checks the exit, the report and the saved settings. The report is compared after the
// exit, when no more lines can be added.
void TestDesktopSession::session()
{
    QFETCH(bool, withX);
    QFETCH(QString, askedFor);
    QFETCH(QString, mode);
    QFETCH(QString, speed);
    QFETCH(QStringList, expected);
    if (m_waylandDisplay.isEmpty())
        QSKIP("weston is not installed");
    const char *why = nullptr;
    // The leading :: is needed, because the variable being declared already hides the function of
    // the same name. An empty result skips the row, with the reason taken from why.
    const QString faketime = speed.isEmpty() ? QString() : ::faketime(why);
    if (!speed.isEmpty() && faketime.isEmpty())
        QSKIP(why);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString reportFile = dir.filePath(QStringLiteral("report.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Cleared first so that nothing from the surrounding desktop gets through. An inherited
    // QT_QPA_PLATFORM would override the choice under test, and an inherited DISPLAY would turn a
    // row without X into one with it.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // Xvfb runs during the rows without X as well. Leaving DISPLAY unset is what hides it from the
    // program.
    if (withX)
        env.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    if (!askedFor.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), askedFor);
    // Under faketime file times stay real: a save compares them to know that
    // the file it replaces is the one it read.
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    // These four settings make Qt load the driver as a generic plugin inside the unmodified
    // program, and tell it which steps to play and where to write its report.
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SPELLART_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("spellartdriver"));
    env.insert(QStringLiteral("SPELLART_DRIVE"), mode);
    env.insert(QStringLiteral("SPELLART_DRIVE_REPORT"), reportFile);

    QProcess program;
    program.setProcessEnvironment(env);
    // The settings file is looked for in this fresh folder, so a row starts without one and does
    // not touch a player's own.
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // A failed check leaves nothing running, faketime's child included.
    program.setChildProcessModifier([] { ::setpgid(0, 0); });
    // The negative id addresses the process group, whose number is the program's process id
    // because of the setpgid() above. The state is checked first since the id is 0 after the end,
    // and signalling 0 would hit the test's own group.
    const auto leaveNothing = qScopeGuard([&program] {
        if (program.state() != QProcess::NotRunning) {
            ::kill(-pid_t(program.processId()), SIGKILL);
            program.waitForFinished(5000);
        }
    });
    if (faketime.isEmpty())
        program.start(QStringLiteral(SPELLART_PROGRAM), {});
    else
        program.start(faketime, {QStringLiteral("-f"), speed, QStringLiteral(SPELLART_PROGRAM)});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Reads the file anew at each call, as the driver is still adding to it. A file not yet there
    // counts as an empty report, so the wait simply goes on.
    const auto lines = [&reportFile] {
        QFile f(reportFile);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringList();
        // Skipping empty parts drops the one after the last line end, which would otherwise make
        // the report one entry longer than expected.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // A fatal protocol error ends the program early, and the wait with it.
    // A round to its end is wider: the driver's own time-out ends a program
    // that hangs first.
    const int readyWithinMs = faketime.isEmpty() ? 60000 : 200000;
    QTRY_VERIFY_WITH_TIMEOUT(lines().contains(QStringLiteral("ready")) || program.state() == QProcess::NotRunning,
                             readyWithinMs);
    // The wait also ends when the program dies, so this tells the two apart. On failure it shows
    // the lines reached so far, joined by "|".
    QVERIFY2(program.state() == QProcess::Running, qPrintable(lines().join(QLatin1Char('|'))));
    // No settings yet: the file found at the end must then come from the save at the signal.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("spellart.ini"))));
    // Without the wrapper the started process is the program itself, and terminate() sends it
    // SIGTERM directly.
    if (faketime.isEmpty()) {
        program.terminate();
    } else {
        // faketime waits for the program as its child and passes on how it ended.
        const pid_t child = programUnder(program.processId());
        // Has to hold before the kill(): an id of 0 or -1 would signal a whole group, or
        // everything the user may signal, instead of one process.
        QVERIFY(child > 0);
        QCOMPARE(::kill(child, SIGTERM), 0);
    }
    QVERIFY(program.waitForFinished(10000));
    // A SIGTERM left to its default action would show as CrashExit, so these two checks prove that
    // the program caught it and left in its ordinary way.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QStringList report = lines();
    // Compared before the loop, which indexes both lists with the same i.
    QCOMPARE(report.size(), expected.size());
    // A star stands for any ending: "formed: *" is cut to "formed: " and compared as a prefix,
    // because the word differs from game to game. Other entries must match exactly.
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i].endsWith(QLatin1Char('*')))
            QVERIFY2(report[i].startsWith(expected[i].chopped(1)), qPrintable(report[i]));
        else
            QCOMPARE(report[i], expected[i]);
    }
    QFile settings(dir.filePath(QStringLiteral("spellart.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll().count('\n'), 35);
}

void TestDesktopSession::displayGoesAway_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("the X server ends") << "xcb";
    QTest::newRow("the Wayland compositor ends") << "wayland";
}

// The display server ends under the running game, the Welcome box open, as
// at a log-out without a session manager: the records are written, and the
// status says that the program did not end normally.
void TestDesktopSession::displayGoesAway()
{
    QFETCH(QString, platform);
    // Only the Wayland row depends on weston. The X row runs even where it is not installed.
    const bool x = platform == QLatin1String("xcb");
    const QString weston = QStringLiteral(SPELLART_WESTON);
    if (!x && weston.isEmpty())
        QSKIP("weston is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());

    // A server of this row's own, since it is killed below and the shared ones are still needed by
    // others. Declared before the program, it outlives it when a check fails early.
    Server server;
    if (x) {
        server.process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                     QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                     QStringLiteral("-screen"), QStringLiteral("0"),
                                                     QStringLiteral("1024x768x24")});
        QVERIFY2(server.process.waitForStarted(), qPrintable(server.process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(server.process.canReadLine(), 20000);
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server.process.readLine().trimmed()));
    } else {
        // The prefix differs from the one in initTestCase(): the shared weston may be running in
        // the same folder under the same process id, and equal socket names would clash.
        const QString socket = QStringLiteral("spellart-loss-%1").arg(QCoreApplication::applicationPid());
        server.process.setProcessEnvironment(env);
        server.process.setProcessChannelMode(QProcess::MergedChannels);
        server.process.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--no-config"),
                                      QStringLiteral("--idle-time=0"), QStringLiteral("--socket=") + socket});
        QVERIFY2(server.process.waitForStarted(), qPrintable(server.process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime.filePath(socket)), 20000);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    }
    // Names the platform outright, so that the row tests the loss of that kind of server whatever
    // the program would have chosen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const QString reportFile = dir.filePath(QStringLiteral("report.txt"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SPELLART_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("spellartdriver"));
    env.insert(QStringLiteral("SPELLART_DRIVE"), QStringLiteral("session"));
    env.insert(QStringLiteral("SPELLART_DRIVE_REPORT"), reportFile);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    // The output is kept instead of forwarded, to serve as the failure message of the checks after
    // the end.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(SPELLART_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The line end is part of the search, so a line still being written does not count.
    const auto ready = [&reportFile] {
        QFile f(reportFile);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("ready\n");
    };
    QTRY_VERIFY_WITH_TIMEOUT(ready() || program.state() == QProcess::NotRunning, 60000);
    QCOMPARE(program.state(), QProcess::Running);
    const QString settings = dir.filePath(QStringLiteral("spellart.ini"));
    // Shows that the records checked below were written after the server was gone.
    QVERIFY(!QFile::exists(settings));

    ::kill(static_cast<pid_t>(server.process.processId()), SIGKILL);
    // Also collects the dead server, so that stop() in the destructor finds nothing left to end.
    QVERIFY(server.process.waitForFinished(5000));
    QVERIFY(program.waitForFinished(20000));
    const QByteArray output = program.readAll();
    // An exit of its own with status 1, not death by a signal: the program noticed the loss and
    // still got to its save.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 1, output.constData());
    QFile file(settings);
    QVERIFY2(file.open(QIODevice::ReadOnly), output.constData());
    // Counts CR LF pairs, so this also checks the line ends; the file is opened without Text to
    // leave them as they are.
    QCOMPARE(file.readAll().count("\r\n"), 35);
}

// The test itself opens no window and needs no display. The windows belong to the programs it
// starts, so it can run where there is no desktop.
QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
