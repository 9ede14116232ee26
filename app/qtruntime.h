// The runtime of the real program: Qt's dialogs with their nested event loops,
// the system clock, the desktop's bell and the program's other windows.
#pragma once

#include "core/gameruntime.h"
#include "platform/bell.h"
#include "platform/dialogs.h"
#include "platform/leaving.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <random>

// Implements GameRuntime with Qt, keeping the state that its dialogs and windows share. The game
// needs a runtime before its main window can exist, so the window is handed over later through
// setMainWindow, before anything is shown. Blocking calls and leave() work on the same m_leaving.
class GameOptionsWindow;
class HighScoresWindow;
class QWidget;

// QObject has to stay the first base, as moc requires.
class QtRuntime : public QObject, public GameRuntime
{
    Q_OBJECT

public:
    explicit QtRuntime(QObject *parent = nullptr);
    ~QtRuntime() override;

    // The window that dialogs stand over when no other modal window is open.
    void setMainWindow(QWidget *window) { m_dialogs.setMainWindow(window); }
    void setDialogClock(std::function<qint64()> clock) { m_dialogs.setClock(std::move(clock)); }
    int beepCount() const { return m_bell.count(); }

    void beep() override { m_bell.beep(); }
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
    void leave(std::function<void()> exit) override { m_leaving.leave(std::move(exit)); }
    [[noreturn]] void endProgram() override;

private:
    QWidget *windowParent() const;

    Bell m_bell;
    // Declared before m_dialogs, which is constructed with it and destroyed before it.
    Leaving m_leaving;
    Dialogs m_dialogs{m_leaving};
    // Keys are plain addresses that keep no form alive; an entry lasts until its window's loop
    // returns or the form is unloaded.
    QHash<HighScoresForm *, QPointer<HighScoresWindow>> m_highScores;
    QPointer<GameOptionsWindow> m_gameOptions;
    // Starts from std::random_device, so sequences differ between runs until randomize() sets a
    // seed; equal seeds repeat the sequence.
    std::mt19937_64 m_generator;
};
