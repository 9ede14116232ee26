// The settings and records file: 35 lines of 8-bit text, one value a line,
// read forgivingly and replaced atomically.
//
// Reading rules worth knowing:
// - Only a regular file, or a link to one, is read; a folder, FIFO or device
//   in its place counts as no file, and so does a link that belongs to
//   another user (other than root), wherever on the way to the file it is.
// - Lines end with LF; a CR before the LF is dropped, so CR LF and LF-only
//   files read the same. The last line needs no line end.
// - Texts are taken exactly as they stand. A line that is valid UTF-8 is read
//   as UTF-8, any other as Windows-1252; texts are always written as UTF-8.
// - The number and the two truth words may have blanks (any ASCII white
//   space) around them. "True" and "False" must match exactly, case included;
//   anything else, an empty line included, is a failed read and the value
//   keeps what it held. The number must be the whole line: "5", " 5 ", "2.5",
//   "+5", "5e0" read; "5 minutes", "inf" and "nan" do not.
// - A line may be huge: only its first LineLimit bytes are kept (the rest is
//   skipped, never held in memory), and no more than 35 such lines can hold
//   is ever read, so a file of any size, endless ones included, costs under
//   20 MB of memory and a few milliseconds at worst. A text keeps as much
//   of that prefix as makes at most LineLimit bytes once written as UTF-8
//   (without a character cut in two), so that a text read and written back
//   reads the same the next time; a number or truth word on an over-long line
//   counts as a failed read. Nothing the program writes comes near the limit: an input box takes
//   32767 characters at most, under 100 KB as UTF-8.
// - A lone CR inside a line is part of the text; it is written back as a
//   blank, as CR and LF in every text are, so that no value can split a line.
//
// Writing goes to a hidden ".<name>.new" beside the file, synced, then renamed
// over it. A save killed part way leaves only that file behind, which the next
// save removes first; the reader never looks at it. A save that finds the
// file changed since this copy last read or wrote it merges first (see
// RecordsMerge), under a lock on the folder, so two copies in one folder
// keep each other's entries.
#include "records/settingsfile.h"

#include "records/linereader.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int LineCount = 35;
constexpr qsizetype LineLimit = 256 * 1024;
// What 35 lines of LineLimit bytes and their line ends hold; reading never
// goes beyond, whatever the file holds.
constexpr qint64 ReadLimit = LineCount * (LineLimit + 2);
const QByteArray Crlf = QByteArrayLiteral("\r\n");

bool readNumber(const QByteArray &line, float &value)
{
    QByteArray text = line.trimmed();
    if (text.startsWith('+')) { // from_chars takes a minus sign only
        text.remove(0, 1);
        if (text.startsWith('-'))
            return false;
    }
    float parsed = 0;
    const char *end = text.constData() + text.size();
    const auto [ptr, ec] = std::from_chars(text.constData(), end, parsed);
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool readTruth(const QByteArray &line, bool &value)
{
    const QByteArray word = line.trimmed();
    if (word == "True")
        value = true;
    else if (word == "False")
        value = false;
    else
        return false;
    return true;
}

// Whole numbers as integers (" 3 ", " 0 "), anything else in the shortest form
// that reads back as the same float (" 2.5 ").
QByteArray numberText(float value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return QByteArray::number(qint64(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QString singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The value that each line of the file holds, in file order.
QString *textValue(Records &records, int line)
{
    switch (line) {
    case 0: return &records.LongestWord;
    case 1: return &records.RecordHolder;
    default: break;
    }
    if (line < 5 || line >= LineCount)
        return nullptr;
    const int index = line - 5;
    return &records.HighScores[index / 3][index % 3];
}

// 0x80 to 0x9F of Windows-1252; the five bytes it leaves undefined keep their
// Latin-1 meaning, as the rest of the code page does.
constexpr char16_t Windows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
    0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

// The longest start of text that takes at most limit bytes as UTF-8.
QString cappedForUtf8(QString text, qsizetype limit)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + size > limit) {
            text.truncate(i);
            break;
        }
        bytes += size;
        if (pair)
            ++i;
    }
    return text;
}

// A line that is valid UTF-8 is UTF-8; any other came from an 8-bit system,
// whose desktops write Windows-1252. Decided line by line, as a hand edit may
// have mixed the two. A line cut at the cap may end in part of a character,
// which does not make it 8-bit.
QString textOf(const QByteArray &line, bool cut)
{
    auto utf8 = [](QByteArrayView bytes, QString &text) {
        QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = decode(bytes);
        return !decode.hasError();
    };
    QString text;
    if (utf8(line, text))
        return text;
    if (cut) {
        qsizetype keep = line.size();
        while (keep > 0 && line.size() - keep < 3 && (uchar(line[keep - 1]) & 0xc0) == 0x80)
            --keep;
        if (keep > 0 && uchar(line[keep - 1]) >= 0xc0 && utf8(QByteArrayView(line).first(keep - 1), text))
            return text;
    }
    text.resize(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = uchar(line[i]);
        text[i] = byte >= 0x80 && byte < 0xa0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    // Written back as UTF-8 it may take up to three times the bytes.
    return cappedForUtf8(text, LineLimit);
}

void parseLines(Records &records, LineReader &reader)
{
    QByteArray line;
    for (int n = 0; n < LineCount; ++n) {
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End)
            return;
        if (QString *text = textValue(records, n)) {
            *text = textOf(line, result == LineReader::Result::TooLong);
            continue;
        }
        if (result == LineReader::Result::TooLong)
            continue;
        if (n == 2)
            readNumber(line, records.GameMinutes);
        else if (n == 3)
            readTruth(line, records.CloseLinks);
        else if (n == 4)
            readTruth(line, records.MultiLetters);
    }
}

// Where the file lies once the links on the way to it are followed: its
// folder, open, and its name there, which is no link (and may not exist yet).
// A link is followed only when it belongs to this user or to root: any other
// may have been planted in a shared folder to have the game read or replace
// a file it points to.
constexpr int ForeignLink = -2;

struct Place
{
    int folder = -1;
    QByteArray name;
    int error = 0; // an errno, or ForeignLink
    QByteArray link; // with ForeignLink: the link refused

    Place() = default;
    Place(const Place &) = delete;
    Place &operator=(const Place &) = delete;
    ~Place()
    {
        if (folder >= 0)
            ::close(folder);
    }
    bool enter(const char *to)
    {
        const int next = ::openat(folder, to, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            error = errno;
            return false;
        }
        ::close(folder);
        folder = next;
        return true;
    }
};

void locate(Place &place, const QByteArray &path)
{
    place.folder = ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (place.folder < 0) {
        place.error = errno;
        return;
    }
    QByteArray walked = path.startsWith('/') ? QByteArray("/") : QByteArray();
    QList<QByteArray> left = path.split('/');
    left.removeAll(QByteArray());
    left.removeAll(QByteArray("."));
    if (left.isEmpty()) {
        place.name = ".";
        return;
    }
    const uid_t self = ::geteuid();
    for (int links = 0; !left.isEmpty();) {
        const QByteArray part = left.takeFirst();
        struct stat status {};
        if (::fstatat(place.folder, part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && left.isEmpty()) {
                place.name = part;
                return;
            }
            place.error = errno;
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            if (status.st_uid != self && status.st_uid != 0) {
                place.error = ForeignLink;
                place.link = walked + part;
                return;
            }
            if (++links > 40) {
                place.error = ELOOP;
                return;
            }
            QByteArray to(PATH_MAX, Qt::Uninitialized);
            const ssize_t n = ::readlinkat(place.folder, part.constData(), to.data(), size_t(to.size()));
            if (n <= 0 || n == to.size()) {
                place.error = n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG;
                return;
            }
            to.truncate(n);
            // An absolute link starts again at the root; a relative one goes on
            // from the link's own folder.
            if (to.startsWith('/')) {
                if (!place.enter("/"))
                    return;
                walked = "/";
            }
            QList<QByteArray> parts = to.split('/');
            parts.removeAll(QByteArray());
            parts.removeAll(QByteArray("."));
            if (parts.isEmpty())
                parts.append(".");
            left = parts + left;
            continue;
        }
        if (left.isEmpty()) {
            place.name = part;
            return;
        }
        if (!S_ISDIR(status.st_mode)) {
            place.error = ENOTDIR;
            return;
        }
        if (!place.enter(part.constData()))
            return;
        walked += part + '/';
    }
}

QString foreignLinkText(const QByteArray &link)
{
    return QStringLiteral("The symbolic link ") + QFile::decodeName(link)
        + QStringLiteral(" belongs to another user and is not followed");
}

// Reads the file at place into records; false when there is no file to read
// there (nothing, or not a regular file).
bool readAt(Records &records, const Place &place)
{
    struct stat status {};
    if (::fstatat(place.folder, place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(status.st_mode))
        return false;
    // The open never waits, should a FIFO take the file's place after the test.
    const int fd = ::openat(place.folder, place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) // there, but unreadable: every value keeps what it held
        return errno != ELOOP;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    LineReader reader(
        [fd](char *to, qint64 size) -> qint64 {
            for (;;) {
                const ssize_t n = ::read(fd, to, size_t(size));
                if (n >= 0 || errno != EINTR)
                    return qMax<qint64>(n, 0);
            }
        },
        LineLimit, ReadLimit);
    parseLines(records, reader);
    ::close(fd);
    return true;
}

// A write past a file-size limit raises SIGXFSZ, which would end the program
// on the spot; ignored, the write fails with EFBIG like any other.
class NoSizeSignal
{
public:
    NoSizeSignal()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_saved = ::sigaction(SIGXFSZ, &ignore, &m_old) == 0;
    }
    ~NoSizeSignal()
    {
        if (m_saved)
            ::sigaction(SIGXFSZ, &m_old, nullptr);
    }
    NoSizeSignal(const NoSizeSignal &) = delete;
    NoSizeSignal &operator=(const NoSizeSignal &) = delete;

private:
    struct sigaction m_old = {};
    bool m_saved = false;
};

bool writeAt(const Records &records, const Place &place, QString *reason)
{
    auto failed = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    auto failedWith = [&failed](int error) { return failed(QString::fromLocal8Bit(std::strerror(error))); };

    if (place.error == ForeignLink)
        return failed(foreignLinkText(place.link));
    if (place.error)
        return failedWith(place.error);
    struct stat status {};
    bool replacing = false;
    if (::fstatat(place.folder, place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(status.st_mode)) // a rename would replace a folder, FIFO, device or link
            return failed(QStringLiteral("Not a regular file"));
        replacing = true;
    } else if (errno != ENOENT) {
        return failedWith(errno);
    }

    // One fixed name for the new file beside the old, hidden, so that a save
    // cut short by a kill leaves at most this one leftover, which the next
    // save clears away; the reader never looks at it.
    const QByteArray temporary = '.' + place.name + ".new";
    if (::unlinkat(place.folder, temporary.constData(), 0) != 0 && errno != ENOENT)
        return failedWith(errno);
    NoSizeSignal noSizeSignal;
    const int fd = ::openat(place.folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666);
    if (fd < 0)
        return failedWith(errno);
    if (replacing)
        ::fchmod(fd, status.st_mode & 07777); // the file keeps its permissions, as it did

    // Every step is checked: a short write or a failed sync must never let a
    // cut file replace the old one.
    const QByteArray bytes = SettingsFile::serialize(records);
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (!error
        && ::renameat(place.folder, temporary.constData(), place.folder, place.name.constData()) != 0)
        error = errno;
    if (error) {
        ::unlinkat(place.folder, temporary.constData(), 0);
        return failedWith(error);
    }

    // The rename itself survives a power cut only once the folder is synced.
    const int folder = ::openat(place.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Holds the folder's lock while one copy of the game reads, merges and
// replaces the file, so that two copies saving at once take turns. A lock
// that stays taken (by anything else) is waited for two seconds at most.
class FolderLock
{
public:
    explicit FolderLock(const Place &place)
    {
        if (place.error)
            return;
        m_fd = ::openat(place.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        for (int tries = 0; tries < 100; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
                return;
            ::usleep(20000);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and with it the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};

} // namespace

void SettingsFile::read(Records &records, const QString &path)
{
    // Only a regular file (or an own link to one) is the settings file: a
    // folder, a FIFO, a device or another user's link reads as no file.
    Place place;
    locate(place, QFile::encodeName(path));
    if (place.error || !readAt(records, place)) {
        records.GameMinutes = 3;
        records.MultiLetters = false;
        records.CloseLinks = true;
    }
}

bool SettingsFile::write(const Records &records, const QString &path, QString *reason)
{
    Place place;
    locate(place, QFile::encodeName(path));
    return writeAt(records, place, reason);
}

bool SettingsFile::save(Records &records, Records &seen, const QString &path, QString *reason,
                        RecordsMerge::Moves *moves)
{
    if (moves)
        for (int r = 0; r < 10; ++r)
            (*moves)[r] = r;
    Place place;
    locate(place, QFile::encodeName(path));
    FolderLock lock(place);
    Records file;
    if (!place.error)
        readAt(file, place);
    if (RecordsMerge::changed(seen, file)) {
        const RecordsMerge::Moves moved = RecordsMerge::merge(records, seen, file);
        if (moves)
            *moves = moved;
        // Taken in: a retry after a failure must not add the same entries again.
        seen = file;
    }
    if (!writeAt(records, place, reason))
        return false;
    seen = records;
    return true;
}

QByteArray SettingsFile::serialize(const Records &records)
{
    QStringEncoder encode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    auto text = [&](const QString &value) {
        bytes += encode(singleLine(value));
        bytes += Crlf;
    };
    auto truth = [&](bool value) {
        bytes += value ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
        bytes += Crlf;
    };
    text(records.LongestWord);
    text(records.RecordHolder);
    bytes += ' ' + numberText(records.GameMinutes) + ' ' + Crlf;
    truth(records.CloseLinks);
    truth(records.MultiLetters);
    for (const auto &rank : records.HighScores) {
        for (const QString &field : rank)
            text(field);
    }
    return bytes;
}

void SettingsFile::parse(Records &records, const QByteArray &bytes)
{
    qsizetype at = 0;
    LineReader reader(
        [&bytes, &at](char *to, qint64 size) -> qint64 {
            const qsizetype n = qMin(qsizetype(size), bytes.size() - at);
            std::memcpy(to, bytes.constData() + at, size_t(n));
            at += n;
            return n;
        },
        LineLimit, ReadLimit);
    parseLines(records, reader);
}
