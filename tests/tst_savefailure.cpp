// Saves that fail on a full disk or a read-only file system: never reported as
// success, the old file kept whole, and the way out never blocked.
#include "core/game.h"
#include "faultyfolder.h"
#include "filebytes.h"
#include "records/settingsformat.h"
#include "scriptedruntime.h"
#include "testrecords.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Kind = ScriptedRuntime::Kind;
using Shown = ScriptedRuntime::Shown;

namespace {

// A game whose settings file lies in a folder where saving fails.
struct Setup
{
    // Declared before folder, since members are initialized in this order and the constructor
    // hands these bytes to FaultyFolder.
    QByteArray oldFile = SettingsFormat::serialize(TestRecords::fullTable());
    std::unique_ptr<FaultyFolder> folder;
    ScriptedRuntime rt;
    // Declared last, so that it is destroyed before the runtime and the folder it was built on.
    std::unique_ptr<Game> game;

    // Leaves a round running on return, so a test can tick it to its end or leave in the middle of
    // it.
    explicit Setup(Fault fault)
        : folder(std::make_unique<FaultyFolder>(fault, oldFile))
    {
        rt.setTime(36000.25);
        game = std::make_unique<Game>(rt, folder->filePath());
        game->Form_Initialize();
        game->mnu_NewGame_Click();
    }
    // The full text expected of a failed save. The reason comes from the folder, so one check
    // serves both faults.
    QString warningText() const
    {
        return QStringLiteral("The records could not be saved to ")
            + QDir::toNativeSeparators(folder->filePath()) + QStringLiteral(":\r\n") + folder->reason();
    }
};

} // namespace

class TestSaveFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordSaveFails_data();
    void recordSaveFails();
    void exitSaveFails_data();
    void exitSaveFails();
    void leavingSaveFails_data();
    void leavingSaveFails();
    void sizeLimitIsAFailedSave_data();
    void sizeLimitIsAFailedSave();
};

void TestSaveFailure::initTestCase()
{
    FaultyFolder::allowMounts();
}

void TestSaveFailure::recordSaveFails_data()
{
    // The fault travels as an int; each test casts it back to Fault.
    QTest::addColumn<int>("fault");
    QTest::newRow("full disk") << int(Fault::Full);
    QTest::newRow("read-only folder") << int(Fault::ReadOnly);
}

// The save right after a new record: a warning, then the round goes on.
void TestSaveFailure::recordSaveFails()
{
    QFETCH(int, fault);
    Setup s{Fault(fault)};
    if (!s.folder->isReady())
        QSKIP("no way to make a save fail here");
    Game &game = *s.game;
    game.lst_words.items = {QStringLiteral("RKA")}; // a record, below every score
    s.rt.replyText(QStringLiteral("Eve"));
    // A tick that returns false fails the test at once, so the loop cannot spin on a round that
    // has stopped moving.
    while (game.RoundActive)
        QVERIFY(s.rt.tick());

    // The record stays in memory although its save failed; only the file, compared at the end,
    // keeps the old state.
    QCOMPARE(game.records.RecordHolder, QStringLiteral("Eve"));
    // Three boxes in turn: the one that took the name, the warning, and the high scores, which
    // still come up after the failure.
    QCOMPARE(s.rt.shown.size(), 3);
    const Shown &warning = s.rt.shown[1];
    QCOMPARE(warning.kind, Kind::Warning);
    QCOMPARE(warning.title, QStringLiteral("Spellart"));
    QCOMPARE(warning.buttons, Runtime::Buttons::Ok);
    QCOMPARE(warning.prompt, s.warningText());
    QCOMPARE(s.rt.shown[2].kind, Kind::HighScores);
    QVERIFY(!s.rt.ended);
    QCOMPARE(fileBytes(s.folder->filePath()), s.oldFile);
}

void TestSaveFailure::exitSaveFails_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("way");        // "exit" or "close box"
    // "Mend" answers no box: it marks a row in which the fault is cleared before the reply is
    // given.
    QTest::addColumn<QStringList>("answers"); // to the warnings, in turn
    QTest::addColumn<bool>("saved");
    for (const int fault : {int(Fault::Full), int(Fault::ReadOnly)}) {
        const char *name = fault == int(Fault::Full) ? "full disk" : "read-only folder";
        QTest::addRow("%s, leave without saving", name) << fault << "exit" << QStringList{"Leave"} << false;
        QTest::addRow("%s, retry after the fault is gone", name)
            << fault << "exit" << QStringList{"Mend", "Retry"} << true;
        QTest::addRow("%s, retry in vain, then leave", name)
            << fault << "close box" << QStringList{"Retry", "Leave"} << false;
    }
}

// File > Exit and the close box: a failed save asks; Retry writes again.
void TestSaveFailure::exitSaveFails()
{
    QFETCH(int, fault);
    QFETCH(QStringList, answers);
    Setup s{Fault(fault)};
    if (!s.folder->isReady())
        QSKIP("no way to make a save fail here");
    // Differs from the 3 minutes in the old file, so the value read back below tells whether the
    // new settings were written.
    s.game->records.GameMinutes = 5;
    for (const QString &answer : answers) {
        if (answer == QLatin1String("Mend"))
            continue;
        // Holds for the whole row. With {"Mend", "Retry"} one reply is queued; it clears the fault
        // and then answers Retry, so the second write goes through.
        const bool mend = answers.contains(QStringLiteral("Mend"));
        s.rt.reply([&s, answer, mend](const Shown &) {
            // A fault that cannot be cleared is answered with Leave: the program still ends, and
            // the check of the saved minutes fails.
            if (mend && !s.folder->setFault(false))
                return QStringLiteral("Leave");
            return answer;
        });
    }
    QFETCH(QString, way);
    if (way == QLatin1String("exit"))
        QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, s.game->mnu_exit_Click());
    else
        QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, s.game->Form_QueryUnload());

    // One warning for each real answer: {"Mend", "Retry"} gives 2 - 1 = 1, {"Retry", "Leave"}
    // gives 2.
    const int asked = int(answers.size() - answers.count(QStringLiteral("Mend")));
    QCOMPARE(s.rt.shown.size(), asked);
    for (const Shown &warning : std::as_const(s.rt.shown)) {
        QCOMPARE(warning.kind, Kind::Warning);
        QCOMPARE(warning.title, QStringLiteral("Spellart"));
        QCOMPARE(warning.buttons, Runtime::Buttons::RetryLeave);
        QCOMPARE(warning.prompt, s.warningText());
    }
    QFETCH(bool, saved);
    // Parsed into fresh records, so the minutes compared come from the disk and not from the
    // game's memory.
    Records onDisk;
    SettingsFormat::parse(onDisk, fileBytes(s.folder->filePath()));
    QCOMPARE(onDisk.GameMinutes, saved ? 5.0f : 3.0f);
    if (!saved)
        QCOMPARE(fileBytes(s.folder->filePath()), s.oldFile);
}

void TestSaveFailure::leavingSaveFails_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("nameBoxOpen");
    QTest::newRow("full disk") << int(Fault::Full) << false;
    QTest::newRow("read-only folder") << int(Fault::ReadOnly) << false;
    QTest::newRow("full disk, name box open") << int(Fault::Full) << true;
    QTest::newRow("read-only folder, name box open") << int(Fault::ReadOnly) << true;
}

// A signal or the session's end: no box blocks the way out; the reason goes
// to standard error.
void TestSaveFailure::leavingSaveFails()
{
    QFETCH(int, fault);
    QFETCH(bool, nameBoxOpen);
    Setup s{Fault(fault)};
    if (!s.folder->isReady())
        QSKIP("no way to make a save fail here");
    Game &game = *s.game;
    if (nameBoxOpen) {
        game.records.HighScores = {};
        game.lst_words.items = {QStringLiteral("RKA")};
        // The exit is asked for from inside the reply, so while the name box is still waiting for
        // its answer.
        s.rt.reply([&](const Shown &) {
            game.requestExit();
            return QStringLiteral("Dee");
        });
        // The whole loop stands in the macro because the box comes up during some tick, and
        // ProgramEnded has to come out of that tick. A round that ends without it fails the test.
        QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, while (game.RoundActive) s.rt.tick());
    } else {
        QVERIFY_THROWS_EXCEPTION(ScriptedRuntime::ProgramEnded, game.requestExit());
    }
    // The one box allowed is the name box itself; a warning would make it two.
    QCOMPARE(s.rt.shown.size(), nameBoxOpen ? 1 : 0);
    QString line = s.warningText();
    // On standard error the message takes a single line, so its line break becomes a space.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QCOMPARE(s.rt.errors, QStringList{QStringLiteral("spellart: ") + line});
    QCOMPARE(fileBytes(s.folder->filePath()), s.oldFile);
}

void TestSaveFailure::sizeLimitIsAFailedSave_data()
{
    QTest::addColumn<QString>("save");
    // Kept without the path, which is not known until the test has made its folder; it is put in
    // before the comparison.
    QTest::addColumn<QString>("shown"); // the warning's buttons and text
    QTest::newRow("at exit") << "exit" << "RetryLeave File too large";
    QTest::newRow("after a new record") << "record" << "Ok File too large";
}

// Under a file-size limit, as `prlimit --fsize` sets one, a program that
// writes past it dies by SIGXFSZ unless it ignores the signal. The game runs
// in a child process with the signal as a new program finds it.
void TestSaveFailure::sizeLimitIsAFailedSave()
{
    QFETCH(QString, save);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("spellart.ini"));
    const QByteArray oldFile = SettingsFormat::serialize(TestRecords::fullTable());
    QVERIFY(writeFileBytes(path, oldFile));
    int out[2];
    QCOMPARE(::pipe(out), 0);
    // The signal's handling and the limit are set for a whole process, so they are changed in the
    // child alone and the test program keeps its own.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(out[0]);
        // An ignored signal stays ignored across a fork. The default is put back before the game
        // is built, so that surviving the write is the game's own doing.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to 16 bytes. It applies to regular files, so the report
        // can still go through the pipe.
        limit.rlim_cur = 16;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        ScriptedRuntime rt;
        rt.setTime(36000.25);
        Game game(rt, path);
        game.Form_Initialize();
        game.mnu_NewGame_Click();
        rt.replyText(QStringLiteral("Eve"));
        // ProgramEnded is caught here so that the child goes on to send its report.
        try {
            if (save == QLatin1String("exit")) {
                rt.reply([](const Shown &) { return QStringLiteral("Leave"); });
                game.mnu_exit_Click();
            } else {
                game.lst_words.items = {QStringLiteral("RKA")}; // a record, below every score
                while (game.RoundActive)
                    rt.tick();
            }
        } catch (const ScriptedRuntime::ProgramEnded &) {
        }
        QByteArray report;
        // Only warnings are reported, one line each: the buttons, a space, then the prompt. Other
        // boxes, such as the name box, are left out.
        for (const Shown &s : std::as_const(rt.shown)) {
            if (s.kind == Kind::Warning)
                report += (s.buttons == Runtime::Buttons::Ok ? "Ok " : "RetryLeave ") + s.prompt.toUtf8() + '\n';
        }
        // The child then leaves by _exit, which runs no destructors: its copy of the QTemporaryDir
        // would otherwise remove the folder that the parent still examines.
        [[maybe_unused]] const ssize_t n = ::write(out[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray report;
    char buffer[4096];
    // Reads until the child's end closes, which works because the parent has closed its own write
    // end. Reading comes before waitpid, so the child cannot hang on a full pipe.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Checked first, as the exit status means something only for a child that was not killed. A
    // status of 2 means that the limit could not be set.
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);

    const QString prefix = QStringLiteral("The records could not be saved to ") + QDir::toNativeSeparators(path)
        + QStringLiteral(":\r\n");
    QString expected = shown;
    // "Ok File too large" becomes "Ok ", the prefix with the path, then "File too large".
    expected.replace(QStringLiteral(" File"), QLatin1Char(' ') + prefix + QStringLiteral("File"));
    // Comparing the whole report also proves that there was exactly one warning.
    QCOMPARE(QString::fromUtf8(report), expected + QLatin1Char('\n'));
    QCOMPARE(fileBytes(path), oldFile);
    // Hidden entries are listed too, so a partly written file left beside the old one would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("spellart.ini")});
}

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
