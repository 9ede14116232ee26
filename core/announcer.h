// Speaks short texts to a screen reader: a widget of no size whose accessible
// role is Notification, shown afresh with each utterance. Screen readers speak
// the showing of a notification; they do not speak a changed name. When the
// texts are shown is the SpeechQueue's to decide.
#pragma once

#include "core/speaker.h"
#include "core/speechqueue.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    // `clock` gives milliseconds; by default the time since the announcer was made.
    explicit Announcer(QWidget *parent, std::function<qint64()> clock = {});

    void announce(const QString &text, Speaker::Kind kind = Speaker::Kind::Event);
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDue();

    SpeechQueue m_queue;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    QTimer m_wake;
    // The window's first showing: a screen reader first reads the window and
    // its focus, and a notification shown meanwhile would be lost.
    qint64 m_readyAt = -1;
};
