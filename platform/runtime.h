// The runtime: every outside effect the game logic needs, behind one interface.
// The program's other windows are added to it by the game (core/gameruntime.h).
// The program uses the Qt implementation (app/qtruntime.h); tests use a
// scripted one with a virtual clock, so that whole rounds run in milliseconds.
#pragma once

#include <QString>

#include <functional>
#include <memory>

// A desktop timer: raises its event every interval while enabled. Enabling it
// (also when it is already enabled) starts the interval afresh from that moment.
class Timer
{
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

class Runtime
{
public:
    enum class Buttons { Ok, YesNo, RetryLeave };
    enum class Answer { Ok, Yes, No, Retry, Leave };

    virtual ~Runtime() = default;

    virtual void beep() = 0;

    // Modal: both return once the player has answered, while timers keep firing.
    virtual Answer messageBox(const QString &prompt, Buttons buttons, const QString &title) = 0;
    // Returns the text typed, or an empty text on Cancel.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    // A failure the player must know of, with a warning icon: Ok, or
    // RetryLeave, which offers to try again or to leave the program.
    virtual Answer warningBox(const QString &prompt, Buttons buttons, const QString &title) = 0;
    // What cannot be asked any more, such as a failed save on the way out.
    virtual void printError(const QString &text) = 0;

    // Seconds since midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
    // Today as "MM-DD-YYYY".
    virtual QString today() = 0;
    virtual void randomize(double seed) = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;

    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTimer) = 0;

    // The program is asked to end from outside (a signal, the session's end).
    // Every open dialog and window returns as the player would leave it: an
    // input box with the text it holds, a question with No, a message with
    // OK, Retry/Leave with Leave (LeavingRules); any opened from then on
    // returns at once. Timers keep firing: the game ignores their ticks once
    // it has asked to leave. `exit` runs once, as soon as the handlers that
    // waited in those dialogs have returned; at once if none is open. Later
    // requests are ignored.
    virtual void leave(std::function<void()> exit) = 0;

    // Ends the program at once: nothing after this call runs.
    [[noreturn]] virtual void endProgram() = 0;
};
