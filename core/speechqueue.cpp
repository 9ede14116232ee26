// The announcer's timetable, kept apart from any widget so it can be tested
// against a clock of our own.
#include "core/speechqueue.h"

#include <QStringList>

#include <algorithm>

void SpeechQueue::say(const QString &text, SpeechKind kind)
{
    if (text.isEmpty())
        return;
    // The word so far is news only in its newest form.
    if (kind == SpeechKind::Echo)
        m_waiting.removeIf([](const Part &p) { return p.kind == SpeechKind::Echo; });
    m_waiting.append({text, kind});
}

void SpeechQueue::keyPressed(qint64 now)
{
    if (now < m_speechEnds) {
        // Cut short: a notice goes with the next utterance, once. The answers
        // to the player's own keys are not repeated: the player went on.
        QList<Part> again;
        for (const Part &p : std::as_const(m_spoken))
            if (p.kind == SpeechKind::Notice)
                again.append({p.text, SpeechKind::Event});
        m_waiting = again + m_waiting;
    }
    m_spoken.clear();
    m_speechEnds = now;
    m_keySince = true;
}

qint64 SpeechQueue::speakingTime(const QString &text) const
{
    const qsizetype words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return m_timing.base + m_timing.perWord * words;
}

bool SpeechQueue::hasUrgent() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(),
                       [](const Part &p) { return p.kind == SpeechKind::Urgent; });
}

qint64 SpeechQueue::dueAt() const
{
    if (m_waiting.isEmpty())
        return -1;
    // A dialog is about to open: now, whatever is still being said.
    if (hasUrgent())
        return std::numeric_limits<qint64>::min() / 2;
    qint64 due = m_shownAt + m_timing.minimumGap;
    // Without a key press in between, the last text is still being spoken.
    if (!m_keySince)
        due = std::max(due, m_speechEnds);
    return due;
}

QString SpeechQueue::take(qint64 now)
{
    const qint64 due = dueAt();
    if (due == -1 || now < due)
        return QString();
    QStringList texts;
    for (const Part &p : std::as_const(m_waiting)) {
        QString t = p.text;
        while (t.endsWith(QLatin1Char('.')))
            t.chop(1);
        if (!texts.contains(t))
            texts << t;
    }
    const QString text = texts.join(QStringLiteral(". "));
    m_spoken = m_waiting;
    m_waiting.clear();
    m_shownAt = now;
    m_speechEnds = now + speakingTime(text);
    m_keySince = false;
    return text;
}
