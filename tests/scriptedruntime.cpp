// The scripted runtime: virtual clock, scripted dialogs, fixed chance.
#include "scriptedruntime.h"

#include "platform/leavingrules.h"
#include "records/gameoptionsform.h"
#include "records/highscoresform.h"

#include <cmath>
#include <cstring>
#include <utility>

// Runs game logic against simulated time and queued answers, so that a test decides what happens
// and when. Timers enter themselves in the runtime's list; advance() and tick() pick the earliest
// due one, move the clock to it and call its handler. A handler that shows a dialog reaches
// open(), which records the dialog and runs the next queued reply, and that reply may move the
// clock or open further dialogs. The count of running replies holds back the exit given to leave()
// until the outermost reply has returned and fire() or deliver() has control again.
class ScriptedRuntime::VirtualTimer : public Timer
{
public:
    VirtualTimer(ScriptedRuntime &rt, std::function<void()> cb)
        : runtime(rt)
        , onTimer(std::move(cb))
    {
        runtime.m_timers.append(this);
    }
    ~VirtualTimer() override { runtime.m_timers.removeAll(this); }

    void setInterval(int ms) override
    {
        // On an enabled timer the wait starts afresh: 400 ms into a 1000 ms wait, setting 500
        // makes it due at 900.
        interval_ = ms;
        if (enabled)
            due = runtime.m_now + interval_;
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override
    {
        enabled = on;
        if (on)
            due = runtime.m_now + interval_;
    }
    bool isEnabled() const override { return enabled; }

    ScriptedRuntime &runtime;
    std::function<void()> onTimer;
    int interval_ = 1000;
    bool enabled = false;
    bool running = false; // a desktop timer does not re-enter its own handler
    qint64 due = 0;
};

ScriptedRuntime::ScriptedRuntime()
    : m_generator(12345)
{
}

ScriptedRuntime::~ScriptedRuntime() = default;

void ScriptedRuntime::replyText(const QString &answer)
{
    reply([answer](const Shown &) { return answer; });
}

void ScriptedRuntime::setTime(double secondsSinceMidnight)
{
    // The clock may jump either way here. Enabled timers get a full interval from the new time, so
    // the jump itself makes none of them due.
    m_now = qint64(std::llround(secondsSinceMidnight * 1000.0));
    for (VirtualTimer *t : std::as_const(m_timers))
        if (t->enabled)
            t->due = m_now + t->interval_;
}

ScriptedRuntime::VirtualTimer *ScriptedRuntime::nextDue(qint64 limit) const
{
    VirtualTimer *best = nullptr;
    for (VirtualTimer *t : m_timers) {
        if (!t->enabled || t->running || t->due > limit)
            continue;
        // The strict comparison lets the timer created first win when two are due at the same
        // millisecond.
        if (!best || t->due < best->due)
            best = t;
    }
    return best;
}

void ScriptedRuntime::fire(VirtualTimer *t)
{
    // A reply may have moved the clock past this due time already, and firing late must not turn
    // it back.
    m_now = std::max(m_now, t->due);
    // The next due time is set before the handler runs, so a handler that changes the interval or
    // restarts the timer has the last word. Late example: due 1000, interval 1000, clock 3500
    // gives 2000, which has passed, so 4500.
    t->due += t->interval_;
    if (t->due <= m_now) // late: no catching up, as on the desktop
        t->due = m_now + t->interval_;
    t->running = true;
    {
        struct Reset
        {
            VirtualTimer *timer;
            ~Reset() { timer->running = false; }
        } reset{t};
        t->onTimer();
    }
    runPendingExit();
}

void ScriptedRuntime::runPendingExit()
{
    if (m_openDepth > 0)
        return;
    // The member is emptied before the call, so a nested runPendingExit() cannot run the same exit
    // twice.
    if (std::function<void()> exit = std::exchange(m_exit, {}))
        exit();
}

void ScriptedRuntime::deliver(const std::function<void()> &handler)
{
    handler();
    runPendingExit();
}

void ScriptedRuntime::leave(std::function<void()> exit)
{
    // The first request wins; the exit passed with a later one is dropped.
    if (leaving)
        return;
    leaving = true;
    m_exit = std::move(exit);
    runPendingExit();
}

void ScriptedRuntime::advance(double seconds)
{
    // The target is fixed before anything fires. With a 1000 ms timer just started, advance(3)
    // fires it three times, since each firing sets a due time still within the target.
    const qint64 target = m_now + qint64(std::llround(seconds * 1000.0));
    while (VirtualTimer *t = nextDue(target)) {
        // A timer may destroy itself in its handler; nothing touches t after.
        fire(t);
    }
    // A reply that advanced the clock beyond the target keeps its later time.
    m_now = std::max(m_now, target);
}

bool ScriptedRuntime::tick()
{
    // A timer whose handler is still running does not count, so a tick() from inside a reply can
    // return false although that timer is enabled.
    VirtualTimer *t = nextDue(std::numeric_limits<qint64>::max());
    if (!t)
        return false;
    fire(t);
    return true;
}

void ScriptedRuntime::queueRandom(std::initializer_list<double> values)
{
    m_randoms.insert(m_randoms.end(), values);
}

void ScriptedRuntime::beep()
{
    ++beeps;
}

QString ScriptedRuntime::open(Shown s)
{
    s.time = secondsSinceMidnight();
    shown.append(s);
    if (m_replies.empty())
        return QString();
    Reply r = std::move(m_replies.front());
    // Taken off the queue before it runs, so a dialog opened by this reply gets the next one.
    m_replies.pop_front();
    struct Depth
    {
        int &depth;
        // The destructor lowers the count even when the reply throws ProgramEnded.
        ~Depth() { --depth; }
    } depth{++m_openDepth};
    return r(s);
}

Runtime::Answer ScriptedRuntime::messageBox(const QString &prompt, Buttons buttons, const QString &title)
{
    if (leaving)
        return LeavingRules::answer(buttons);
    Shown s;
    s.kind = Kind::Message;
    s.prompt = prompt;
    s.title = title;
    s.buttons = buttons;
    const bool hadReply = !m_replies.empty();
    const QString a = open(s);
    // The reply itself may have called leave(), which then overrides its text.
    if (leaving)
        return LeavingRules::answer(buttons);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (!hadReply)
        return Answer::Yes;
    return a == QLatin1String("No") ? Answer::No : Answer::Yes;
}

Runtime::Answer ScriptedRuntime::warningBox(const QString &prompt, Buttons buttons, const QString &title)
{
    if (leaving)
        return LeavingRules::answer(buttons);
    Shown s;
    s.kind = Kind::Warning;
    s.prompt = prompt;
    s.title = title;
    s.buttons = buttons;
    const QString a = open(s);
    if (leaving)
        return LeavingRules::answer(buttons);
    if (buttons != Buttons::RetryLeave)
        return Answer::Ok;
    return a == QLatin1String("Retry") ? Answer::Retry : Answer::Leave;
}

void ScriptedRuntime::printError(const QString &text)
{
    errors.append(text);
}

QString ScriptedRuntime::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    if (leaving)
        return LeavingRules::text(defaultText);
    Shown s;
    s.kind = Kind::Input;
    s.prompt = prompt;
    s.title = title;
    s.defaultText = defaultText;
    // Asked before open() uses up the reply: an empty text from a reply means Cancel and is
    // returned as it is, while no reply at all gives the default text.
    const bool hadReply = !m_replies.empty();
    const QString a = open(s);
    const QString held = hadReply ? a : defaultText;
    return leaving ? LeavingRules::text(held) : held;
}

double ScriptedRuntime::secondsSinceMidnight()
{
    // Wraps at midnight: 86,401,500 ms reads as 1.5 seconds.
    return double(m_now % 86'400'000) / 1000.0;
}

QString ScriptedRuntime::today()
{
    return m_today;
}

void ScriptedRuntime::randomize(double seed)
{
    seeds.append(seed);
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof seed);
    // The seed's exact bits feed the generator, so equal seeds repeat a sequence and fractions
    // count too.
    std::memcpy(&bits, &seed, sizeof bits);
    m_generator.seed(bits);
}

double ScriptedRuntime::rnd()
{
    // Queued values are returned unchecked and leave the generator's own sequence where it was.
    if (!m_randoms.empty()) {
        const double v = m_randoms.front();
        m_randoms.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_generator);
}

std::unique_ptr<Timer> ScriptedRuntime::createTimer(std::function<void()> onTimer)
{
    // The timer keeps a reference to this runtime and must be destroyed before it.
    return std::make_unique<VirtualTimer>(*this, std::move(onTimer));
}

void ScriptedRuntime::showHighScores(const std::shared_ptr<HighScoresForm> &form)
{
    if (leaving)
        return;
    // Held for the time it is open, as the real window holds it.
    std::shared_ptr<HighScoresForm> keep = form;
    keep->Form_Activate();
    Shown s;
    s.kind = Kind::HighScores;
    s.title = QStringLiteral("High Scores");
    // A plain pointer: the entry left in the record does not keep the form alive.
    s.highScores = keep.get();
    open(s);
}

void ScriptedRuntime::unloadHighScores(HighScoresForm &form)
{
    form.unloaded = true;
}

void ScriptedRuntime::showGameOptions(GameOptionsForm &form)
{
    if (leaving)
        return;
    Shown s;
    s.kind = Kind::GameOptions;
    s.title = QStringLiteral("Game Options");
    s.gameOptions = &form;
    // A queued reply has to work the form itself; the click below stands in only when there was
    // none.
    const bool hadReply = !m_replies.empty();
    open(s);
    // The window's only way out, unless the program leaves.
    if (!hadReply && form.visible && !leaving)
        form.cmd_StartNewGame_Click();
}

void ScriptedRuntime::showHowTo()
{
    if (leaving)
        return;
    Shown s;
    s.kind = Kind::HowTo;
    s.title = QStringLiteral("Spellart How To");
    open(s);
}

void ScriptedRuntime::showAboutSplash()
{
    if (leaving)
        return;
    Shown s;
    s.kind = Kind::AboutSplash;
    s.title = QStringLiteral("An ESK Production");
    open(s);
}

void ScriptedRuntime::endProgram()
{
    ended = true;
    throw ProgramEnded{};
}
