// The settings and records file: the 35-line format, forgiving reading and
// writes that never leave a cut file behind.
#include "faultyfolder.h"
#include "filebytes.h"
#include "records/settingsfile.h"
#include "records/settingsformat.h"
#include "testrecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A literal with NUL bytes in it.
template<std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    // The length is passed in because the constructor that takes only a pointer stops at the first
    // NUL. N counts the literal's closing NUL, so N - 1 keeps the inner ones and drops that one:
    // "A\0B" gives 3 bytes.
    return QByteArray(text, N - 1);
}

// Longer lines are cut to this many bytes when read.
constexpr int LineLimit = 256 * 1024;

// Returns the raw bytes of a file in the corpus folder. The folder comes from a macro that holds a
// string literal, joined to the rest of the path at compile time.
QByteArray fixture(const QString &name)
{
    // Opened without text mode, so CR LF and stray bytes reach the test as they lie on disk.
    QFile file(QStringLiteral(SPELLART_TEST_FIXTURES "/settings-corpus/") + name);
    // A missing fixture ends the whole run at once; going on with empty bytes would look like a
    // fault in the reader.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Gives the example file's lines without their line ends, so that line n sits at index n - 1. It
// relies on the fixture ending each line, the last one too, with CR LF.
QList<QByteArray> exampleLines()
{
    QList<QByteArray> lines = fixture(QStringLiteral("example.ini")).split('\n');
    // The split leaves an empty piece after the last LF, which is no line of the file.
    lines.removeLast();
    // Splitting at LF leaves the CR on each line; the last byte is taken off here and put back
    // when the lines are joined.
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

// The example file with line `number` (from 1) replaced.
QByteArray exampleWith(int number, const QByteArray &value)
{
    QList<QByteArray> lines = exampleLines();
    lines[number - 1] = value;
    return lines.join("\r\n") + "\r\n";
}

// What the 8-bit file holds: Windows-1252 texts, one line of UTF-8 among
// them, and a lone UTF-8 lead byte that is a character of its own.
Records eightBitNames()
{
    Records r;
    // The accented letters here are single bytes in an 8-bit line and two bytes in a UTF-8 line;
    // both ways of storing them must give the same text.
    r.LongestWord = QStringLiteral("CAF\u00c9");
    r.RecordHolder = QStringLiteral("Jos\u00e9");
    r.GameMinutes = 5;
    r.CloseLinks = true;
    r.MultiLetters = false;
    // A row is name, score text and date. The score is kept as text with its leading blank, so "
    // 88" has to come back as it stands and not as the number 88.
    r.HighScores[0] = {QStringLiteral("Jos\u00e9"), QStringLiteral(" 88"), QStringLiteral("03-14-1997")};
    r.HighScores[1] = {QStringLiteral("M\u00fcller \u201cMax\u201d"), QStringLiteral(" 34"), QStringLiteral("03-12-1997")};
    r.HighScores[2] = {QStringLiteral("\u0152uvre \u2013 \u20ac"), QStringLiteral(" 12"), QStringLiteral("01-01-1998")};
    r.HighScores[3] = {QStringLiteral("Zo\u00eb"), QStringLiteral(" 7"), QStringLiteral("02-02-1999")};
    // The five bytes that Windows-1252 leaves undefined stand for themselves.
    r.HighScores[4] = {QStringLiteral("odd \u0081\u008d\u008f\u0090\u009d"), QStringLiteral(" 5"), QStringLiteral("03-03-2000")};
    // Byte C3 starts a two-byte character in UTF-8. With nothing after it the line is not valid
    // UTF-8, so it is read as 8-bit text, where C3 is this letter.
    r.HighScores[5] = {QStringLiteral("\u00c3"), QStringLiteral(" 3"), QStringLiteral("04-04-2001")};
    // Ranks 7 to 10 are unused: no name, a score of " 0" and no date.
    for (int rank = 6; rank < 10; ++rank)
        r.HighScores[rank] = {QString(), QStringLiteral(" 0"), QString()};
    return r;
}

// Values held before reading, unlike anything in the example file, so that a
// read that fails shows as a value left alone.
Records held()
{
    Records r;
    r.LongestWord = QStringLiteral("HELD");
    r.RecordHolder = QStringLiteral("Keeper");
    // The three options differ from the example file's 3 minutes, true and false, so a kept value
    // can be told from one that was read.
    r.GameMinutes = 4;
    r.CloseLinks = false;
    r.MultiLetters = true;
    // Each rank gets its own name, "held 1" to "held 10", so a row that ends up at the wrong rank
    // shows as well.
    for (int rank = 0; rank < 10; ++rank)
        r.HighScores[rank] = {QStringLiteral("held %1").arg(rank + 1), QStringLiteral(" 9"), QStringLiteral("01-01-2001")};
    return r;
}

// Exactly 35 lines, each ended by CR LF, and no line break inside any.
bool isWellFormed(const QByteArray &bytes)
{
    // The three counts work together: 35 pairs with 35 LF and 35 CR in all leave no CR or LF
    // outside a pair. A lone CR inside a name would make 36 CR and fail. The last test rules out
    // text after the final line end.
    return bytes.count("\r\n") == 35 && bytes.count('\n') == 35 && bytes.count('\r') == 35 && bytes.endsWith("\r\n");
}

// Runs work on a thread of its own and says whether it ended within the bound.
// If not, rescue makes it end, so that a fault fails the test, never hangs it.
bool endsWithin(std::chrono::milliseconds bound, const std::function<void()> &work,
                const std::function<void()> &rescue)
{
    // The promise is kept once work returns, which lets the caller wait with a time limit; a plain
    // join has none.
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    std::thread thread([&] {
        work();
        done.set_value();
    });
    // The result is taken before rescue runs, so work that ends only because it was rescued still
    // counts as late.
    const bool inTime = ended.wait_for(bound) == std::future_status::ready;
    if (!inTime)
        rescue();
    // The thread uses done and work by reference, so it has to end before this function returns.
    // If rescue does not make work end, this join waits on, so each caller must pass a rescue that
    // fits its work.
    thread.join();
    return inTime;
}

// A FIFO that never runs dry: a thread keeps it full of zero bytes, as
// /dev/zero would be, until it is stopped.
class EndlessFifo
{
public:
    explicit EndlessFifo(const QString &path)
    {
        // If the FIFO cannot be made or opened, m_fd stays -1 and no thread starts; the caller
        // finds out from isValid().
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            return;
        // Opened for reading too, so that opening never waits for a reader.
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // The thread starts after m_fd is set, since feed() reads it without a lock.
        if (m_fd >= 0)
            m_thread = std::thread([this] { feed(); });
    }
    // The object owns a descriptor and a running thread, and that thread holds this object's
    // address, so it can't be copied.
    EndlessFifo(const EndlessFifo &) = delete;
    EndlessFifo &operator=(const EndlessFifo &) = delete;
    ~EndlessFifo() { stop(); }

    // False as well once stop() has run, since that resets the descriptor.
    bool isValid() const { return m_fd >= 0; }
    // A reader sees the end once the last bytes are read.
    void stop()
    {
        // The order matters: raise the flag, wait for the thread, then close. Closing first would
        // let feed() write to a descriptor that is closed or already used for something else.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        // Makes a second call harmless: the destructor calls stop() again after a rescue has, and
        // then finds no thread to join and nothing to close.
        m_fd = -1;
    }

private:
    void feed()
    {
        // Zero bytes hold no line break, so a reader that waits for the end of the first line
        // waits for as long as the feeding goes on.
        const char zeros[4096] = {};
        while (!m_stop) {
            // The descriptor is non-blocking, so a full FIFO gives EAGAIN and not a wait inside
            // write. That brings the loop back to m_stop about every millisecond, even when nobody
            // reads; a blocking write could keep stop() waiting in join.
            if (::write(m_fd, zeros, sizeof zeros) < 0 && errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Set before the feeding thread starts and changed again only after it has been joined, so the
    // two threads need no lock for it.
    int m_fd = -1;
    // Raised by the thread that calls stop() and read by the feeding thread, so it has to be
    // atomic.
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// Lets a reader that waits in opening a FIFO with no writer go on: it is
// given a writer that closes at once.
void releaseFifoReader(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // At most 500 tries with 10 ms between them, about 5 s, so the rescue itself comes to an end
    // even if no reader turns up.
    for (int attempt = 0; attempt < 500; ++attempt) {
        // With O_NONBLOCK, opening for writing fails while no reader has the FIFO open or waits in
        // opening it. Success therefore means that the reader is there and has been woken.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            // One writer is enough: after the close the reader meets the end of the file.
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A table from "name|score text|date" rows; missing rows are never filled.
std::array<std::array<QString, 3>, 10> table(const QStringList &rows)
{
    // Indexed by rank and then field. At most ten rows may be given, since the array has ten and
    // the loop does not check.
    std::array<std::array<QString, 3>, 10> t;
    for (int r = 0; r < rows.size(); ++r) {
        // "| 0|" splits into an empty name, " 0" and an empty date, an unused row as the file has
        // it. A row left out altogether has an empty score text too, which is how a table that was
        // never filled looks.
        const QStringList fields = rows[r].split(QLatin1Char('|'));
        // value() gives an empty string for a field that is not there, where operator[] would
        // assert or read past the end.
        t[r] = {fields.value(0), fields.value(1), fields.value(2)};
    }
    return t;
}

// Tells what kind of thing lies at a path: a link, a FIFO, a folder or a regular file, or 0 if
// nothing can be found there.
mode_t nodeType(const QString &path)
{
    struct stat status {};
    // lstat looks at the link itself. With stat, a link replaced by a regular file would look
    // unchanged, and a link to nothing would look missing.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Lists all that lies in a folder, sorted by name so that two lists can be compared directly.
// Hidden brings in the temporary file, whose name starts with a dot; System brings in FIFOs and
// links that lead nowhere.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void exampleFileReadAndWrittenBack();
    void read_data();
    void read();
    void gameMinutesLine_data();
    void gameMinutesLine();
    void lineBreakInTextStaysOneLine();
    void anyBytesReadIntoAFileThatRereadsTheSame();
    void eightBitFileWrittenBackAsUtf8();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void writeReplacesOnlyARegularFile_data();
    void writeReplacesOnlyARegularFile();
    void leftoverOfAnInterruptedSave();
    void killedSaveLeavesAtMostOneLeftover();
    void initTestCase();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void longLineReadsTheSameAfterEverySave_data();
    void longLineReadsTheSameAfterEverySave();
    void onlyOwnLinksFollowed_data();
    void onlyOwnLinksFollowed();
    void saveMergesWhatAnotherCopyAdded_data();
    void saveMergesWhatAnotherCopyAdded();
    void saveTakesInAMergeOnce();
    void saveStopsAtAFileItCannotReadWhole();
    void twoProcessesSavingAtOnceLoseNothing();
};

// Reads the example file and writes it back, first where no file is and then over one that exists.
// The bytes must match the fixture each time, so layout, blanks and line ends are checked and not
// just the values.
void TestSettingsFile::exampleFileReadAndWrittenBack()
{
    const QByteArray bytes = fixture(QStringLiteral("example.ini"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    QVERIFY(writeFileBytes(path, bytes));

    Records records;
    SettingsFile::read(records, path);
    QCOMPARE(records, TestRecords::example());

    // Removed so that the next write has to make the file; bytes left from the fixture could
    // otherwise pass for what was written.
    QVERIFY(QFile::remove(path));
    QVERIFY(SettingsFile::write(records, path));
    QCOMPARE(fileBytes(path), bytes);
    // The temporary file is gone once the new file is in place.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{SettingsFile::defaultPath()});

    // Replacing a file that exists works the same.
    QVERIFY(SettingsFile::write(records, path));
    // Shows that writing over a file adds nothing to it and leaves nothing of the old one.
    QCOMPARE(fileBytes(path), bytes);
}

// Rows give the file's bytes, the values held before reading and the values expected after. Many
// start from held(), so a line that is missing or can't be read shows as the held value and not as
// a default.
void TestSettingsFile::read_data()
{
    // False means that no file is made at all, which gives other results than an empty file does.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("start");
    QTest::addColumn<Records>("expected");

    // Without a file the options go to 3 minutes, true and false, while the word, its holder and
    // the score table stay as held.
    Records defaults = held();
    defaults.GameMinutes = 3;
    defaults.CloseLinks = true;
    defaults.MultiLetters = false;
    QTest::newRow("no file: 3 minutes, Close Link, Single, records untouched")
        << false << QByteArray() << held() << defaults;
    QTest::newRow("empty file at start-up: 0 minutes, Far Link, Single")
        << true << QByteArray() << Records() << Records();
    // The counterpart of the row without a file: a file that exists but has no lines changes
    // nothing, the options included.
    QTest::newRow("empty file keeps every value") << true << QByteArray() << held() << held();

    Records settingsOnly = held();
    settingsOnly.LongestWord.clear();
    settingsOnly.RecordHolder.clear();
    settingsOnly.GameMinutes = 5;
    settingsOnly.CloseLinks = false;
    settingsOnly.MultiLetters = true;
    QTest::newRow("file ending after line 5") << true << fixture(QStringLiteral("settings-only.ini")) << held()
                                              << settingsOnly;

    Records awkward = TestRecords::example();
    awkward.LongestWord = QStringLiteral("ZIGZAGS");
    // Commas, quotes and leading blanks are plain text in this format: a line is taken whole, with
    // no quoting and no trimming.
    awkward.RecordHolder = QStringLiteral("Smith, \"Jo\"");
    awkward.GameMinutes = 5;
    awkward.CloseLinks = true;
    awkward.MultiLetters = false;
    awkward.HighScores[0] = {QStringLiteral(" leading blank"), QStringLiteral(" 120"), QStringLiteral("01-02-2003")};
    awkward.HighScores[1] = {QStringLiteral("comma, here"), QStringLiteral(" 99"), QStringLiteral("12-31-1999")};
    awkward.HighScores[2] = {QStringLiteral("\"quoted\""), QStringLiteral(" 42"), QStringLiteral("07-04-2000")};
    awkward.HighScores[3] = {QStringLiteral("Zo\u00eb \u0141ukasz \u6771\u4eac"), QStringLiteral(" 7"),
                             QStringLiteral("11-11-2011")};
    QTest::newRow("names with comma, quotes, leading blank, non-ASCII")
        << true << fixture(QStringLiteral("awkward-names.ini")) << held() << awkward;

    // The same values are expected from LF alone, so the CR is optional when reading.
    QTest::newRow("LF-only line ends") << true << fixture(QStringLiteral("example-lf.ini")) << held() << TestRecords::example();

    QByteArray unended = fixture(QStringLiteral("example.ini"));
    unended.chop(4); // line 35 and the line end of line 34
    Records lastMissing = TestRecords::example();
    lastMissing.HighScores[9][Records::DateText] = held().HighScores[9][Records::DateText];
    QTest::newRow("last line without line end, line 35 missing") << true << unended << held() << lastMissing;

    // A text that is not UTF-8 is read as 8-bit text, a NUL as a NUL; a
    // number or truth word with stray bytes is not read.
    const QByteArray garbage = bytesOf("\xff\xfe\r\nA\0B\r\n 5\0 \r\n\x80True\r\nTrue\xff\r\n")
        + exampleLines().mid(5).join("\r\n") + "\r\n";
    Records garbled = TestRecords::example();
    garbled.LongestWord = QStringLiteral("\u00ff\u00fe");
    garbled.RecordHolder = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
    garbled.GameMinutes = 4;
    garbled.CloseLinks = false;
    garbled.MultiLetters = true;
    QTest::newRow("garbage bytes") << true << garbage << held() << garbled;

    QTest::newRow("8-bit names, UTF-8 decided line by line")
        << true << fixture(QStringLiteral("eight-bit-names.ini")) << held() << eightBitNames();

    Records huge = TestRecords::example();
    huge.LongestWord = QString(LineLimit, QLatin1Char('A'));
    QTest::newRow("huge line is cut, later lines stay in place")
        << true << exampleWith(1, QByteArray(3 * 1024 * 1024, 'A')) << held() << huge;
    // Reading stops once it has taken what 35 lines of the cap can hold.
    Records beyondAll = held();
    beyondAll.LongestWord = QString(LineLimit, QLatin1Char('A'));
    QTest::newRow("line longer than 35 capped lines: nothing after it is read")
        << true << exampleWith(1, QByteArray(35 * (LineLimit + 2), 'A')) << held() << beyondAll;
    // Trimmed, this line would be 5, yet the held 4 must stay: a number line over the cap is
    // dropped whole, not cut and then read as texts are.
    Records hugeNumber = TestRecords::example();
    hugeNumber.GameMinutes = 4;
    QTest::newRow("huge number line is not read")
        << true << exampleWith(3, " 5" + QByteArray(LineLimit + 10, ' ')) << held() << hugeNumber;

    struct Line
    {
        const char *name;
        // Counted from 1, as exampleWith() takes it.
        int line;
        QByteArray value;
        float minutes;
        bool closeLinks;
        bool multiLetters;
    };
    // held(): 4 minutes, Far Link, Mutli; the example file: 3, Close Link, Single.
    const Line lines[] = {
        {"line 3 \" 5 \"", 3, " 5 ", 5, true, false},
        {"line 3 \"5\"", 3, "5", 5, true, false},
        {"line 3 tab and blanks", 3, "\t5  ", 5, true, false},
        {"line 3 \"2.5\"", 3, " 2.5 ", 2.5f, true, false},
        {"line 3 \"abc\" keeps", 3, "abc", 4, true, false},
        {"line 3 \"5 minutes\" keeps", 3, " 5 minutes", 4, true, false},
        {"line 3 empty keeps", 3, "", 4, true, false},
        {"line 3 out of range keeps", 3, "1e999", 4, true, false},
        {"line 4 \" True \"", 4, " True ", 3, true, false},
        {"line 4 \"False\"", 4, "False", 3, false, false},
        {"line 4 \"true\" keeps", 4, "true", 3, false, false},
        {"line 4 \"TRUE\" keeps", 4, "TRUE", 3, false, false},
        {"line 5 \" True\t\"", 5, " True\t", 3, true, true},
        {"line 5 \"1\" keeps", 5, "1", 3, true, true},
    };
    for (const Line &l : lines) {
        Records expected = TestRecords::example();
        expected.GameMinutes = l.minutes;
        expected.CloseLinks = l.closeLinks;
        expected.MultiLetters = l.multiLetters;
        QTest::newRow(l.name) << true << exampleWith(l.line, l.value) << held() << expected;
    }
}

void TestSettingsFile::read()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(Records, start);
    QFETCH(Records, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    if (exists)
        QVERIFY(writeFileBytes(path, bytes));

    Records records = start;
    SettingsFile::read(records, path);
    QCOMPARE(records, expected);
    // Reading never creates the file.
    QCOMPARE(QFile::exists(path), exists);

    Records parsed = start;
    if (exists) {
        SettingsFormat::parse(parsed, bytes);
        QCOMPARE(parsed, expected);
    }
}

// Pairs a number of minutes with the exact line it is written as: one blank before, one after, and
// no more digits than are needed.
void TestSettingsFile::gameMinutesLine_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("3") << 3.0f << QByteArray(" 3 ");
    QTest::newRow("5") << 5.0f << QByteArray(" 5 ");
    QTest::newRow("0 after an empty file") << 0.0f << QByteArray(" 0 ");
    // Zero has one written form, without a sign. It reads back as 0, which compares equal to -0.
    QTest::newRow("negative zero") << -0.0f << QByteArray(" 0 ");
    QTest::newRow("hand-edited 2.5") << 2.5f << QByteArray(" 2.5 ");
    // The float nearest to 0.1 is not exactly 0.1; the line must show the short form and still
    // read back to the same float.
    QTest::newRow("hand-edited 0.1") << 0.1f << QByteArray(" 0.1 ");
    QTest::newRow("hand-edited -7") << -7.0f << QByteArray(" -7 ");
    // 1e10 can be held exactly in a float, and it has to be written out in full, not with an
    // exponent.
    QTest::newRow("large whole number") << 1e10f << QByteArray(" 10000000000 ");
}

void TestSettingsFile::gameMinutesLine()
{
    QFETCH(float, minutes);
    QFETCH(QByteArray, line);

    Records records = TestRecords::example();
    records.GameMinutes = minutes;
    const QByteArray bytes = SettingsFormat::serialize(records);
    QVERIFY(isWellFormed(bytes));
    QCOMPARE(bytes.split('\n').at(2), line + '\r');

    Records back;
    SettingsFormat::parse(back, bytes);
    QCOMPARE(back.GameMinutes, minutes);
}

void TestSettingsFile::lineBreakInTextStaysOneLine()
{
    Records records = TestRecords::example();
    records.RecordHolder = QStringLiteral("Ann\r\nLee");
    records.HighScores[0][Records::Name] = QStringLiteral("\nBob\r");
    records.HighScores[9][Records::Name] = QStringLiteral("last\r\n");
    const QByteArray bytes = SettingsFormat::serialize(records);
    QVERIFY(isWellFormed(bytes));

    Records back;
    SettingsFormat::parse(back, bytes);
    Records expected = TestRecords::example();
    expected.RecordHolder = QStringLiteral("Ann  Lee");
    expected.HighScores[0][Records::Name] = QStringLiteral(" Bob ");
    expected.HighScores[9][Records::Name] = QStringLiteral("last  ");
    QCOMPARE(back, expected);
    QCOMPARE(SettingsFormat::serialize(back), bytes);
}

// Whatever a file holds, what is read from it is written as a well-formed file
// that reads back to the very same bytes.
void TestSettingsFile::anyBytesReadIntoAFileThatRereadsTheSame()
{
    QList<QByteArray> inputs;
    const QStringList corpus = QDir(QStringLiteral(SPELLART_TEST_FIXTURES "/settings-corpus")).entryList(QDir::Files);
    QVERIFY(corpus.size() >= 5);
    for (const QString &name : corpus)
        inputs << fixture(name);
    QRandomGenerator random(20240501);
    const QByteArray alphabet = bytesOf("\r\n \t\0\x80\xff\xc3\xa9TrueFals35.-+eAZ");
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(int(random.bounded(400)), Qt::Uninitialized);
        for (char &c : bytes)
            c = i % 2 ? char(random.bounded(256)) : alphabet[int(random.bounded(alphabet.size()))];
        inputs << bytes;
    }
    for (const QByteArray &input : std::as_const(inputs)) {
        Records first = held();
        SettingsFormat::parse(first, input);
        const QByteArray written = SettingsFormat::serialize(first);
        QVERIFY2(isWellFormed(written), input.toHex().constData());
        Records second;
        SettingsFormat::parse(second, written);
        QCOMPARE(SettingsFormat::serialize(second), written);
    }
}

// Reading accepts both encodings line by line, but writing gives UTF-8 alone, so one save turns
// the whole file over.
void TestSettingsFile::eightBitFileWrittenBackAsUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    QVERIFY(writeFileBytes(path, fixture(QStringLiteral("eight-bit-names.ini"))));

    Records records;
    SettingsFile::read(records, path);
    QVERIFY(SettingsFile::write(records, path));
    const QByteArray written = fileBytes(path);
    QVERIFY(isWellFormed(written));
    const QList<QByteArray> lines = written.split('\n');
    // Rank r, from 0, has its name at index 5 + 3 * r. Index 1 is the record holder, 11 is rank 2
    // and 14 is rank 3; the CR stays from the split.
    QCOMPARE(lines.at(1), QByteArray("Jos\xc3\xa9\r"));
    QCOMPARE(lines.at(11), QByteArray("\xc5\x92uvre \xe2\x80\x93 \xe2\x82\xac\r"));
    QCOMPARE(lines.at(14), QByteArray("Zo\xc3\xab\r"));

    Records again;
    SettingsFile::read(again, path);
    QCOMPARE(again, eightBitNames());
}

void TestSettingsFile::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Records>("expected");

    // A path that holds no regular file is to give the same result as no file at all.
    Records missing = held();
    missing.GameMinutes = 3;
    missing.CloseLinks = true;
    missing.MultiLetters = false;
    QTest::newRow("folder") << QStringLiteral("folder") << missing;
    QTest::newRow("link to a folder") << QStringLiteral("link to folder") << missing;
    QTest::newRow("FIFO without a writer") << QStringLiteral("fifo") << missing;
    QTest::newRow("endless FIFO") << QStringLiteral("endless fifo") << missing;
    QTest::newRow("link to an endless FIFO") << QStringLiteral("link to endless fifo") << missing;
    QTest::newRow("link to a regular file") << QStringLiteral("link to file") << TestRecords::example();
    // A regular file whose first line never ends: its start is the text, and
    // reading stops long before the end.
    Records endless = held();
    // The file is all zero bytes, so the text is as many NUL characters as the cap allows. No
    // second line is reached, and the rest stays as held.
    endless.LongestWord = QString(LineLimit, QChar(0));
    QTest::newRow("64 GB line") << QStringLiteral("huge") << endless;
}

// Puts something at the path, or behind a link at the path, and checks both the values read and
// that reading ends. Opening or reading some of these would otherwise wait without end.
void TestSettingsFile::onlyARegularFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(Records, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const QString target = dir.filePath(QStringLiteral("target"));
    // For the link kinds the thing itself is made at target and the path is a link to it;
    // otherwise it is made at the path.
    const QString node = kind.startsWith(QLatin1String("link")) ? target : path;
    // Declared after the folder and so destroyed before it: the feeding thread has ended when the
    // folder is removed.
    std::unique_ptr<EndlessFifo> fifo;
    // For folders and small files there is nothing to wait for, so their rescue does nothing.
    std::function<void()> rescue = [] {};
    if (kind.endsWith(QLatin1String("folder"))) {
        QVERIFY(QDir().mkdir(node));
    } else if (kind == QLatin1String("fifo")) {
        // Nobody opens this FIFO for writing, so a plain open for reading would wait here. The
        // rescue gives it a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
        rescue = [node] { releaseFifoReader(node); };
    } else if (kind.endsWith(QLatin1String("endless fifo"))) {
        fifo = std::make_unique<EndlessFifo>(node);
        QVERIFY(fifo->isValid());
        // Stopping closes the writing end, so a reader that is stuck gets the bytes left in the
        // FIFO and then the end.
        rescue = [&fifo] { fifo->stop(); };
    } else if (kind == QLatin1String("link to file")) {
        QVERIFY(writeFileBytes(node, fixture(QStringLiteral("example.ini"))));
    } else {
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the size is set, so a file system with sparse files stores no data and shows zero
        // bytes. Where the size is refused the row is skipped.
        if (!file.resize(qint64(64) << 30))
            QSKIP("this file system holds no sparse file of 64 GB");
        // Cutting the file to nothing while it is being read makes the next read meet the end.
        rescue = [node] { QFile::resize(node, 0); };
    }
    if (node != path)
        QVERIFY(QFile::link(QStringLiteral("target"), path));

    Records records = held();
    // The bound is far above what a read that stops at its cap needs and far below the time for 64
    // GB. The rescue keeps the test run going when the bound is passed.
    QVERIFY2(endsWithin(std::chrono::seconds(2), [&] { SettingsFile::read(records, path); }, rescue),
             "reading did not end within 2 s");
    QCOMPARE(records, expected);
}

// An empty reason means that the save must succeed; otherwise the text is what write() must
// report.
void TestSettingsFile::writeReplacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    const QString notRegular = QStringLiteral("Not a regular file");
    QTest::newRow("FIFO") << QStringLiteral("fifo") << notRegular;
    QTest::newRow("link to a FIFO") << QStringLiteral("link to fifo") << notRegular;
    QTest::newRow("link to a folder") << QStringLiteral("link to folder") << notRegular;
    QTest::newRow("link to itself") << QStringLiteral("link loop") << QStringLiteral("Too many levels of symbolic links");
    // A link to a file, or to where a file is yet to be, is followed as it
    // always was: the file takes the target's place and the link stays.
    QTest::newRow("link to a regular file") << QStringLiteral("link to file") << QString();
    QTest::newRow("link to nothing yet") << QStringLiteral("link to nothing") << QString();
}

void TestSettingsFile::writeReplacesOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString node = kind.startsWith(QLatin1String("link")) ? target : path;
    if (kind.endsWith(QLatin1String("fifo")))
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    else if (kind.endsWith(QLatin1String("folder")))
        QVERIFY(QDir().mkdir(node));
    else if (kind.endsWith(QLatin1String("file")))
        QVERIFY(writeFileBytes(node, fixture(QStringLiteral("example.ini"))));
    if (node != path)
        QVERIFY(QFile::link(kind == QLatin1String("link loop") ? SettingsFile::defaultPath() : QStringLiteral("target"), path));
    const mode_t pathType = nodeType(path);
    const mode_t targetType = nodeType(target);
    const QStringList before = entries(dir.path());

    Records records = TestRecords::example();
    records.RecordHolder = QStringLiteral("New");
    QString why;
    const bool written = SettingsFile::write(records, path, &why);
    QCOMPARE(nodeType(path), pathType);
    if (!reason.isEmpty())
        QCOMPARE(nodeType(target), targetType);
    QCOMPARE(written, reason.isEmpty());
    QCOMPARE(why, reason);
    if (written) {
        QCOMPARE(fileBytes(target), SettingsFormat::serialize(records));
        QStringList after = before;
        if (!after.contains(QStringLiteral("target")))
            after << QStringLiteral("target");
        after.sort();
        QCOMPARE(entries(dir.path()), after);
    } else {
        QCOMPARE(entries(dir.path()), before);
    }
}

void TestSettingsFile::leftoverOfAnInterruptedSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    const QString leftover = dir.filePath(QStringLiteral(".spellart.ini.new"));
    // The first 100 bytes of another fixture stand for a file cut off in writing. Its contents
    // differ from the example, so the test would notice if they were read.
    QVERIFY(writeFileBytes(leftover, fixture(QStringLiteral("awkward-names.ini")).left(100)));

    // The leftover never stands in for the file, missing or present.
    Records records = held();
    SettingsFile::read(records, path);
    // The path itself has no file yet, so the values for a missing file are expected although the
    // leftover lies beside it.
    Records missing = held();
    missing.GameMinutes = 3;
    missing.CloseLinks = true;
    missing.MultiLetters = false;
    QCOMPARE(records, missing);
    QVERIFY(writeFileBytes(path, fixture(QStringLiteral("example.ini"))));
    SettingsFile::read(records, path);
    QCOMPARE(records, TestRecords::example());

    // The next save clears it away.
    QVERIFY(SettingsFile::write(records, path));
    // The leftover has the name that the save uses for its own new file; it must neither stop the
    // save nor remain after it.
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
    QCOMPARE(fileBytes(path), fixture(QStringLiteral("example.ini")));
}

// A save killed at any moment leaves the old or the new file, whole, and at
// most one leftover, which the next save removes.
void TestSettingsFile::killedSaveLeavesAtMostOneLeftover()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    // Large enough that a kill often lands while the new file is written.
    Records first = TestRecords::example();
    first.RecordHolder = QString(200000, QLatin1Char('a'));
    Records second = TestRecords::example();
    second.RecordHolder = QString(200000, QLatin1Char('b'));
    const QByteArray firstBytes = SettingsFormat::serialize(first);
    const QByteArray secondBytes = SettingsFormat::serialize(second);
    QVERIFY(SettingsFile::write(first, path));

    const QRegularExpression leftover(QStringLiteral("^\\.spellart\\.ini\\.new\\.[a-z0-9]{8}$"));
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int save = 0;; ++save)
                SettingsFile::write(save % 2 ? first : second, path);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 397 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);

        const QStringList left = entries(dir.path());
        QVERIFY2(left.contains(SettingsFile::defaultPath()), qPrintable(left.join(QLatin1Char(' '))));
        QVERIFY2(left.size() == 1 || (left.size() == 2 && leftover.match(left.first()).hasMatch()),
                 qPrintable(left.join(QLatin1Char(' '))));
        const QByteArray now = fileBytes(path);
        QVERIFY(now == firstBytes || now == secondBytes);
    }
    QVERIFY(SettingsFile::write(first, path));
    QCOMPARE(entries(dir.path()), QStringList{SettingsFile::defaultPath()});
}

void TestSettingsFile::initTestCase()
{
    // The reasons are checked word for word, as the system gives them untranslated.
    std::setlocale(LC_MESSAGES, "C");
    FaultyFolder::allowMounts();
}

// Each row names a way for the save to fail; the reason expected depends on how the failure could
// be set up and is worked out in the test.
void TestSettingsFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << QStringLiteral("read-only");
    QTest::newRow("folder in place of the file") << QStringLiteral("folder");
    QTest::newRow("folder missing") << QStringLiteral("missing");
    QTest::newRow("disk full") << QStringLiteral("full");
}

void TestSettingsFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old = fixture(QStringLiteral("example.ini"));
    // The file lies in a folder of its own: for a full disk or a read-only
    // folder, one where saving fails.
    QString folder = dir.filePath(QStringLiteral("folder"));
    QString path = folder + QLatin1Char('/') + SettingsFile::defaultPath();
    QString expected;
    std::unique_ptr<FaultyFolder> faulty;
    if (how == QLatin1String("full") || how == QLatin1String("read-only")) {
        const bool full = how == QLatin1String("full");
        // The folder gets the old bytes at the start, so that after the failed save they can be
        // compared with what is in the file.
        faulty = std::make_unique<FaultyFolder>(full ? Fault::Full : Fault::ReadOnly, old);
        // Where the failure can't be brought about the row is skipped, since a save that rightly
        // succeeds would count as an error.
        if (!faulty->isReady())
            QSKIP("this user may write into read-only folders and may not mount one");
        folder = faulty->path();
        path = faulty->filePath();
        // A file size limit makes the write fail part way, as a full disk does.
        if (full)
            expected = faulty->isMounted() ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
        else
            expected = faulty->isMounted() ? QStringLiteral("Read-only file system") : QStringLiteral("Permission denied");
    } else {
        QVERIFY(QDir().mkdir(folder));
        // In the first case the folder holds a folder with the file's name; in the second, the
        // path leads into a folder that was never made.
        if (how == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(SettingsFile::defaultPath()));
            expected = QStringLiteral("Not a regular file");
        } else {
            path = dir.filePath(QStringLiteral("gone/") + SettingsFile::defaultPath());
            expected = QStringLiteral("No such file or directory");
        }
    }

    Records records = TestRecords::example();
    records.RecordHolder = QStringLiteral("New");
    QString reason;
    const bool written = SettingsFile::write(records, path, &reason);
    // The fault is switched off before the results are checked, since a failed check leaves the
    // function at once.
    if (faulty)
        QVERIFY(faulty->setFault(false));
    QVERIFY(!written);
    QCOMPARE(reason, expected);

    if (faulty)
        QCOMPARE(fileBytes(path), old);
    else if (how == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QVERIFY(!QFileInfo::exists(path));
    // No temporary file is left behind.
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The old file or folder must be the one name left. For the missing folder, the list is of the
    // empty folder made above.
    QCOMPARE(left, how == QLatin1String("missing") ? QStringList() : QStringList{SettingsFile::defaultPath()});
}

// Makes a main() without a GUI, so no display is needed. The slots defined further down are run as
// well, since the class declaration already lists them.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"

void TestSettingsFile::longLineReadsTheSameAfterEverySave_data()
{
    // Rows hold a line above the cap and the text that must be read from it on each of several
    // runs.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    // An 8-bit line takes twice its bytes as UTF-8: it is cut so that what
    // is written fits under the cap.
    QTest::newRow("8-bit") << QByteArray(LineLimit + 5000, '\xe9') << QString(LineLimit / 2, QChar(0xe9));
    // A UTF-8 line cut inside a character loses that character, and stays UTF-8.
    QByteArray split = "a";
    // With the "a" in front, 1 + 2 * 131071 = 262143 bytes fit. The cap falls on the first byte of
    // the next character, which is left out, so 131071 are expected. If half a character stayed,
    // the line would no longer be UTF-8 and would be read as 8-bit text.
    for (int i = 0; i < LineLimit; ++i)
        split += "\xc3\xa9";
    QTest::newRow("UTF-8 cut inside a character")
        << split << QLatin1Char('a') + QString(LineLimit / 2 - 1, QChar(0xe9));
    QByteArray euros;
    // 262144 / 3 gives 87381 whole characters in 262143 bytes, with one byte of the next to drop.
    for (int i = 0; i < LineLimit; ++i)
        euros += "\xe2\x82\xac";
    QTest::newRow("UTF-8 of three bytes") << euros << QString(LineLimit / 3, QChar(0x20ac));
}

// Reads and saves three times. A text that was cut by the bytes read but grew when written would
// get shorter on each run.
void TestSettingsFile::longLineReadsTheSameAfterEverySave()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    QVERIFY(writeFileBytes(path, exampleWith(1, line)));

    Records expected = TestRecords::example();
    expected.LongestWord = text;
    QByteArray saved;
    for (int run = 0; run < 3; ++run) {
        // Fresh records on each run, so the text comes from the file and not from the run before.
        Records records;
        SettingsFile::read(records, path);
        QCOMPARE(records, expected);
        QVERIFY(SettingsFile::write(records, path));
        // The first save may change the bytes, as it cuts the line and turns 8-bit text into
        // UTF-8. From the second on they must stay the same.
        if (run > 0)
            QCOMPARE(fileBytes(path), saved);
        saved = fileBytes(path);
    }
}

void TestSettingsFile::onlyOwnLinksFollowed_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("foreign"); // the link belongs to another user
    QTest::addColumn<QString>("link"); // the link, from the folder
    // Each layout is tried with both owners, so a refusal is shown to come from the owner and not
    // from the layout.
    for (const bool foreign : {true, false}) {
        const char *whose = foreign ? "another user's" : "the player's own";
        QTest::addRow("%s link to a file in the folder", whose) << "file" << foreign << "spellart.ini";
        QTest::addRow("%s link to a file elsewhere", whose) << "elsewhere" << foreign << "spellart.ini";
        QTest::addRow("%s link to nothing yet", whose) << "dangling" << foreign << "spellart.ini";
        QTest::addRow("%s link to a folder on the way", whose) << "folder" << foreign << "shared";
    }
}

// A link that another user planted is never followed: nothing read through
// it, nothing written through it, and the save says why.
void TestSettingsFile::onlyOwnLinksFollowed()
{
    QFETCH(QString, layout);
    QFETCH(bool, foreign);
    QFETCH(QString, link);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    QString path = dir.filePath(SettingsFile::defaultPath());
    QString target = dir.filePath(QStringLiteral("target"));
    QString linkTo = QStringLiteral("target");
    if (layout == QLatin1String("elsewhere")) {
        target = elsewhere.filePath(QStringLiteral("passwd"));
        linkTo = target;
    } else if (layout == QLatin1String("folder")) {
        path = dir.filePath(QStringLiteral("shared/spellart.ini"));
        target = elsewhere.filePath(SettingsFile::defaultPath());
        linkTo = elsewhere.path();
    }
    const QByteArray old = fixture(QStringLiteral("example.ini"));
    if (layout != QLatin1String("dangling"))
        QVERIFY(writeFileBytes(target, old));
    const QByteArray linkPath = QFile::encodeName(dir.filePath(link));
    QCOMPARE(::symlink(QFile::encodeName(linkTo).constData(), linkPath.constData()), 0);
    if (foreign && ::lchown(linkPath.constData(), 65534, 65534) != 0)
        QSKIP("only root can give a link to another user");
    const QStringList before = entries(dir.path());

    Records records = held();
    SettingsFile::read(records, path);
    Records missing = held();
    missing.GameMinutes = 3;
    missing.CloseLinks = true;
    missing.MultiLetters = false;
    QCOMPARE(records, foreign ? missing : layout == QLatin1String("dangling") ? missing : TestRecords::example());

    QString why;
    const bool written = SettingsFile::write(TestRecords::example(), path, &why);
    QCOMPARE(nodeType(QFile::decodeName(linkPath)), mode_t(S_IFLNK));
    if (foreign) {
        QVERIFY(!written);
        QCOMPARE(why, QStringLiteral("The symbolic link ") + QFile::decodeName(linkPath)
                          + QStringLiteral(" belongs to another user and is not followed"));
        QCOMPARE(entries(dir.path()), before);
        if (layout == QLatin1String("dangling"))
            QVERIFY(!QFile::exists(target));
        else
            QCOMPARE(fileBytes(target), old);
    } else {
        QVERIFY2(written, qPrintable(why));
        QCOMPARE(fileBytes(target), SettingsFormat::serialize(TestRecords::example()));
    }
}

void TestSettingsFile::saveMergesWhatAnotherCopyAdded_data()
{
    QTest::addColumn<QStringList>("seen"); // what this copy read at start
    QTest::addColumn<QStringList>("ours"); // its table at the save
    QTest::addColumn<QStringList>("file"); // what another copy wrote meanwhile
    QTest::addColumn<QStringList>("merged");
    // One number for each place in our table before the save: the place that entry has afterwards,
    // or -1 if it is no longer in the table.
    QTest::addColumn<QList<int>>("moves");

    // Nine unused rows, which with one played entry make a full table of ten.
    const QStringList zeros(9, QStringLiteral("| 0|"));
    // Bob's 70 goes above Ann's 50, so Ann moves from 0 to 1, the unused rows at 1 to 8 move down
    // by one, and the last drops off.
    QTest::newRow("both start with no file")
        << QStringList{} << QStringList{"Ann| 50|01-02-2030"} + zeros << QStringList{"Bob| 70|01-02-2030"} + zeros
        << QStringList{"Bob| 70|01-02-2030", "Ann| 50|01-02-2030"} + QStringList(8, "| 0|")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    // An entry of the other copy's enters below ours of the same score, as a
    // new entry enters below an equal one at the end of a round.
    QTest::newRow("equal scores: ours first")
        << QStringList{"Old| 90|01-01-2030"} + zeros
        << QStringList{"Old| 90|01-01-2030", "Ann| 40|01-02-2030"} + QStringList(8, "| 0|")
        << QStringList{"Old| 90|01-01-2030", "Bob| 40|01-02-2030", "Cy| 40|01-02-2030"} + QStringList(7, "| 0|")
        << QStringList{"Old| 90|01-01-2030", "Ann| 40|01-02-2030", "Bob| 40|01-02-2030", "Cy| 40|01-02-2030"}
               + QStringList(6, "| 0|")
        << QList<int>{0, 1, 4, 5, 6, 7, 8, 9, -1, -1};
    // Two equal entries are two players' rounds: both stay.
    QTest::newRow("equal entries stay two")
        << QStringList{} << QStringList{"Ann| 40|01-02-2030"} + zeros << QStringList{"Ann| 40|01-02-2030"} + zeros
        << QStringList{"Ann| 40|01-02-2030", "Ann| 40|01-02-2030"} + QStringList(8, "| 0|")
        << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    // Ten are kept: the other copy's higher scores push ours down and off.
    QStringList full;
    // P0 to P9 with scores from 100 down to 91, already in order.
    for (int i = 0; i < 10; ++i)
        full << QStringLiteral("P%1| %2|01-01-2030").arg(i).arg(100 - i);
    // Top pushes all of ours down by one. Mid has 95 like P5 and goes below it, so P5 moves from 5
    // to 6 and P6 from 6 to 8. P8 and P9 drop off and get -1.
    QTest::newRow("ten kept") << full << full
        << QStringList{"Top| 200|01-03-2030"} + full.mid(0, 8) + QStringList{"Mid| 95|01-03-2030"}
        << QStringList{"Top| 200|01-03-2030"} + full.mid(0, 6) + QStringList{"Mid| 95|01-03-2030"} + full.mid(6, 2)
        << QList<int>{1, 2, 3, 4, 5, 6, 8, 9, -1, -1};
    // Entries the other copy lost (pushed off, or struck by a hand edit) are
    // still ours to keep; only what it added comes in.
    QTest::newRow("a changed entry is one more")
        << QStringList{"Ann| 40|01-02-2030"} + zeros << QStringList{"Ann| 40|01-02-2030"} + zeros
        << QStringList{"Ann| 40|01-02-2031"} + zeros.mid(1)
        << QStringList{"Ann| 40|01-02-2030", "Ann| 40|01-02-2031"} + QStringList(8, "| 0|")
        << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, -1};
    // Our rows have no score text here, not even " 0". None of them is kept, so all ten moves are
    // -1.
    QTest::newRow("a never-played table takes the file's")
        << QStringList{} << QStringList{} << QStringList{"Bob| 70|01-02-2030"} + zeros
        << QStringList{"Bob| 70|01-02-2030"} + zeros << QList<int>(10, -1);
}

void TestSettingsFile::saveMergesWhatAnotherCopyAdded()
{
    QFETCH(QStringList, seen);
    QFETCH(QStringList, ours);
    QFETCH(QStringList, file);
    QFETCH(QStringList, merged);
    QFETCH(QList<int>, moves);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());

    // Stands for what this copy read at the start. The merge needs it to tell what the other copy
    // added from what both already knew.
    Records seenRecords;
    seenRecords.HighScores = table(seen);
    // The other copy's file also has another option and a longer record word, so the test shows
    // which side each field is taken from.
    Records other = seenRecords;
    other.HighScores = table(file);
    other.GameMinutes = 5;
    other.LongestWord = QStringLiteral("LONGER");
    other.RecordHolder = QStringLiteral("Bob");
    QVERIFY(SettingsFile::write(other, path));

    Records records;
    records.HighScores = table(ours);
    records.GameMinutes = 3;
    records.CloseLinks = true;
    records.LongestWord = QStringLiteral("SHORT");
    records.RecordHolder = QStringLiteral("Ann");
    RecordsMerge::Moves moved;
    // The save changes its arguments: both the records and what was seen take on the merged state,
    // and moved gets the new places.
    QVERIFY(SettingsFile::save(records, seenRecords, path, nullptr, &moved));

    Records expected;
    expected.HighScores = table(merged);
    expected.GameMinutes = 3; // the options stay this copy's
    expected.CloseLinks = true;
    // LONGER has six letters and SHORT five, so the word comes from the file, and its holder with
    // it.
    expected.LongestWord = QStringLiteral("LONGER");
    expected.RecordHolder = QStringLiteral("Bob");
    QCOMPARE(records, expected);
    QCOMPARE(QList<int>(moved.begin(), moved.end()), moves);
    // Unless what was seen is brought up to date, the next save would take Bob's entry for a new
    // one and add it again.
    QCOMPARE(seenRecords, expected);
    Records reread;
    SettingsFile::read(reread, path);
    // The file holds the merged state too, not just the records in memory.
    QCOMPARE(reread, expected);
}

// What one save took in is not taken in again by the next, nor by a retry
// after a failed one; a record of equal length stays this copy's.
void TestSettingsFile::saveTakesInAMergeOnce()
{
    Records other;
    other.HighScores = table(QStringList{"Bob| 70|01-02-2030"} + QStringList(9, "| 0|"));
    other.LongestWord = QStringLiteral("ABCDE");
    other.RecordHolder = QStringLiteral("Bob");

    Records seen;
    Records records;
    records.HighScores = table(QStringList{"Ann| 50|01-02-2030"} + QStringList(9, "| 0|"));
    records.LongestWord = QStringLiteral("VWXYZ");
    records.RecordHolder = QStringLiteral("Ann");
    // A full disk makes the first save fail after the merge.
    FaultyFolder full(Fault::Full, SettingsFormat::serialize(other));
    if (!full.isReady())
        QSKIP("no folder could be made full here");
    const QString path = full.filePath();
    QVERIFY(!SettingsFile::save(records, seen, path));
    QVERIFY(full.setFault(false));
    QVERIFY(SettingsFile::save(records, seen, path));
    QVERIFY(SettingsFile::save(records, seen, path));

    Records expected = records;
    expected.HighScores = table(QStringList{"Bob| 70|01-02-2030", "Ann| 50|01-02-2030"} + QStringList(8, "| 0|"));
    expected.LongestWord = QStringLiteral("VWXYZ");
    expected.RecordHolder = QStringLiteral("Ann");
    QCOMPARE(records, expected);
    QCOMPARE(fileBytes(path), SettingsFormat::serialize(expected));
}

// A file in place that cannot be read to its end would be merged cut: the
// save fails on the read, before it writes anything, and says why.
void TestSettingsFile::saveStopsAtAFileItCannotReadWhole()
{
    // A regular file whose first byte cannot be read: the memory at address 0.
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(path).isFile())
        QSKIP("no /proc here to read a failing file from");
    Records records = TestRecords::example();
    Records seen;
    QString reason;
    QVERIFY(!SettingsFile::save(records, seen, path, &reason));
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EIO)));
    QCOMPARE(records, TestRecords::example());
}

// Two copies of the game saving in a tight loop at the same moment, each
// with a new entry before every save: what either copy added is there at the
// end, once, whoever saved last.
void TestSettingsFile::twoProcessesSavingAtOnceLoseNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFile::defaultPath());
    constexpr int Saves = 30;
    pid_t children[2] = {};
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        QVERIFY(children[copy] >= 0);
        if (children[copy] != 0)
            continue;
        Records records;
        Records seen;
        SettingsFile::read(records, path);
        seen = records;
        for (int i = 0; i < Saves; ++i) {
            // Copy 0 scores the even numbers from 100, copy 1 the odd ones.
            const int score = 100 + 2 * i + copy;
            auto &table = records.HighScores;
            int at = 0;
            while (at < 10 && !table[at][0].isEmpty() && table[at][1].trimmed().toInt() >= score)
                ++at;
            for (int r = 9; r > at; --r)
                table[r] = table[r - 1];
            if (at < 10)
                table[at] = {QStringLiteral("copy %1").arg(copy), QStringLiteral(" %1").arg(score),
                             QStringLiteral("01-01-2030")};
            // The other copy may save at every try of a save that did not get
            // the lock (a busy machine deschedules the lock's holder): the
            // save then says so and keeps its records for the next save, as
            // the game does. No other failure is taken.
            QString reason;
            int tries = 0;
            while (!SettingsFile::save(records, seen, path, &reason)) {
                if (reason != SettingsFile::tr("Other copies of the game kept changing the file") || ++tries == 20) {
                    qWarning("copy %d, save %d failed: %s", copy, i, qPrintable(reason));
                    ::_exit(1);
                }
            }
        }
        ::_exit(0);
    }
    for (const pid_t child : children) {
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Records after;
    SettingsFile::read(after, path);
    for (int r = 0; r < 10; ++r) {
        const int score = 100 + 2 * Saves - 1 - r;
        QCOMPARE(after.HighScores[r][1], QStringLiteral(" %1").arg(score));
        QCOMPARE(after.HighScores[r][0], QStringLiteral("copy %1").arg(score % 2));
    }
}
