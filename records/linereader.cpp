// Block-wise, bounded line reading for the settings file.
#include "records/linereader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Splits the bytes from a source callback into lines, holding one block at a time. next takes
// pieces up to a line feed and calls refill when the block is used up, so a line may span blocks.
constexpr qsizetype BlockSize = 64 * 1024;

} // namespace

LineReader::LineReader(Source source, qsizetype lineLimit, qint64 readLimit)
    : m_source(std::move(source))
    , m_lineLimit(lineLimit)
    , m_left(readLimit)
    , m_block(BlockSize, Qt::Uninitialized)
{
}

bool LineReader::refill()
{
    if (m_ended)
        return false;
    const qint64 n = m_left > 0 ? m_source(m_block.data(), std::min<qint64>(BlockSize, m_left)) : 0;
    // A failed read ends the input just as its real end does, and the source is not asked again.
    if (n <= 0) {
        m_ended = true;
        return false;
    }
    m_left -= n;
    m_pos = 0;
    m_end = qsizetype(n);
    return true;
}

LineReader::Result LineReader::next(QByteArray &line)
{
    line.clear();
    bool any = false;
    bool tooLong = false;
    bool ended = false;
    while (!ended && (m_pos < m_end || refill())) {
        any = true;
        const char *start = m_block.constData() + m_pos;
        const auto *lf = static_cast<const char *>(std::memchr(start, '\n', size_t(m_end - m_pos)));
        const qsizetype length = lf ? lf - start : m_end - m_pos;
        ended = lf != nullptr;
        m_pos += ended ? length + 1 : length;
        // The rest of an overlong line is still consumed, so the following call starts on a fresh
        // line.
        if (tooLong)
            continue;
        const qsizetype room = m_lineLimit - line.size();
        tooLong = length > room;
        line.append(start, std::min(length, room));
    }
    if (!any)
        return Result::End;
    // Whether a line that the read limit cut off was complete is unknown.
    if (tooLong || (!ended && m_left == 0))
        return Result::TooLong;
    // The carriage return counts towards the limit: with a limit of 4, "abcd" plus CR is TooLong.
    if (line.endsWith('\r'))
        line.chop(1);
    return Result::Ok;
}
