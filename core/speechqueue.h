// When each text is shown to the screen reader: texts that come together are
// merged into one utterance, a text that comes while the last one is still
// being spoken waits for it, and a notice that a key cut short is said again
// with the next one. A screen reader speaks only one of two notifications
// that come close together, so nothing is shown sooner than that.
#pragma once

#include "core/speechkind.h"

#include <QList>
#include <QString>

#include <limits>

class SpeechQueue
{
public:
    struct Timing
    {
        qint64 minimumGap = 600; // ms between two showings
        qint64 perWord = 330;    // ms a voice takes for a word at the usual rate
        qint64 base = 300;
    };

    void say(const QString &text, SpeechKind kind);
    // A key press stops the speech that is going on.
    void keyPressed(qint64 now);
    // The text to show at `now`, taken from the queue; empty when nothing is due.
    QString take(qint64 now);
    // When take() has something to give; -1 when nothing waits.
    qint64 dueAt() const;
    bool isEmpty() const { return m_waiting.isEmpty(); }
    // Whether a text waits that must be heard at once.
    bool hasUrgent() const;

    qint64 speakingTime(const QString &text) const;

private:
    struct Part
    {
        QString text;
        SpeechKind kind;
    };

    Timing m_timing;
    QList<Part> m_waiting;
    QList<Part> m_spoken; // the last utterance, while it may still be heard
    qint64 m_shownAt = std::numeric_limits<qint64>::min() / 2;
    qint64 m_speechEnds = std::numeric_limits<qint64>::min() / 2;
    bool m_keySince = false;
};
