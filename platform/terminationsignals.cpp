// A self-pipe carries the signal out of its handler onto the event thread.
#include "platform/terminationsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler and the notifier share a socket pair at file scope, since a signal handler is given
// no object to work on. Until startDelivering() the handler restores the default action and raises
// the signal again; afterwards it writes one byte, which the notifier reads on the event thread to
// emit received() once.
int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t delivering = 0;

void onSignal(int sig)
{
    if (!delivering) {
        // Dies by the signal as soon as this handler returns; both calls are
        // safe in a signal handler.
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        ::sigaction(sig, &action, nullptr);
        ::raise(sig);
        return;
    }
    const char byte = 1;
    // The write end is non-blocking, so a full buffer drops the byte instead of hanging the
    // handler; the bytes already waiting still wake the notifier.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
}
} // namespace
#endif

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    // The pair outlives the object, and a later instance reuses it. If it cannot be made, no
    // handler is installed.
    if (pipeEnds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        [[maybe_unused]] const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (m_fired)
            return;
        m_fired = true;
        emit received();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
#endif
}

void TerminationSignals::startDelivering()
{
#ifdef Q_OS_UNIX
    delivering = 1;
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
#endif
}
