// The settings and records file: 35 lines of 8-bit text, one value a line,
// read forgivingly and replaced atomically.
//
// Reading rules worth knowing:
// - Lines end with LF; a CR before the LF is dropped, so CR LF and LF-only
//   files read the same. The last line needs no line end.
// - Texts are taken exactly as they stand. Bytes that are not valid in the
//   system's character set come in as replacement characters.
// - The number and the two truth words may have blanks (any ASCII white
//   space) around them. "True" and "False" must match exactly, case included;
//   anything else, an empty line included, is a failed read and the value
//   keeps what it held. The number must be the whole line: "5", " 5 ", "2.5",
//   "+5", "5e0" read; "5 minutes", "inf" and "nan" do not.
// - A line may be huge: only its first LineLimit bytes are kept (the rest is
//   skipped, never held in memory), and nothing after line 35 is read, so a
//   file of any size costs under 20 MB of memory at worst. A text keeps that
//   prefix; a number or truth word on an over-long line counts as a failed
//   read. Nothing the program writes comes near the limit: an input box takes
//   32767 characters at most.
// - A lone CR inside a line is part of the text; it is written back as a
//   blank, as CR and LF in every text are, so that no value can split a line.
#include "records/settingsfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int LineCount = 35;
constexpr qint64 LineLimit = 256 * 1024;
const QByteArray Crlf = QByteArrayLiteral("\r\n");

enum class LineRead { Ok, TooLong, End };

// One line without its line end; at most LineLimit bytes of it are kept.
LineRead readLine(QIODevice &device, QByteArray &line)
{
    line.clear();
    bool any = false;
    bool tooLong = false;
    char chunk[16 * 1024];
    for (;;) {
        const qint64 n = device.readLine(chunk, sizeof chunk);
        if (n <= 0)
            break;
        any = true;
        const bool ended = chunk[n - 1] == '\n';
        const qint64 length = ended ? n - 1 : n;
        if (!tooLong) {
            const qint64 room = LineLimit - line.size();
            if (length > room) {
                line.append(chunk, room);
                tooLong = true;
            } else {
                line.append(chunk, length);
            }
        }
        if (ended)
            break;
    }
    if (!any)
        return LineRead::End;
    if (tooLong)
        return LineRead::TooLong;
    if (line.endsWith('\r'))
        line.chop(1);
    return LineRead::Ok;
}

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

void parseDevice(Records &records, QIODevice &device)
{
    // Stateless, so that a sequence cut at a line's end does not spill into the
    // next line.
    QStringDecoder decode(QStringConverter::System, QStringConverter::Flag::Stateless);
    QByteArray line;
    for (int n = 0; n < LineCount; ++n) {
        const LineRead result = readLine(device, line);
        if (result == LineRead::End)
            return;
        if (QString *text = textValue(records, n)) {
            *text = decode(line);
            continue;
        }
        if (result == LineRead::TooLong)
            continue;
        if (n == 2)
            readNumber(line, records.GameMinutes);
        else if (n == 3)
            readTruth(line, records.CloseLinks);
        else if (n == 4)
            readTruth(line, records.MultiLetters);
    }
}

} // namespace

void SettingsFile::read(Records &records, const QString &path)
{
    if (!QFileInfo::exists(path)) {
        records.GameMinutes = 3;
        records.MultiLetters = false;
        records.CloseLinks = true;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    parseDevice(records, file);
}

bool SettingsFile::write(const Records &records, const QString &path, QString *reason)
{
    const QByteArray bytes = serialize(records);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // commit() alone can report success after a short write or a failed flush
    // and leave a cut file behind; every step is checked before it may replace
    // the old file.
    const bool written = file.write(bytes) == bytes.size() && file.flush()
        && file.error() == QFileDevice::NoError;
    if (!written) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

QByteArray SettingsFile::serialize(const Records &records)
{
    QStringEncoder encode(QStringConverter::System, QStringConverter::Flag::Stateless);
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
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    parseDevice(records, buffer);
}
