// The About box's memory figures: the two captions as CheckResources builds
// them, and the memory status read from /proc/meminfo.
#include "info/systeminfo.h"
#include "platform/memorystatus.h"

#include <QFile>
#include <QtTest>

// Checks both halves of the memory figures without depending on the machine's own memory.
// checkResources hands CheckResources a lambda that fills a MemoryStatus from the row, then
// compares the captions and the output arguments. procMeminfo feeds a stored fixture file to
// parseProcMeminfo and compares the status it fills. Each slot takes its rows from the _data slot
// of the same name, so the columns declared there must match the QFETCH names and types.
class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void checkResources_data();
    void checkResources();
    void procMeminfo_data();
    void procMeminfo();
};

void TestSystemInfo::checkResources_data()
{
    QTest::addColumn<quint32>("load");
    QTest::addColumn<quint64>("totalPhys");
    QTest::addColumn<QString>("systemFree");
    QTest::addColumn<QString>("physMem");

    constexpr quint64 MiB = 1024 * 1024;
    constexpr quint64 GiB = 1024 * MiB;
    QTest::newRow("45 %, 32 MiB") << 45u << 32 * MiB << " 45%" << "32,768 KB";
    QTest::newRow("3 GiB") << 60u << 3 * GiB << " 60%" << "3,145,728 KB";
    // A 32-bit count of bytes would wrap to 0 here and saturate beyond.
    QTest::newRow("4 GiB") << 7u << 4 * GiB << " 7%" << "4,194,304 KB";
    QTest::newRow("24 GiB") << 100u << 24 * GiB << " 100%" << "25,165,824 KB";
    // Nine digits, one more than the eight places of that pattern: the caption must grow and not
    // lose its leading digit.
    QTest::newRow("wider than ##,###,###") << 1u << 123456789 * quint64(1024) << " 1%" << "123,456,789 KB";
    // 6143 bytes are 5.999 KB; the division cuts this to 5, where rounding would show 6.
    QTest::newRow("part of a kilobyte is dropped") << 0u << quint64(5 * 1024 + 1023) << " 0%" << "5 KB";
    QTest::newRow("nothing read") << 0u << quint64(0) << " 0%" << "0 KB";
}

void TestSystemInfo::checkResources()
{
    QFETCH(quint32, load);
    QFETCH(quint64, totalPhys);
    QFETCH(QString, systemFree);
    QFETCH(QString, physMem);

    const auto query = [&](MemoryStatus &status) {
        // The structure's size must be in place before the query runs. A failed comparison leaves
        // only the lambda, with the status unfilled.
        QCOMPARE(status.dwLength, quint32(sizeof(MemoryStatus)));
        status.dwMemoryLoad = load;
        status.dwTotalPhys = totalPhys;
        // These differ from the start values below, so copying either into an argument that must
        // stay untouched would show.
        status.dwAvailPhys = 1;
        status.dwTotalPageFile = 2;
    };
    qint32 Percent = -1;
    quint64 BytesPhys = 0, FreePhys = 11, BytePage = 12, FreePage = 13, UserBytes = 14, FreeUser = 15;
    const SystemInfo::Captions captions = SystemInfo::CheckResources(Percent, BytesPhys, FreePhys, BytePage,
                                                                     FreePage, UserBytes, FreeUser, query);
    QCOMPARE(captions.systemFree, systemFree);
    QCOMPARE(captions.physMem, physMem);
    QCOMPARE(Percent, qint32(load));
    QCOMPARE(BytesPhys, totalPhys);
    // Only Percent and BytesPhys are outputs that CheckResources fills.
    QCOMPARE((QList<quint64>{FreePhys, BytePage, FreePage, UserBytes, FreeUser}),
             (QList<quint64>{11, 12, 13, 14, 15}));
}

void TestSystemInfo::procMeminfo_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<quint32>("load");
    QTest::addColumn<quint64>("totalPhys");
    QTest::addColumn<quint64>("availPhys");

    constexpr quint64 KiB = 1024;
    // The load is the share not available: (25165824 - 13841203) / 25165824 is 45 %.
    QTest::newRow("24 GiB with MemAvailable") << "meminfo-24gib.txt" << true << 45u << 25165824 * KiB
                                              << 13841203 * KiB;
    // Older kernels: free memory plus buffers and page cache.
    QTest::newRow("no MemAvailable") << "meminfo-no-available.txt" << true << 50u << 4194304 * KiB << 2097152 * KiB;
    QTest::newRow("garbage") << "meminfo-garbage.txt" << false << 0u << quint64(0) << quint64(0);
}

void TestSystemInfo::procMeminfo()
{
    QFETCH(QString, fixture);
    QFETCH(bool, parsed);
    QFETCH(quint32, load);
    QFETCH(quint64, totalPhys);
    QFETCH(quint64, availPhys);

    QFile file(QStringLiteral(SPELLART_TEST_FIXTURES "/") + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    MemoryStatus status;
    // The fields are compared after a failed parse too, where they must be zero.
    QCOMPARE(parseProcMeminfo(file.readAll(), status), parsed);
    QCOMPARE(status.dwMemoryLoad, load);
    QCOMPARE(status.dwTotalPhys, totalPhys);
    QCOMPARE(status.dwAvailPhys, availPhys);

    // The captions a player sees for the 24 GiB machine.
    if (fixture == QLatin1String("meminfo-24gib.txt"))
        QCOMPARE(SystemInfo::physMemCaption(status.dwTotalPhys), QStringLiteral("25,165,824 KB"));
}

// No application object is created; reading files and formatting strings need none.
QTEST_APPLESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
