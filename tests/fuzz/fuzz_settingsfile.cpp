// Fuzz target for the settings file reader: any bytes must read without harm,
// and what is read must write as a well-formed file that reads back the same.
#include "records/settingsformat.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "settings file round trip: %s\n", what);
    std::abort();
}

// Exactly 35 lines, each ended by CR LF, with no other CR or LF anywhere.
bool isWellFormed(const QByteArray &bytes)
{
    if (bytes.count('\n') != 35 || bytes.count('\r') != 35)
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
    }
    return bytes.endsWith("\r\n");
}

// Values that differ from a fresh Records in every field, so that a line that
// fails to read shows whether it really kept what was held.
Records held()
{
    Records r;
    r.LongestWord = QStringLiteral("HELD");
    r.RecordHolder = QStringLiteral("Holder");
    r.GameMinutes = 5;
    r.CloseLinks = true;
    r.MultiLetters = true;
    for (auto &rank : r.HighScores)
        rank = {QStringLiteral("name"), QStringLiteral(" 1"), QStringLiteral("01-01-2000")};
    return r;
}

void check(Records start, const QByteArray &input)
{
    SettingsFormat::parse(start, input);
    const QByteArray written = SettingsFormat::serialize(start);
    if (!isWellFormed(written))
        fail("written file is not 35 CR LF lines");
    Records again;
    SettingsFormat::parse(again, written);
    if (SettingsFormat::serialize(again) != written)
        fail("written file does not read back to the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    check(Records(), input);
    check(held(), input);
    return 0;
}
