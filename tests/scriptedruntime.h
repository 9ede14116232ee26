// A runtime for tests: a virtual clock that the test sets and advances (due
// timers fire in order), a seeded generator, and scripted answers for every
// dialog and window. An answer runs while its dialog is "open", so it can move
// the clock on, click a cell or choose a menu item, as a player could.
#pragma once

#include "core/gameruntime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <random>

class ScriptedRuntime : public GameRuntime
{
public:
    enum class Kind { Message, Input, Warning, HighScores, GameOptions, HowTo, AboutSplash };

    // One dialog or window as the logic asked for it.
    struct Shown
    {
        Kind kind = Kind::Message;
        QString title;
        QString prompt;
        QString defaultText;
        Buttons buttons = Buttons::Ok;
        double time = 0; // seconds since midnight when it opened
        HighScoresForm *highScores = nullptr;
        GameOptionsForm *gameOptions = nullptr;
    };

    // The reply to a dialog: "Ok", "Yes" or "No" for a message box, "Retry" or
    // "Leave" for a warning, the text typed for an input box (empty for
    // Cancel); ignored for windows.
    using Reply = std::function<QString(const Shown &)>;

    // Thrown by endProgram(), so that nothing after it runs.
    struct ProgramEnded
    {
    };

    ScriptedRuntime();
    ~ScriptedRuntime() override;

    // Replies are used first in, first out; without one a message box answers
    // OK or Yes, a warning OK or Leave, an input box returns its default text,
    // a window closes at once and the Game Options window is left by "Start
    // New Game". Once the program is leaving, no reply is used: see leave().
    void reply(Reply r) { m_replies.push_back(std::move(r)); }
    void replyText(const QString &answer);

    // The virtual clock, in milliseconds since the midnight of day 0.
    void setTime(double secondsSinceMidnight);
    void advance(double seconds);
    // Advances to the next due tick of any enabled timer and fires it; returns
    // false when no timer is enabled.
    bool tick();

    // Runs an event's handler as the event loop delivers it; an exit that a
    // leave request left pending runs after it, as the loop would run it.
    void deliver(const std::function<void()> &handler);

    void setToday(const QString &date) { m_today = date; }
    // Queued values come out of rnd() before the generator's own.
    void queueRandom(std::initializer_list<double> values);

    QList<Shown> shown;
    int beeps = 0;
    bool ended = false;
    bool leaving = false;
    QStringList errors; // lines written to standard error
    QList<double> seeds;

    // Runtime
    void beep() override;
    Answer messageBox(const QString &prompt, Buttons buttons, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    Answer warningBox(const QString &prompt, Buttons buttons, const QString &title) override;
    void printError(const QString &text) override;
    double secondsSinceMidnight() override;
    QString today() override;
    void randomize(double seed) override;
    double rnd() override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onTimer) override;
    void showHighScores(const std::shared_ptr<HighScoresForm> &form) override;
    void unloadHighScores(HighScoresForm &form) override;
    void showGameOptions(GameOptionsForm &form) override;
    void showHowTo() override;
    void showAboutSplash() override;
    // The dialog now open (a reply is running) returns as the player would
    // leave it (LeavingRules): input boxes with the reply's text, questions
    // with No, warnings with Leave. Dialogs and windows opened later return at
    // once without a reply and are not recorded in `shown`; timers keep
    // firing, as the desktop's do. `exit` runs when the outermost dialog's
    // handler returns to tick(), advance() or deliver(), at once when no
    // dialog is open.
    void leave(std::function<void()> exit) override;
    [[noreturn]] void endProgram() override;

    class VirtualTimer;

private:
    QString open(Shown s);
    VirtualTimer *nextDue(qint64 limit) const;
    void fire(VirtualTimer *t);
    void runPendingExit();

    friend class VirtualTimer;
    qint64 m_now = 0;
    QString m_today = QStringLiteral("03-14-1997");
    std::deque<Reply> m_replies;
    std::deque<double> m_randoms;
    std::mt19937_64 m_generator;
    QList<VirtualTimer *> m_timers;
    int m_openDepth = 0; // replies now running
    std::function<void()> m_exit;
};
