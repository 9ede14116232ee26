// Speaks short texts to a screen reader. Each utterance carries its own text,
// so that a screen reader that reads it late never finds a later one in its
// place: an announcement event where Qt has them (6.8 on), else a widget of
// no size whose accessible role is Notification, made and shown for that
// text alone and kept until it has been read. When the texts are said is the
// SpeechQueue's to decide.
#pragma once

#include "core/speaker.h"
#include "core/speechqueue.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    // `clock` gives milliseconds; by default the time since the announcer was made.
    explicit Announcer(QWidget *parent, std::function<qint64()> clock = {});
    ~Announcer() override;

    void announce(const QString &text, Speaker::Kind kind = Speaker::Kind::Event);
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    qint64 now() const { return m_clock(); }
    // A screen reader has just read the focused control: after a return to
    // the window, it has read the window, and what waits may be said.
    void focusRead();

    // Shows what is due; runs by itself in short steps while texts wait, and
    // at once for one whose clock was moved on.
    void showDue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void present(const QString &text, bool urgent);

    SpeechQueue m_queue;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    QTimer m_wake;
    // The window's first showing: a screen reader first reads the window and
    // its focus, and a notification shown meanwhile would be lost.
    qint64 m_readyAt = -1;
    bool m_awaitingRead = false;
    QList<QPointer<class AnnouncementNote>> m_notes; // the oldest first
};
