// The settings and records file: 35 lines of 8-bit text, one value a line,
// read forgivingly and replaced atomically.
//
// Reading rules worth knowing:
// - Only a regular file, or a link to one, is read; a folder, FIFO or device
//   in its place counts as no file.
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
//   20 MB of memory and a few milliseconds at worst. A text keeps that
//   prefix; a number or truth word on an over-long line counts as a failed
//   read. Nothing the program writes comes near the limit: an input box takes
//   32767 characters at most, under 100 KB as UTF-8.
// - A lone CR inside a line is part of the text; it is written back as a
//   blank, as CR and LF in every text are, so that no value can split a line.
//
// Writing goes to a hidden ".<name>.new" beside the file, synced, then renamed
// over it. A save killed part way leaves only that file behind, which the next
// save removes first; the reader never looks at it.
#include "records/settingsfile.h"

#include "records/linereader.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include <fcntl.h>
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

// A line that is valid UTF-8 is UTF-8; any other came from an 8-bit system,
// whose desktops write Windows-1252. Decided line by line, as a hand edit may
// have mixed the two.
QString textOf(const QByteArray &line)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(line);
    if (!utf8.hasError())
        return text;
    text.resize(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = uchar(line[i]);
        text[i] = byte >= 0x80 && byte < 0xa0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

void parseLines(Records &records, LineReader &reader)
{
    QByteArray line;
    for (int n = 0; n < LineCount; ++n) {
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End)
            return;
        if (QString *text = textValue(records, n)) {
            *text = textOf(line);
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

// Follows links from target to the node that a save replaces, so that a link
// stays a link and the new file takes its target's place. Returns 0 when that
// node is a regular file (exists) or not there yet (!exists), NotRegular when
// it is anything else (a folder, a FIFO, a device, which the rename would
// replace), or the errno of what failed.
constexpr int NotRegular = -1;

int followToSaveTarget(QByteArray &target, struct stat &status, bool &exists)
{
    exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(target.constData(), &status) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode)) {
            exists = S_ISREG(status.st_mode);
            return exists ? 0 : NotRegular;
        }
        if (links == 40)
            return ELOOP;
        QByteArray next(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(target.constData(), next.data(), size_t(next.size()));
        if (n < 0)
            return errno;
        if (n == next.size())
            return ENAMETOOLONG;
        next.truncate(n);
        // A relative link is relative to its own folder.
        if (!next.startsWith('/'))
            next.prepend(target.left(target.lastIndexOf('/') + 1));
        target = next;
    }
}

} // namespace

void SettingsFile::read(Records &records, const QString &path)
{
    auto noFile = [&records] {
        records.GameMinutes = 3;
        records.MultiLetters = false;
        records.CloseLinks = true;
    };
    // Only a regular file (or a link to one) is the settings file: a folder, a
    // FIFO or a device reads as no file at all. The open never waits, should
    // a FIFO take the file's place after the test.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return noFile();
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) // there, but unreadable: every value keeps what it held
        return;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return noFile();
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
}

bool SettingsFile::write(const Records &records, const QString &path, QString *reason)
{
    auto failed = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    auto failedWith = [&failed](int error) { return failed(QString::fromLocal8Bit(std::strerror(error))); };

    QByteArray target = QFile::encodeName(path);
    struct stat status {};
    bool replacing = false;
    if (const int error = followToSaveTarget(target, status, replacing))
        return error == NotRegular ? failed(QStringLiteral("Not a regular file")) : failedWith(error);

    // One fixed name for the new file beside the old, hidden, so that a save
    // cut short by a kill leaves at most this one leftover, which the next
    // save clears away; the reader never looks at it.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray temporary = target.left(slash + 1) + '.' + target.mid(slash + 1) + ".new";
    if (::unlink(temporary.constData()) != 0 && errno != ENOENT)
        return failedWith(errno);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return failedWith(errno);
    if (replacing)
        ::fchmod(fd, status.st_mode & 07777); // the file keeps its permissions, as it did

    // Every step is checked: a short write or a failed sync must never let a
    // cut file replace the old one.
    const QByteArray bytes = serialize(records);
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
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return failedWith(error);
    }

    // The rename itself survives a power cut only once the folder is synced.
    const int folder = ::open(slash < 0 ? "." : target.left(slash + 1).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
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
