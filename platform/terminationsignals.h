// Turns the termination signals (SIGTERM, SIGHUP, SIGINT) into one Qt signal
// on the event thread, so that they take the program's ordinary way out.
// Until startDelivering() a signal ends the program at once, as if it had no
// handler: during start-up nothing is loaded yet that a save could keep, and
// the event loop that would carry the signal does not run yet.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // From now on a signal arrives as received() on the event thread.
    void startDelivering();

signals:
    // Emitted once, for the first signal that arrives.
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_fired = false;
};
