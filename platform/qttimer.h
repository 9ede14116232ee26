// A desktop timer on a QTimer.
#pragma once

#include "platform/runtime.h"

#include <QTimer>

#include <functional>

class QtTimer : public Timer
{
public:
    explicit QtTimer(std::function<void()> onTimer);

    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_timer.isActive(); }
    // Whether the event of a desktop timer is being handled: what opens now
    // opened by itself, not at the player's word.
    static bool firing() { return s_firing > 0; }

private:
    QTimer m_timer;
    static inline int s_firing = 0;
};
