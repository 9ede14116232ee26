// The desktop timer: precise, and restarted by every enabling.
#include "platform/qttimer.h"

#include <utility>

QtTimer::QtTimer(std::function<void()> onTimer)
{
    // Precise: ticks 500 ms apart keep the round clock's timetable, and a
    // coarse timer with a short interval spins in this Qt version.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [onTimer = std::move(onTimer)] {
        ++s_firing;
        // A modal dialog opened by the handler returns before this does.
        struct Done
        {
            ~Done() { --s_firing; }
        } done;
        onTimer();
    });
}

void QtTimer::setEnabled(bool enabled)
{
    if (enabled)
        m_timer.start(); // restarts the interval when already running
    else
        m_timer.stop();
}
