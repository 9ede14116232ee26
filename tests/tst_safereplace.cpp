// The safe replace of a file: the folder's lock as it is had or not, and a
// replace that finds another file in place of the one it read, before or at
// the very swap.
#include "beforeswap.h"
#include "filebytes.h"
#include "platform/safereplace.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray readAll(SafeReplace &file)
{
    QByteArray bytes;
    char buffer[7]; // small, so that a file takes several reads
    for (qint64 n; (n = file.read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSafeReplace : public QObject
{
    Q_OBJECT

private slots:
    void lockHeldElsewhereIsReported();
    void replaceOverAnotherFileHandsItBack_data();
    void replaceOverAnotherFileHandsItBack();
    void fileSavedMeanwhileIsHandedBack_data();
    void fileSavedMeanwhileIsHandedBack();
    void onlyARegularFileIsReplaced();
    void readErrorIsReported_data();
    void readErrorIsReported();
};

void TestSafeReplace::lockHeldElsewhereIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    const int held = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    {
        SafeReplace file(path);
        QCOMPARE(file.lock(std::chrono::milliseconds(0)), EWOULDBLOCK);
        // Not had, the replace goes on all the same.
        QVERIFY(!file.open());
        QCOMPARE(file.replace("new"), SafeReplace::Outcome::Replaced);
        QCOMPARE(file.syncError(), 0);
    }
    ::close(held);
    SafeReplace file(path);
    QCOMPARE(file.lock(std::chrono::milliseconds(0)), 0);
    // Held now: another one waits for it in vain.
    SafeReplace other(path);
    QCOMPARE(other.lock(std::chrono::milliseconds(0)), EWOULDBLOCK);
    QCOMPARE(fileBytes(path), QByteArray("new"));
}

void TestSafeReplace::replaceOverAnotherFileHandsItBack_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("a file there when read") << true;
    QTest::newRow("no file yet when read") << false;
}

// Another writer replaces the file between the read and the replace: the
// replace puts nothing in place and hands the other file back to be taken in.
void TestSafeReplace::replaceOverAnotherFileHandsItBack()
{
    QFETCH(bool, fileThere);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    if (fileThere)
        QVERIFY(writeFileBytes(path, "first version"));

    SafeReplace ours(path);
    QCOMPARE(ours.open(), fileThere);
    QCOMPARE(readAll(ours), fileThere ? QByteArray("first version") : QByteArray());
    {
        SafeReplace theirs(path);
        theirs.open();
        QCOMPARE(theirs.replace("their version"), SafeReplace::Outcome::Replaced);
    }
    QCOMPARE(ours.replace("our version"), SafeReplace::Outcome::Changed);
    QCOMPARE(fileBytes(path), QByteArray("their version"));
    QVERIFY(ours.takeNext());
    QCOMPARE(readAll(ours), QByteArray("their version"));
    QVERIFY(!ours.takeNext());

    QCOMPARE(ours.replace("both versions"), SafeReplace::Outcome::Replaced);
    QCOMPARE(fileBytes(path), QByteArray("both versions"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("file")});
}

void TestSafeReplace::fileSavedMeanwhileIsHandedBack_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("withSwap");
    QTest::newRow("just before the swap, over a file") << true << true;
    QTest::newRow("just before the swap, where no file was") << false << true;
    QTest::newRow("without the swap, over a file") << true << false;
    QTest::newRow("without the swap, where no file was") << false << false;
}

// Another save lands while ours goes in: with the swap, after every check and
// just before it; where the file system has no swap, while the new file is
// synced, before the look just before a plain rename. What the other save put
// in place stays and comes back to be taken in, and the next replace goes in.
void TestSafeReplace::fileSavedMeanwhileIsHandedBack()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, withSwap);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    if (fileThere)
        QVERIFY(writeFileBytes(path, "first version"));
    swapFlagsRefused = !withSwap;
    const auto restore = qScopeGuard([] { swapFlagsRefused = false; });

    SafeReplace ours(path);
    QCOMPARE(ours.open(), fileThere);
    bool landed = false;
    (withSwap ? beforeSwap : beforeSync) = [&] {
        const QString theirs = dir.filePath(QStringLiteral("theirs"));
        landed = writeFileBytes(theirs, "their version") && std::rename(QFile::encodeName(theirs).constData(),
                                                                         QFile::encodeName(path).constData()) == 0;
    };
    QCOMPARE(ours.replace("our version"), SafeReplace::Outcome::Changed);
    QVERIFY(landed);
    QCOMPARE(fileBytes(path), QByteArray("their version"));
    QVERIFY(ours.takeNext());
    QCOMPARE(readAll(ours), QByteArray("their version"));
    QVERIFY(!ours.takeNext());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("file")});

    QCOMPARE(ours.replace("both versions"), SafeReplace::Outcome::Replaced);
    QCOMPARE(fileBytes(path), QByteArray("both versions"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("file")});
}

void TestSafeReplace::onlyARegularFileIsReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file"));
    QVERIFY(QDir().mkdir(path));
    SafeReplace file(path);
    QVERIFY(!file.placeFailure());
    QVERIFY(!file.open());
    QCOMPARE(file.replace("new"), SafeReplace::Outcome::Failed);
    QCOMPARE(file.failure().error, int(SafeReplace::NotRegular));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("file")});
}

void TestSafeReplace::readErrorIsReported_data()
{
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<int>("error");
    QTest::newRow("a file read to its end") << true << 0;
    // A regular file whose first byte cannot be read: the memory at address 0.
    QTest::newRow("a file whose read fails") << false << EIO;
}

void TestSafeReplace::readErrorIsReported()
{
    QFETCH(bool, ownFile);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("file"));
    if (ownFile)
        QVERIFY(writeFileBytes(path, "old"));
    else if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
        path = QStringLiteral("/proc/self/mem");
    else
        QSKIP("no /proc here to read a failing file from");
    SafeReplace file(path);
    QVERIFY(file.open());
    char bytes[8];
    QCOMPARE(file.read(bytes, sizeof bytes), qint64(ownFile ? 3 : 0));
    QCOMPARE(file.read(bytes, sizeof bytes), qint64(0));
    QCOMPARE(file.readError(), error);
    // Each file read starts afresh.
    QVERIFY(file.open());
    QCOMPARE(file.readError(), 0);
}

QTEST_GUILESS_MAIN(TestSafeReplace)
#include "tst_safereplace.moc"
