// The settings file in a folder shared with other people and other copies of
// the game: nothing another user puts there stops a save, no entry is lost
// when the folder's lock is held elsewhere, and an interrupted save's
// leftovers go away.
#include "beforeswap.h"
#include "filebytes.h"
#include "platform/safereplace.h"
#include "records/settingsfile.h"
#include "testrecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two users with no account: the player, when the game is not run as root,
// and another user who shares the folder. Only ids are needed, so nothing is
// added to the system's user list.
constexpr uid_t Player = 64101;
constexpr uid_t Other = 64102;

// Runs work in a child process as user (root stays root) and gives back its
// result, or the words it wrote, when it failed.
struct Outcome
{
    bool ok = false;
    QString said;
};

Outcome runAs(uid_t user, const std::function<bool(QString &said)> &work)
{
    int words[2];
    if (::pipe(words) != 0)
        return {false, QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(words[0]);
        QString said;
        bool ok = false;
        if (user != ::geteuid()
            && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            said = QStringLiteral("could not become user %1").arg(user);
        else
            ok = work(said);
        const QByteArray bytes = said.toUtf8();
        if (::write(words[1], bytes.constData(), size_t(bytes.size())) < 0)
            ok = false;
        ::_exit(ok ? 0 : 1);
    }
    ::close(words[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(words[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(words[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {false, QStringLiteral("no child")};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, QString::fromUtf8(said)};
}

// The rank a copy's round enters at, as the end of a round puts it.
void enter(Records &records, const TestRecords::Rank &entry)
{
    auto &table = records.HighScores;
    int at = 0;
    while (at < 10 && table[at][Records::ScoreText].trimmed().toInt() >= entry[Records::ScoreText].trimmed().toInt())
        ++at;
    for (int r = 9; r > at; --r)
        table[r] = table[r - 1];
    if (at < 10)
        table[at] = entry;
}

int count(const Records &records, const TestRecords::Rank &entry)
{
    return int(std::count(records.HighScores.begin(), records.HighScores.end(), entry));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

uid_t ownerOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

bool giveTo(const QString &path, uid_t user)
{
    return ::lchown(QFile::encodeName(path).constData(), user, user) == 0;
}

} // namespace

class TestSharedFolder : public QObject
{
    Q_OBJECT

private slots:
    void anotherUsersTemporaryNameStopsNoSave_data();
    void anotherUsersTemporaryNameStopsNoSave();
    void lockHeldElsewhereLosesNoEntry();
    void anotherCopySavingAtTheSwapIsMergedToo();
    void fileThatKeepsChangingFailsTheSave();
    void whatIsSwappedOutIsTakenIn_data();
    void whatIsSwappedOutIsTakenIn();
    void ownFileReadWhileItStoodThere();
    void leftoversOfAnInterruptedSave_data();
    void leftoversOfAnInterruptedSave();
};

void TestSharedFolder::anotherUsersTemporaryNameStopsNoSave_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("asRoot");
    for (const bool asRoot : {false, true}) {
        const char *who = asRoot ? "root" : "a normal user";
        for (const char *planted : {"file", "link", "folder"})
            QTest::addRow("%s planted, game run as %s", planted, who) << QString::fromLatin1(planted) << asRoot;
    }
}

// In a sticky folder that everyone may write, as /tmp is, another user
// creates the name the save once used for its new file before the save runs.
void TestSharedFolder::anotherUsersTemporaryNameStopsNoSave()
{
    QFETCH(QString, planted);
    QFETCH(bool, asRoot);
    if (::geteuid() != 0)
        QSKIP("only root can act as the two users of a shared folder");
    if (!runAs(Player, [](QString &) { return true; }).ok)
        QSKIP("this root may not act as another user (no CAP_SETUID)");

    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString shared = base.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QByteArray sharedName = QFile::encodeName(shared);
    if (!runAs(Player, [&](QString &) { return ::access(sharedName.constData(), W_OK | X_OK) == 0; }).ok)
        QSKIP("a folder on the way to the temporary folder (the root of a chroot made by mktemp, say) is closed to other users");
    const uid_t player = asRoot ? 0 : Player;
    const QString path = shared + QStringLiteral("/spellart.ini");
    const Records before = TestRecords::example();
    QVERIFY(SettingsFile::write(before, path));
    if (!giveTo(path, player))
        QSKIP("this root may not give a file to another user (no CAP_CHOWN)");

    // The other user's own file, which a link would have the save replace.
    const QString victim = shared + QStringLiteral("/victim");
    QVERIFY(writeFileBytes(victim, "the other user's file\n"));
    QVERIFY(giveTo(victim, Other));
    const QString name = shared + QStringLiteral("/.spellart.ini.new");
    if (planted == QLatin1String("file"))
        QVERIFY(writeFileBytes(name, "planted\n"));
    else if (planted == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("victim"), name));
    else
        QVERIFY(QDir().mkdir(name));
    QVERIFY(giveTo(name, Other));

    Records records = before;
    const TestRecords::Rank entry = TestRecords::rank(QStringLiteral("Player"), 60, QStringLiteral("12-21-2026"));
    enter(records, entry);
    const Outcome saved = runAs(player, [&](QString &said) {
        Records ours = records;
        Records seen = before;
        return SettingsFile::save(ours, seen, path, &said);
    });
    QVERIFY2(saved.ok, qPrintable(saved.said));

    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, records);
    QCOMPARE(ownerOf(path), player);
    // What the other user put there is as it was.
    QCOMPARE(ownerOf(name), Other);
    QCOMPARE(QFileInfo(name).isSymLink(), planted == QLatin1String("link"));
    QCOMPARE(QFileInfo(name).isDir(), planted == QLatin1String("folder"));
    if (planted == QLatin1String("file"))
        QCOMPARE(fileBytes(name), QByteArray("planted\n"));
    QCOMPARE(fileBytes(victim), QByteArray("the other user's file\n"));
    QCOMPARE(entries(shared), (QStringList{QStringLiteral(".spellart.ini.new"), QStringLiteral("spellart.ini"),
                                           QStringLiteral("victim")}));
}

// Anyone who may open the folder may hold its lock. Two copies that end at
// once, each with new entries, then keep every entry, once, and neither save
// fails.
void TestSharedFolder::lockHeldElsewhereLosesNoEntry()
{
    constexpr int Runs = 20;
    constexpr int Saves = 3;
    for (int run = 0; run < Runs; ++run) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(SettingsFile::defaultPath());
        const Records before = TestRecords::example();
        QVERIFY(SettingsFile::write(before, path));
        const int held = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0); // held for the whole run

        auto entryOf = [](int copy, int save) {
            return TestRecords::rank(QStringLiteral("copy %1").arg(copy), 40 + 2 * save + copy,
                                     QStringLiteral("12-21-2026"));
        };
        int go[2];
        QCOMPARE(::pipe(go), 0);
        pid_t copies[2] = {};
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = ::fork();
            QVERIFY(copies[copy] >= 0);
            if (copies[copy] != 0)
                continue;
            ::close(go[1]);
            Records records;
            SettingsFile::read(records, path);
            Records seen = records;
            char byte;
            if (::read(go[0], &byte, 1) != 0) // both start when the pipe closes
                ::_exit(2);
            for (int save = 0; save < Saves; ++save) {
                enter(records, entryOf(copy, save));
                if (!SettingsFile::save(records, seen, path))
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t copy : copies) {
            int status = 0;
            QCOMPARE(::waitpid(copy, &status, 0), copy);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QStringLiteral("run %1").arg(run)));
        }
        ::close(held);

        Records after;
        SettingsFile::read(after, path);
        for (int copy = 0; copy < 2; ++copy) {
            for (int save = 0; save < Saves; ++save)
                QVERIFY2(count(after, entryOf(copy, save)) == 1,
                         qPrintable(QStringLiteral("run %1: copy %2's entry %3").arg(run).arg(copy).arg(save)));
        }
        QCOMPARE(count(after, before.HighScores[0]), 1);
        QCOMPARE(count(after, before.HighScores[1]), 1);
        QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
    }
}

// The other copy's save lands between this one's merge and its swap: this
// save takes that file in too, and the rows it moved are followed.
void TestSharedFolder::anotherCopySavingAtTheSwapIsMergedToo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const Records before = TestRecords::example(); // Ann 88, Bob 34
    QVERIFY(SettingsFile::write(before, path));

    const TestRecords::Rank theirs = TestRecords::rank(QStringLiteral("Cy"), 90, QStringLiteral("12-20-2026"));
    const TestRecords::Rank ours = TestRecords::rank(QStringLiteral("Dee"), 50, QStringLiteral("12-21-2026"));
    beforeSwap = [&] {
        Records other = before;
        enter(other, theirs);
        other.LongestWord = QStringLiteral("PLAYGROUNDS");
        other.RecordHolder = QStringLiteral("Cy");
        QVERIFY(SettingsFile::write(other, path));
    };
    Records records = before;
    enter(records, ours); // row 1
    Records seen = before;
    RecordsMerge::Moves moves;
    QString reason;
    QVERIFY2(SettingsFile::save(records, seen, path, &reason, &moves), qPrintable(reason));
    QVERIFY(!beforeSwap);

    Records expected = before;
    enter(expected, theirs);
    enter(expected, ours);
    expected.LongestWord = QStringLiteral("PLAYGROUNDS");
    expected.RecordHolder = QStringLiteral("Cy");
    QCOMPARE(records, expected);
    QCOMPARE(seen, expected);
    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, expected);
    // Ann, Dee and Bob each went one row down, below Cy.
    QCOMPARE(moves[0], 1);
    QCOMPARE(moves[1], 2);
    QCOMPARE(moves[2], 3);
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
}

// Another copy saves again just before every swap this save tries: the save
// gives up after its tries and says why, leaves the other copy's file in
// place and nothing of its own beside it, and its next save keeps every
// entry once.
void TestSharedFolder::fileThatKeepsChangingFailsTheSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const Records before = TestRecords::example(); // Ann 88, Bob 34
    QVERIFY(SettingsFile::write(before, path));

    const TestRecords::Rank cy = TestRecords::rank(QStringLiteral("Cy"), 90, QStringLiteral("12-20-2026"));
    const TestRecords::Rank dee = TestRecords::rank(QStringLiteral("Dee"), 50, QStringLiteral("12-21-2026"));
    Records theirs = before;
    enter(theirs, cy);
    int landed = 0;
    // The same records each time, in a new file each time.
    std::function<void()> land = [&] {
        ++landed;
        QVERIFY(SettingsFile::write(theirs, path));
        beforeSwap = land;
    };
    beforeSwap = land;
    Records records = before;
    enter(records, dee);
    Records seen = before;
    QString reason;
    const bool saved = SettingsFile::save(records, seen, path, &reason);
    beforeSwap = nullptr;
    QVERIFY(!saved);
    QCOMPARE(reason, QStringLiteral("Other copies of the game kept changing the file"));
    QVERIFY(landed > SettingsFile::Attempts);
    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, theirs);
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});

    // Retry, as the player may: the other copy's entry was taken in once.
    QVERIFY2(SettingsFile::save(records, seen, path, &reason), qPrintable(reason));
    SettingsFile::read(after, path);
    QCOMPARE(after, records);
    for (const TestRecords::Rank &entry : {before.HighScores[0], before.HighScores[1], cy, dee})
        QCOMPARE(count(after, entry), 1);
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
}

void TestSharedFolder::whatIsSwappedOutIsTakenIn_data()
{
    QTest::addColumn<bool>("sweptUnderTheLock");
    // A copy that holds the folder's lock sweeps its leftovers in the moment
    // the other copy's file stands at this save's temporary name.
    QTest::newRow("another copy sweeps just after the swap") << true;
    // Gone all the same, and another save lands before this one tries again.
    QTest::newRow("gone before it is looked at") << false;
}

// Another copy's save lands just before this one swaps its file in, so what
// comes out is that copy's file. Whatever then happens to it at the temporary
// name, this save keeps every entry, once.
void TestSharedFolder::whatIsSwappedOutIsTakenIn()
{
    QFETCH(bool, sweptUnderTheLock);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const Records before = TestRecords::example(); // Ann 88, Bob 34
    QVERIFY(SettingsFile::write(before, path));
    SafeReplace holder(path);
    if (sweptUnderTheLock)
        QCOMPARE(holder.lock(std::chrono::milliseconds(0)), 0); // this save goes on without it

    const TestRecords::Rank cy = TestRecords::rank(QStringLiteral("Cy"), 90, QStringLiteral("12-20-2026"));
    const TestRecords::Rank eve = TestRecords::rank(QStringLiteral("Eve"), 70, QStringLiteral("12-20-2026"));
    const TestRecords::Rank dee = TestRecords::rank(QStringLiteral("Dee"), 50, QStringLiteral("12-21-2026"));
    Records theirs = before;
    enter(theirs, cy);
    Records theirsNext = theirs;
    enter(theirsNext, eve);
    int swept = -1;
    // Lands while this save syncs its new file: after its last look at the
    // file in place, before its swap.
    beforeSync = [&] {
        QVERIFY(SettingsFile::write(theirs, path));
        afterSwap = [&] {
            if (sweptUnderTheLock) {
                swept = holder.removeLeftovers();
                return;
            }
            for (const QString &name : entries(dir.path())) {
                if (name.startsWith(QLatin1String(".spellart.ini.new")))
                    QVERIFY(QFile::remove(dir.filePath(name)));
            }
            beforeSwap = [&] { QVERIFY(SettingsFile::write(theirsNext, path)); };
        };
    };
    Records records = before;
    enter(records, dee);
    Records seen = before;
    QString reason;
    QVERIFY2(SettingsFile::save(records, seen, path, &reason), qPrintable(reason));
    QVERIFY(!beforeSync);
    QVERIFY(!beforeSwap);
    QVERIFY(!afterSwap);
    if (sweptUnderTheLock)
        QCOMPARE(swept, 0);

    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, records);
    for (const TestRecords::Rank &entry : {before.HighScores[0], before.HighScores[1], cy, dee})
        QCOMPARE(count(after, entry), 1);
    QCOMPARE(count(after, eve), sweptUnderTheLock ? 0 : 1);
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
}

// Another copy's save lands just before this one swaps its file in, and in
// the moment this save's file stands in place, before it is swapped back,
// that copy reads it and saves again: this save's own entry comes back to it
// in that copy's newer file, and must count once.
void TestSharedFolder::ownFileReadWhileItStoodThere()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const Records before = TestRecords::example(); // Ann 88, Bob 34
    QVERIFY(SettingsFile::write(before, path));

    const TestRecords::Rank cy = TestRecords::rank(QStringLiteral("Cy"), 90, QStringLiteral("12-20-2026"));
    const TestRecords::Rank eve = TestRecords::rank(QStringLiteral("Eve"), 70, QStringLiteral("12-20-2026"));
    const TestRecords::Rank dee = TestRecords::rank(QStringLiteral("Dee"), 50, QStringLiteral("12-21-2026"));
    Records theirs = before;
    Records theirsSeen = before;
    enter(theirs, cy);
    bool readOurs = false;
    // After this save's last look at the file in place, before its swap.
    beforeSync = [&] {
        QString said;
        QVERIFY2(SettingsFile::save(theirs, theirsSeen, path, &said), qPrintable(said));
        afterSwap = [&] {
            enter(theirs, eve);
            QString said;
            QVERIFY2(SettingsFile::save(theirs, theirsSeen, path, &said), qPrintable(said));
            readOurs = count(theirs, dee) == 1;
        };
    };
    Records records = before;
    enter(records, dee);
    Records seen = before;
    QString reason;
    QVERIFY2(SettingsFile::save(records, seen, path, &reason), qPrintable(reason));
    QVERIFY(!beforeSync);
    QVERIFY(!afterSwap);
    QVERIFY(readOurs);

    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, records);
    for (const TestRecords::Rank &entry : {before.HighScores[0], before.HighScores[1], cy, eve, dee})
        QCOMPARE(count(after, entry), 1);
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
}

void TestSharedFolder::leftoversOfAnInterruptedSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("removed");
    QTest::newRow("the player's, left by a killed save") << ".spellart.ini.new.k3x9q0ab" << "own" << true;
    QTest::newRow("the player's, left by an older version") << ".spellart.ini.new" << "own" << true;
    QTest::newRow("the player's, still open in a saving copy") << ".spellart.ini.new.k3x9q0ab" << "open" << false;
    QTest::newRow("another user's") << ".spellart.ini.new.k3x9q0ab" << "other" << false;
    QTest::newRow("the player's, another name") << ".spellart.ini.new.old" << "own" << false;
    QTest::newRow("the player's folder of that name") << ".spellart.ini.new.k3x9q0ab" << "folder" << false;
    // Without the lock, another copy may be mid-swap, its old file standing
    // at one of these names: the sweep waits for a save that has the lock.
    QTest::newRow("the player's, the folder's lock held elsewhere") << ".spellart.ini.new.k3x9q0ab" << "locked" << false;
}

void TestSharedFolder::leftoversOfAnInterruptedSave()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    QVERIFY(SettingsFile::write(TestRecords::example(), path));
    const QString leftover = dir.filePath(name);
    if (state == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(leftover));
    else
        QVERIFY(writeFileBytes(leftover, "the start of a cut file"));
    if (state == QLatin1String("other") && !giveTo(leftover, Other))
        QSKIP("only root can give a file to another user");
    int open = -1;
    if (state == QLatin1String("open")) {
        // Another copy writing its new file keeps it open and locked so.
        open = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(open >= 0);
        QCOMPARE(::flock(open, LOCK_SH | LOCK_NB), 0);
    } else if (state == QLatin1String("locked")) {
        open = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(open >= 0);
        QCOMPARE(::flock(open, LOCK_EX | LOCK_NB), 0);
    }

    Records records = TestRecords::example();
    records.RecordHolder = QStringLiteral("New");
    QVERIFY(SettingsFile::write(records, path));
    if (open >= 0)
        ::close(open);
    QStringList expected{SettingsFile::defaultPath()};
    if (!removed)
        expected.prepend(name);
    QCOMPARE(entries(dir.path()), expected);
    Records after;
    SettingsFile::read(after, path);
    QCOMPARE(after, records);
}

QTEST_GUILESS_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
