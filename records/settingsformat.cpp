// The settings file's 35 lines of 8-bit text, one value a line, read
// forgivingly.
//
// Reading rules worth knowing:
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
// Numbers are read and written with std::from_chars and std::to_chars, which
// know no locale: the file's bytes never depend on the language.
#include "records/settingsformat.h"

#include "platform/lineend.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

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

// The value that each line of the file holds, in file order.
QString *textValue(Records &records, int line)
{
    switch (line) {
    case 0: return &records.LongestWord;
    case 1: return &records.RecordHolder;
    default: break;
    }
    if (line < 5 || line >= SettingsFormat::LineCount)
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
    return cappedForUtf8(text, SettingsFormat::LineLimit);
}

void parseLines(Records &records, LineReader &reader)
{
    QByteArray line;
    for (int n = 0; n < SettingsFormat::LineCount; ++n) {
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

} // namespace

QString SettingsFormat::singleLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QByteArray SettingsFormat::serialize(const Records &records)
{
    QStringEncoder encode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes;
    auto text = [&](const QString &value) {
        bytes += encode(singleLine(value));
        bytes += Crlf.latin1();
    };
    auto truth = [&](bool value) {
        bytes += value ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
        bytes += Crlf.latin1();
    };
    text(records.LongestWord);
    text(records.RecordHolder);
    bytes += ' ' + numberText(records.GameMinutes) + ' ' + Crlf.latin1();
    truth(records.CloseLinks);
    truth(records.MultiLetters);
    for (const auto &rank : records.HighScores) {
        for (const QString &field : rank)
            text(field);
    }
    return bytes;
}

void SettingsFormat::parse(Records &records, const QByteArray &bytes)
{
    qsizetype at = 0;
    parse(records, [&bytes, &at](char *to, qint64 size) -> qint64 {
        const qsizetype n = qMin(qsizetype(size), bytes.size() - at);
        std::memcpy(to, bytes.constData() + at, size_t(n));
        at += n;
        return n;
    });
}

void SettingsFormat::parse(Records &records, const LineReader::Source &source)
{
    LineReader reader(source, LineLimit, ReadLimit);
    parseLines(records, reader);
}
