// Turns the termination signals (SIGTERM, SIGHUP, SIGINT) into one Qt signal
// on the event thread, so that they take the program's ordinary way out.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // Emitted once, for the first signal that arrives.
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_fired = false;
};
