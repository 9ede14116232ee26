// Reads the settings file's lines from a source in blocks. A line is kept up to
// a cap and the rest of it skipped, and no more is taken from the source than
// its lines can hold, so that no file, however large or endless, holds up the
// start.
#pragma once

#include <QByteArray>

#include <functional>

class LineReader
{
public:
    enum class Result { Ok, TooLong, End };
    // Puts up to size bytes at to and returns how many: 0 at the end or on an error.
    using Source = std::function<qint64(char *to, qint64 size)>;

    LineReader(Source source, qsizetype lineLimit, qint64 readLimit);

    // The next line without its LF or CR LF; at most lineLimit bytes of it are
    // kept. TooLong: the line went on beyond them, or the read limit cut it.
    Result next(QByteArray &line);

private:
    bool refill();

    Source m_source;
    qsizetype m_lineLimit;
    qint64 m_left;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_ended = false;
};
