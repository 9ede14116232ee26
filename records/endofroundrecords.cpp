// The end-of-round records and their dialogs.
#include "records/endofroundrecords.h"

#include "platform/lineend.h"
#include "platform/runtime.h"
#include "records/settingsformat.h"

namespace {

const QString DefaultName = QStringLiteral("Zoduziradi");

} // namespace

EndOfRoundRecords::EndOfRoundRecords(Records &records, Runtime &runtime)
    : m_records(records)
    , m_runtime(runtime)
{
}

bool EndOfRoundRecords::longestWordTest(const QString &word, qint64 &RecordLength)
{
    // Ties do not count: with RecordLength 7, a 7-letter word is refused and an 8-letter one
    // raises it to 8.
    if (word.size() <= RecordLength || m_records.MultiLetters || !m_records.CloseLinks)
        return false;
    m_records.LongestWord = word;
    // Until its holder is named the record has none: a save that cannot wait
    // for the dialogs (the display gone) keeps no other player's name on it.
    m_records.RecordHolder.clear();
    RecordLength = word.size();
    return true;
}

void EndOfRoundRecords::applyTopTen(qint64 Score, int &EntryRank)
{
    auto &table = m_records.HighScores;
    for (int r = 10; r >= 1; --r) {
        QString &scoreText = table[r - 1][Records::ScoreText];
        if (scoreText.isEmpty())
            scoreText = QStringLiteral(" 0");
        if (Score > scoreValue(scoreText))
            EntryRank = r;
    }
    if (EntryRank == 0)
        return;
    for (int r = 9; r >= EntryRank; --r)
        table[r] = table[r - 1];
    const QString n = QString::number(Score);
    // While the name is asked for, the entry stands with none, as after Cancel.
    table[EntryRank - 1] = {QString(), QStringLiteral(" ") + n, m_runtime.today()};
    const QString name = m_runtime.inputBox(
        tr("Congrats!") + Crlf
            + tr("You've scored in the Top Ten with a score of : %1  Enter your name to join the ranks of the best "
                 "Dirududoziv.")
                  .arg(n),
        tr("Please Enter Your Name"), DefaultName);
    // A line break pasted into a name would shift every later line of the file.
    table[EntryRank - 1] = {SettingsFormat::singleLine(name), QStringLiteral(" ") + n, m_runtime.today()};
}

void EndOfRoundRecords::announceRecord(int EntryRank)
{
    if (EntryRank > 0) {
        m_records.RecordHolder = m_records.HighScores[EntryRank - 1][Records::Name];
        m_runtime.messageBox(tr("Good Job %1, for you also hold the ").arg(m_records.RecordHolder) + Crlf
                                 + tr("longest word record for : %1").arg(m_records.LongestWord),
                             Runtime::Buttons::Ok, tr("Good Going!"));
        return;
    }
    m_records.RecordHolder = SettingsFormat::singleLine(m_runtime.inputBox(
        tr("You've set a new longest word record with : %1").arg(m_records.LongestWord) + Crlf + tr("Enter Your Name"),
        tr("Enter Your Name"), DefaultName));
}

qint64 EndOfRoundRecords::scoreValue(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // Text that is no whole number, or overflows 64 bits, counts as 0, so any positive score beats
    // it.
    return ok ? value : 0;
}

