// The Qt runtime: the platform's services, and the program's other windows.
#include "app/qtruntime.h"

#include "info/howtowindow.h"
#include "info/splashwindow.h"
#include "platform/modalscope.h"
#include "platform/qttimer.h"
#include "records/gameoptionsform.h"
#include "records/gameoptionswindow.h"
#include "records/highscoresform.h"
#include "records/highscoreswindow.h"

#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// Message boxes go to m_dialogs, the clock and random numbers are served here, and the other
// windows run modally. Each method that shows one returns at once while m_leaving reports leaving,
// and otherwise holds a ModalScope until its nested loop has ended. High Scores windows are
// recorded by form, so that unloadHighScores can end one from inside its loop.
QtRuntime::QtRuntime(QObject *parent)
    : QObject(parent)
    , m_generator(std::random_device{}())
{
}

QtRuntime::~QtRuntime()
{
    // The main window, its parent, may have deleted it already; the QPointer is then null and this
    // does nothing.
    delete m_gameOptions.data();
}

QWidget *QtRuntime::windowParent() const
{
    return ModalScope::parentFor(m_dialogs.mainWindow());
}

Runtime::Answer QtRuntime::messageBox(const QString &prompt, Buttons buttons, const QString &title)
{
    return m_dialogs.messageBox(prompt, buttons, title);
}

QString QtRuntime::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return m_dialogs.inputBox(prompt, title, defaultText);
}

Runtime::Answer QtRuntime::warningBox(const QString &prompt, Buttons buttons, const QString &title)
{
    return m_dialogs.warningBox(prompt, buttons, title);
}

void QtRuntime::printError(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

double QtRuntime::secondsSinceMidnight()
{
    // One hour and 250 ms after midnight gives 3600.25; the value drops back to 0 at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString QtRuntime::today()
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

void QtRuntime::randomize(double seed)
{
    quint64 bits = 0;
    // Copies the bit pattern, as a conversion would turn 0.25 and 0.5 both into seed 0.
    std::memcpy(&bits, &seed, sizeof bits);
    m_generator.seed(bits);
}

double QtRuntime::rnd()
{
    // 53 random bits: uniform in [0, 1), never 1.
    return double(m_generator() >> 11) * 0x1.0p-53;
}

std::unique_ptr<Timer> QtRuntime::createTimer(std::function<void()> onTimer)
{
    return std::make_unique<QtTimer>(std::move(onTimer));
}

void QtRuntime::showHighScores(const std::shared_ptr<HighScoresForm> &form)
{
    if (m_leaving.isLeaving())
        return;
    ModalScope modal(m_leaving);
    QPointer<HighScoresWindow> window = new HighScoresWindow(form, windowParent());
    m_highScores.insert(form.get(), window);
    window->exec();
    // A nested call for the same form replaces the entry, so only the window still recorded
    // removes it.
    if (m_highScores.value(form.get()) == window)
        m_highScores.remove(form.get());
    // Deferred: the window may have been unloaded from inside its own loop.
    if (window)
        window->deleteLater();
}

void QtRuntime::unloadHighScores(HighScoresForm &form)
{
    form.unloaded = true;
    // Taken out before done(), so a second unload finds null and closes nothing.
    const QPointer<HighScoresWindow> window = m_highScores.take(&form);
    if (window)
        window->done(QDialog::Rejected); // its exec() returns once the stack unwinds
}

void QtRuntime::showGameOptions(GameOptionsForm &form)
{
    if (m_leaving.isLeaving())
        return;
    ModalScope modal(m_leaving);
    // Made once and reused, hence a child of the main window: a passing dialog as parent would
    // delete it on closing.
    if (!m_gameOptions)
        m_gameOptions = new GameOptionsWindow(form, m_dialogs.mainWindow());
    if (form.visible)
        m_gameOptions->exec();
}

void QtRuntime::showHowTo()
{
    if (m_leaving.isLeaving())
        return;
    ModalScope modal(m_leaving);
    // Declared after the scope, so destroyed before it ends.
    HowToWindow window(windowParent());
    window.exec();
}

void QtRuntime::showAboutSplash()
{
    if (m_leaving.isLeaving())
        return;
    ModalScope modal(m_leaving);
    SplashWindow window(windowParent());
    window.exec();
}

void QtRuntime::endProgram()
{
    // The settings file is committed by now; nothing else may run.
    std::fflush(nullptr);
    // Skips destructors and atexit handlers, hence the explicit flush.
    std::_Exit(0);
}
